// The entries of the catalogue of differences that concern color, and the conditions that it sets for others.
#pragma once

#include "summary/comparison.h"

namespace qv::summary
{

// On a color device, a color mode has manual color settings in place of brightness and contrast.
bool HidesTone(const Comparison& c);
// A color print whose colors are left to a table in the device.
bool UsesColorTable(const Comparison& c);
bool SimulatesInk(const Comparison& c);

void AddColorReproRow(Comparison& c);
void AddToneRows(Comparison& c);
// Sets Comparison::printsInColor, which the last two read.
void AddColorModeRow(Comparison& c);
void AddTonerSavingRow(Comparison& c);
void AddColorAdjustmentRow(Comparison& c);

} // namespace qv::summary
