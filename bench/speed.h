// The five operations, each timed against a floor: the least that it has to ask of the host or of Windows.
#pragma once

#include "bench/workload.h"

namespace qv::bench
{

void PrintSpeedHeading();

// Each times its operation and its floor in turn, `rounds` times, and prints a line with the medians. `full`
// has all the profiles, before and after.
void MeasureApply(Printer& full, int rounds);
void MeasureSave(Printer& full, int rounds);
void MeasureImport(Printer& full, int rounds);
void MeasureOpen(Printer& full, int rounds);
void MeasureSelect(Printer& full, int rounds);

} // namespace qv::bench
