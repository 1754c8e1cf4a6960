// How the user reaches the printer, which decides where its own values are read and written.
#pragma once

#include "bridge/host.h"

namespace qv
{

struct Connection
{
    static Connection Of(const Host& host);

    PrinterName printer;
    // The printer's name as the spooler's registry has it.
    PrinterName keyName;
    // Unlike the host's answer, false for a server's printer on a share, http or ipp port.
    bool isClient = false;
};

} // namespace qv
