// The order of the interfaces' slots. Stand-in and module share their headers, so no other test notices when
// an operation moves; a host that is already built would call the wrong one. The list of tests/abi is the
// order, and the host there checks the same list under the Windows C++ ABI: GCC's slots are checked here.
#include "abi/record_layouts.h"
#include "abi/slot_map.h"
#include "harness/host_test.h"

namespace qv::test
{
namespace
{

// Each listed operation of the interface in its place, with the Windows ABI's destructor before them and
// GCC's behind them.
void ExpectListedSlots(const char* interfaceName)
{
    int found = 0;
    slots::CheckEverySlot([&](const slots::Finding& finding) {
        if (!slots::SameName(finding.interfaceName, interfaceName))
            return;
        ++found;
        EXPECT_TRUE(finding.misplaced == nullptr)
            << finding.misplaced << " answers in slot " << finding.slot << ", not " << finding.expected;
    });
    EXPECT_EQ(found, 1) << "the list has no " << interfaceName;
}

TEST(SlotOrder, CApiDriverUIManager)
{
    ExpectListedSlots("CApiDriverUIManager");
}

TEST(SlotOrder, CApiSheetUIManager)
{
    ExpectListedSlots("CApiSheetUIManager");
}

TEST(SlotOrder, CApiModuleManager)
{
    ExpectListedSlots("CApiModuleManager");
}

TEST(SlotOrder, CApiCtrlSetCollection)
{
    ExpectListedSlots("CApiCtrlSetCollection");
}

TEST(SlotOrder, CApiFeatureSetHost)
{
    ExpectListedSlots("CApiFeatureSetHost");
}

TEST(SlotOrder, CApiCommonFeatureSet)
{
    ExpectListedSlots("CApiCommonFeatureSet");
    ExpectListedSlots("CApiProfil");
}

TEST(SlotOrder, CApiControlSet)
{
    ExpectListedSlots("CApiControlSet");
}

TEST(SlotOrder, CApiHVPROFQVP)
{
    ExpectListedSlots("CApiHVPROFQVP");
}

TEST(SlotOrder, CApiProfilLinkFromToReg)
{
    ExpectListedSlots("CApiProfilLinkFromToReg");
}

using LastSlot = HostTest;

// No header of host/ declares it, so a host finds it by its number.
TEST_F(LastSlot, OfThePageLoadsATextInBothForms)
{
    const auto collection = TheModule().Make<CApiCtrlSetCollection>("CControlSetProfil");
    collection->SetDriverUIManager(&host);
    CApiControlSet* page = collection->GetItem(0, 0x10000);
    using LoadResString = bool (*)(CApiControlSet*, u32, wchar_t*, char*);
    const LoadResString load = (*reinterpret_cast<LoadResString**>(page))[slots::kPageLoadResStringSlot];

    wchar_t wide[260]{};
    char narrow[260]{};
    EXPECT_FALSE(load(page, 11, wide, nullptr));
    EXPECT_TRUE(load(page, 11, wide, narrow));
    EXPECT_STREQ(wide, L"Profile");
    EXPECT_STREQ(narrow, "Profile");
}

} // namespace
} // namespace qv::test
