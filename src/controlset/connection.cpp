// How the user reaches the printer.
#include "controlset/connection.h"

namespace qv
{

Connection Connection::Of(const Host& host)
{
    const PrinterName name = host.Printer();
    const UniquePrinter printer = IsOnServer(name) ? OpenPrinterByName(name) : nullptr;
    // On a network port the printer only bears a server's name; its values are on this machine.
    if (printer && IsOnNetworkPort(printer.get()))
        return {name, {name.isNarrow, WithCommas(name.narrow), WithCommas(name.wide)}, false};
    return {name, name, host.IsClientConnection()};
}

} // namespace qv
