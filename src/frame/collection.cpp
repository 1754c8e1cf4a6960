// The module's collection of control sets, and the check of its private block.
#include "frame/collection.h"

#include "support/debug_log.h"
#include "support/guarded.h"

#include <new>

namespace qv
{
namespace
{

// The flags of GetItemCount that ask for kinds of item which this collection knows, and has none of.
constexpr u32 kOtherItemKinds = 0x3;
constexpr u32 kUnknownItemKind = 0xFFFFFFFF;

// Layout versions of the module's block: its own, and those of other drivers that it accepts for conversion.
constexpr u16 kOwnLayout = 256;
constexpr u16 kFirstConvertibleLayout = 284;
constexpr u16 kFirstLayoutOfLongPrivatePart = 324;
constexpr u16 kLastConvertibleLayout = 339;

bool IsBareHeader(const PrivateDataBlock& block)
{
    return block.dwTag == PrivateDataBlock::kTag && block.dwSize == sizeof(block);
}

bool IsConvertible(CApiDriverUIManager& driver, const DEVMODEW& source)
{
    const std::size_t privateSize = source.dmDriverExtra;
    if (privateSize != 0 && privateSize != dm::kShortPrivateSize && privateSize != dm::kPrivateSize)
        return false;
    const PrivateDataBlock* block = driver.FindPrivateData(&source, PRIVATE_DATA_ID_PROFIL);
    if (!block)
        return true;
    const u16 layout = block->wLayoutVersion;
    return IsBareHeader(*block) && block->wReserved == 0 && layout >= kFirstConvertibleLayout &&
           layout <= kLastConvertibleLayout &&
           (layout < kFirstLayoutOfLongPrivatePart || privateSize != dm::kShortPrivateSize);
}

} // namespace

CControlSetProfil::CControlSetProfil(HINSTANCE module)
{
    const TraceScope trace("CControlSetProfil::CControlSetProfil(hSetModule)");
    m_pItem.reset(new (std::nothrow) ApiControlSetProfil(module));
    if (m_pItem)
        m_pItem->SetCollection(this);
}

// The item goes first: it uses the managers until its window is gone.
CControlSetProfil::~CControlSetProfil()
{
    m_pItem.reset();
}

u32 CControlSetProfil::GetItemCount(u32 flags)
{
    if (flags & kControlSets)
        return 1;
    return flags & kOtherItemKinds ? 0 : kUnknownItemKind;
}

void CControlSetProfil::SetUIManager(CApiSheetUIManager* sheet)
{
    const TraceScope trace("CControlSetProfil::SetUIManager()");
    m_pSheetUIManager = sheet;
}

CApiControlSet* CControlSetProfil::GetItem(u32 index, u32 flags)
{
    return (flags & kControlSets) && index == 0 ? m_pItem.get() : nullptr;
}

void CControlSetProfil::SetDriverUIManager(CApiDriverUIManager* driver)
{
    const TraceScope trace("CControlSetProfil::SetUIManager()");
    m_pDriverUIManager = driver;
    if (m_pItem)
        m_pItem->SetCollection(this);
}

void CControlSetProfil::CheckPrivateData(CApiDriverUIManager* driver)
{
    const TraceScope trace("CControlSetProfil::CheckPrivateData()");
    FetchBlock(driver);
    if (!m_pBlock || (IsBareHeader(*m_pBlock) && m_pBlock->wLayoutVersion == kOwnLayout))
        return;
    // The host may call InvalidateDevMode from in here, while its chain of blocks is not whole.
    m_bDiscarding = true;
    Guarded([&] { driver->DiscardPrivateData(PRIVATE_DATA_ID_PROFIL, 0); });
    m_bDiscarding = false;
    m_pBlock = nullptr;
}

void CControlSetProfil::VerifyPrivateData(CApiDriverUIManager* /*driver*/)
{
    const TraceScope trace("CControlSetProfil::VerifyPrivateData()");
}

void CControlSetProfil::DevModeChanged(CApiDriverUIManager* driver)
{
    const TraceScope trace("CControlSetProfil::DevModeChanged()");
    FetchBlock(driver);
}

void CControlSetProfil::PrivateDataChanged(u32 /*moduleId*/)
{
    const TraceScope trace("CControlSetProfil::PrivateDataChanged()");
}

void CControlSetProfil::InvalidateDevMode()
{
    const TraceScope trace("CControlSetProfil::InvalidateDevMode()");
    FetchBlock(m_bDiscarding ? nullptr : m_pDriverUIManager);
}

void CControlSetProfil::ConvertPrivateData(CApiDriverUIManager* driver, const DEVMODEW* source,
                                           DEVMODEW* /*target*/)
{
    const TraceScope trace("CControlSetProfil::ConvertPrivateData\n");
    try
    {
        // Every block that passes the check is a bare header, so there is no data to carry into the target.
        if (driver && source && IsConvertible(*driver, *source))
            Flush();
    }
    catch (...)
    {
        DebugLog(" *** CControlSetProfil::ConvertPrivateData() Caught any exception! \n");
    }
}

// With one item the chain of nodes is that item's node.
TreeListNode* CControlSetProfil::GetSummary()
{
    return m_pItem ? m_pItem->GetSummaryNode() : nullptr;
}

void CControlSetProfil::FetchBlock(CApiDriverUIManager* driver)
{
    m_pBlock = Guarded<PrivateDataBlock*>(
        nullptr, [&] { return driver ? driver->GetPrivateData(PRIVATE_DATA_ID_PROFIL, 0) : nullptr; });
}

} // namespace qv
