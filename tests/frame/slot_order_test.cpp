// The order of the interfaces' slots. Stand-in and module share their headers, so no other test notices when
// an operation moves; a host that is already built would call the wrong one.
#include "harness/host_test.h"

#include <numeric>

namespace qv::test
{
namespace
{

// The first slot is the Windows ABI's deleting destructor; the operations follow it.
constexpr std::size_t kFirstSlot = 1;

// A pointer to a virtual operation begins with its offset in the table, plus 1.
template <class Operation>
std::size_t SlotOf(Operation operation)
{
    return std::bit_cast<std::array<std::size_t, 2>>(operation)[0] / sizeof(void*);
}

template <class Interface, class... Operations>
void ExpectSlots(Operations... operations)
{
    EXPECT_EQ(SlotOf(&Interface::WindowsDeletingDestructor), 0u);
    std::vector<std::size_t> expected(sizeof...(operations));
    std::iota(expected.begin(), expected.end(), kFirstSlot);
    EXPECT_EQ(std::vector{SlotOf(operations)...}, expected);
}

TEST(SlotOrder, CApiDriverUIManager)
{
    using I = CApiDriverUIManager;
    ExpectSlots<I>(
        &I::CanChangeSettings, &I::GetHelpFileName, &I::GetHelpDirectory, &I::GetModelName,
        &I::GetPrinterHandle, &I::GetFilePrinterName, &I::GetPrinterName, &I::GetSystemKind, &I::GetDevMode,
        &I::GetPrivateData, &I::SetPlugInData, &I::GetOption, &I::GetOptionCount, &I::DiscardPrivateData,
        &I::ReadPrinterData, &I::WritePrinterData, &I::IsClientConnection, &I::ResetDevMode, &I::SetDevMode,
        &I::GetPrinterInfo, &I::GetModelInfo, &I::GetDevModeSettings, &I::GetSettings, &I::GetCapabilities,
        &I::GetCurrentPaper, &I::GetLanguage, &I::LoadString, &I::FindPrivateData, &I::GetPrinterNameA,
        &I::ToWideText, &I::AnsiToWide, &I::WideToAnsi, &I::WriteClientData, &I::ReadClientData,
        &I::GetResourceModule, &I::GetWritablePrinterHandle, &I::WritePrinterDataByHandle,
        &I::SetClientProfileMode, &I::ClientDataExists, &I::DeleteClientData, &I::IsUniversalDriver,
        &I::IsClientLoginStore, &I::GetUniversalModelName, &I::AcceptsUnlistedProfile, &I::UpdateDevMode,
        &I::ConvertPlugInData, &I::WritesSpoolerRegistry, &I::LoadOptionString, &I::IsWideRowLayout);
}

TEST(SlotOrder, CApiSheetUIManager)
{
    using I = CApiSheetUIManager;
    ExpectSlots<I>(&I::UpdateSheet, &I::GetPageWindow, &I::IsCommandBlocked, &I::GetPageId, &I::GetDialogId,
                   &I::GetPlatformKind, &I::CanEditProfiles, &I::GetDefaultPlugInData, &I::NotifyPageChanged);
}

TEST(SlotOrder, CApiModuleManager)
{
    using I = CApiModuleManager;
    ExpectSlots<I>(&I::GetModuleVersion, &I::IsNarrowPlatform, &I::GetModuleRegistryEntry,
                   &I::SetModuleRegistryEntry, &I::DeleteModuleRegistryEntry, &I::CanInstallModule,
                   &I::AnsiToWide, &I::GetModuleNamePattern);
}

TEST(SlotOrder, CApiCtrlSetCollection)
{
    using I = CApiCtrlSetCollection;
    ExpectSlots<I>(&I::SetNumber, &I::GetNumber, &I::GetItemCount, &I::SetUIManager, &I::GetItem,
                   &I::GetSheetUIManager, &I::SetDriverUIManager, &I::GetDriverUIManager,
                   &I::CheckPrivateData, &I::VerifyPrivateData, &I::NotifyItem, &I::DevModeChanged,
                   &I::PrivateDataChanged, &I::InvalidateDevMode, &I::Refresh, &I::NotifyHost,
                   &I::ConvertPrivateData, &I::Flush, &I::GetSummary);
}

TEST(SlotOrder, CApiCommonFeatureSet)
{
    using I = CApiCommonFeatureSet;
    ExpectSlots<I>(&I::Init, &I::Update, &I::SetNumber, &I::GetNumber, &I::GetState, &I::IsType);
}

TEST(SlotOrder, CApiControlSet)
{
    using I = CApiControlSet;
    ExpectSlots<I>(&I::GetKind, &I::GetId, &I::GetNameId, &I::GetStyle, &I::GetName, &I::CreatePage,
                   &I::GetDefaultSize, &I::SetPosition, &I::SetOffset, &I::GetOffsetX, &I::GetOffsetY,
                   &I::GetIcon, &I::QueryOption, &I::QueryWord, &I::QueryObject, &I::SyncPrinterBinding,
                   &I::StorePrinterName, &I::IsAvailable, &I::IsVisible, &I::SetCollection, &I::GetCollection,
                   &I::DevModeChanged, &I::NotifyChange, &I::IsReady, &I::SetFlag, &I::GetFlag, &I::ReadData,
                   &I::WriteData, &I::CanFinish, &I::CanAccept, &I::Notify, &I::Reset, &I::GetSummaryNode);
}

TEST(SlotOrder, CApiHVPROFQVP)
{
    using I = CApiHVPROFQVP;
    ExpectSlots<I>(&I::Init, &I::DeleteValue, &I::GetValueSize, &I::GetDefaultDevModeSize,
                   &I::ReadProfileValue, &I::WriteProfileValue);
}

TEST(SlotOrder, CApiProfilLinkFromToReg)
{
    using I = CApiProfilLinkFromToReg;
    ExpectSlots<I>(&I::GetCount, &I::Load, &I::Save, &I::Init, &I::GetHead, &I::Find, &I::Add, &I::SetRemoved,
                   &I::SetAdded, &I::Move);
}

using LastSlot = HostTest;

// No header of host/ declares it, so a host finds it by its number.
TEST_F(LastSlot, OfThePageLoadsATextInBothForms)
{
    const auto collection = TheModule().Make<CApiCtrlSetCollection>("CControlSetProfil");
    collection->SetDriverUIManager(&host);
    CApiControlSet* page = collection->GetItem(0, 0x10000);
    using LoadResString = bool (*)(CApiControlSet*, u32, wchar_t*, char*);
    const LoadResString load = (*reinterpret_cast<LoadResString**>(page))[kFirstSlot + 33];

    wchar_t wide[260]{};
    char narrow[260]{};
    EXPECT_FALSE(load(page, 11, wide, nullptr));
    EXPECT_TRUE(load(page, 11, wide, narrow));
    EXPECT_STREQ(wide, L"Profile");
    EXPECT_STREQ(narrow, "Profile");
}

} // namespace
} // namespace qv::test
