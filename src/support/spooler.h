// Questions to the Windows spooler, without its two-call protocol.
#pragma once

#include "support/bytes.h"
#include "support/handles.h"
#include "support/text.h"

#include <optional>
#include <string>

namespace qv
{

using PrinterName = PlatformText;

inline bool IsOnServer(const PrinterName& name)
{
    return name.wide.starts_with(LR"(\\)");
}

// Null when the printer does not open. Without `access` it is opened without defaults.
UniquePrinter OpenPrinterByName(const PrinterName& name, std::optional<ACCESS_MASK> access = std::nullopt);

// A record of the spooler, with the texts that its pointers lead to.
template <class Info>
class SpoolerRecord
{
public:
    // `query(buffer, capacity, needed)` is asked for the size first, and then for the record.
    template <class Query>
    explicit SpoolerRecord(Query query)
    {
        DWORD needed = 0;
        query(nullptr, 0, &needed);
        if (needed < sizeof(Info))
            return;
        m_buffer.resize(needed);
        if (!query(m_buffer.data(), needed, &needed))
            m_buffer.clear();
    }
    SpoolerRecord(const SpoolerRecord&) = delete;
    SpoolerRecord& operator=(const SpoolerRecord&) = delete;

    explicit operator bool() const { return !m_buffer.empty(); }
    const Info* operator->() const { return reinterpret_cast<const Info*>(m_buffer.data()); }

    // The record's bytes from `pointer`, one of its own members, to its end.
    ConstView From(const void* pointer) const
    {
        return pointer ? ConstView(m_buffer).From(static_cast<const u8*>(pointer) - m_buffer.data())
                       : ConstView();
    }

private:
    Bytes m_buffer;
};

SpoolerRecord<PRINTER_INFO_2A> PrinterInfoA(HANDLE printer);
SpoolerRecord<PRINTER_INFO_2W> PrinterInfoW(HANDLE printer);

// Whether the printer's port is a share, or an http or ipp address.
bool IsOnNetworkPort(HANDLE printer);

// A backslash cannot stand in the name of a registry key: there a printer's name has commas.
template <class Char>
std::basic_string<Char> WithCommas(std::basic_string<Char> printerName)
{
    std::replace(printerName.begin(), printerName.end(), Char{'\\'}, Char{','});
    return printerName;
}

} // namespace qv
