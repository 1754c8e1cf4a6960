// The settings that a restricted model does not leave to its user.
#pragma once

#include "bridge/host.h"

namespace qv
{

// Puts the fixed quality and color settings into the host's current device mode. For a model with
// model::bRestricted, which the caller checks.
void ForceRestrictedSettings(const Host& host);

// Goes back to full toner, and leaves a color reproduction that only exists to save it.
void TurnOffTonerSaving(View main, ConstView capabilities);

} // namespace qv
