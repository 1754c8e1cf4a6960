// Questions to the Windows spooler.
#include "support/spooler.h"

namespace qv
{

UniquePrinter OpenPrinterByName(const PrinterName& name, std::optional<ACCESS_MASK> access)
{
    PrinterName writable = name; // the spooler's parameter is not const
    PRINTER_DEFAULTSA narrowDefaults{nullptr, nullptr, access.value_or(0)};
    PRINTER_DEFAULTSW wideDefaults{nullptr, nullptr, access.value_or(0)};
    HANDLE printer = nullptr;
    const BOOL opened =
        name.isNarrow ? OpenPrinterA(writable.narrow.data(), &printer, access ? &narrowDefaults : nullptr)
                      : OpenPrinterW(writable.wide.data(), &printer, access ? &wideDefaults : nullptr);
    return UniquePrinter(opened ? printer : nullptr);
}

SpoolerRecord<PRINTER_INFO_2A> PrinterInfoA(HANDLE printer)
{
    return SpoolerRecord<PRINTER_INFO_2A>([&](u8* buffer, DWORD capacity, DWORD* needed) {
        return GetPrinterA(printer, 2, buffer, capacity, needed);
    });
}

SpoolerRecord<PRINTER_INFO_2W> PrinterInfoW(HANDLE printer)
{
    return SpoolerRecord<PRINTER_INFO_2W>([&](u8* buffer, DWORD capacity, DWORD* needed) {
        return GetPrinterW(printer, 2, buffer, capacity, needed);
    });
}

bool IsOnNetworkPort(HANDLE printer)
{
    const auto info = PrinterInfoA(printer);
    const std::string port = info ? TextOrEmpty<char>(info->pPortName) : "";
    return port.starts_with(R"(\\)") || port.starts_with("http") || port.starts_with("ipp");
}

} // namespace qv
