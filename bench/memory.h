// The module's size: on the disk, with its page open, and after many dialogs have come and gone.
#pragma once

#include "bench/workload.h"

namespace qv::bench
{

// For a process that has neither loaded the module nor shown a window yet.
void MeasurePageMemory(const std::wstring& printerName);
void MeasureGrowth(const Printer& full, int rounds);
void MeasureFile();

} // namespace qv::bench
