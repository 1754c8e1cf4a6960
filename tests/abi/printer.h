// A printer of the spooler for the host to drive, set up as docs/host.md asks.
#pragma once

#include "abi/runtime.h"

namespace abi
{

// Adds the printer, with a small driver and the default device mode, and stores its factory default. Returns
// a handle with full access, or null.
HANDLE InstallPrinter(const wchar_t* name, const u8* defaultDevMode);
void RemovePrinter(const wchar_t* name);

// A value of the printer's data, read straight from the spooler: its size, or 0 when it is absent.
u32 ReadPrinterValue(HANDLE printer, const char* name, void* buffer, u32 capacity, u32* type = nullptr);

} // namespace abi
