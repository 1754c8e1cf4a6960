// The page object when the printer's name changes. The narrow platform's value files bear that name, so the
// page records it, and moves the files when it finds another.
#include "controlset/control_set.h"

#include "support/debug_log.h"
#include "support/guarded.h"

namespace qv
{
namespace
{

constexpr Text<char, MAX_PATH> kRecordedName{0};

} // namespace

void ApiControlSetProfil::SyncPrinterBinding(u32 /*reserved*/)
{
    Guarded([&] {
        if (!m_host.HasRecords())
            return;
        DebugLog("m_hPrinter = %x\n", static_cast<UINT>(HandleToUlong(m_host.PrinterHandleForStore())));
        if (!m_bInitialized)
            return;
        if (PageWindow())
            m_pPage->UpdateProfileButtons();
        if (!m_mode.narrow)
            return;

        const std::string formerName = m_connection.printer.narrow;
        m_connection = Connection::Of(m_host);
        CreateProfileStore();
        MoveValueFilesFrom(RecordedPrinterName().value_or(formerName));
    });
}

bool ApiControlSetProfil::StorePrinterName(u32 /*reserved*/)
{
    Guarded([&] {
        if (PageWindow())
            m_pPage->OnLeave();
        if (m_mode.narrow)
            RecordPrinterName();
    });
    return true;
}

std::optional<std::string> ApiControlSetProfil::RecordedPrinterName() const
{
    Bytes record = Store().Values().ReadValue(value::kPrinterName, MAX_PATH).value_or(StoredValue()).data;
    if (record.empty())
        return std::nullopt;
    record.resize(MAX_PATH);
    return ConstView(record).Get(kRecordedName);
}

void ApiControlSetProfil::RecordPrinterName() const
{
    Bytes record(MAX_PATH);
    View(record).Set(kRecordedName, m_host.PrinterNameA());
    std::ignore = HVPROFQVP(m_host).Values().WriteValue(value::kPrinterName, record);
}

void ApiControlSetProfil::MoveValueFilesFrom(const std::string& oldName) const
{
    if (oldName == m_connection.printer.narrow)
        return;
    DebugLog("Name is changed\n");
    Store().Files().Rename(oldName, m_connection.printer.narrow);
    // At once, or a further rename would look for the files where they no longer are.
    RecordPrinterName();
}

void ApiControlSetProfil::FollowPrinterRename() const
{
    if (const std::optional<std::string> recorded = RecordedPrinterName())
    {
        MoveValueFilesFrom(*recorded);
    }
    else if (List().Profiles().empty())
    {
        RecordPrinterName();
    }
    else
    {
        // Profiles from before the name was ever recorded have their files under the model's name.
        Store().Files().Rename(m_mode.ToNarrow(TextOrEmpty(m_host.Driver().GetModelName())),
                               m_mode.ToNarrow(TextOrEmpty(m_host.Driver().GetFilePrinterName())));
    }
}

} // namespace qv
