// The module's size: on the disk, with its page open, and after many dialogs have come and gone.
#pragma once

#include "bench/workload.h"

namespace qv::bench
{

// What a host has loaded before it opens the page.
enum class HostKind
{
    Bare,     // what any window needs
    Printing, // also the common dialogs, as an application that has shown its print dialog has
};

// For a process that has neither loaded the module nor shown a window yet.
void MeasurePageMemory(const std::wstring& printerName, HostKind kind);
void MeasureGrowth(const Printer& full, int rounds);
void MeasureFile();

} // namespace qv::bench
