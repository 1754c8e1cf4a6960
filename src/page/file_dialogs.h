// Asking the user for the profile file to import from or to export to.
#pragma once

#include "bridge/host.h"

namespace qv
{

enum class Transfer
{
    Import,
    Export,
};

// Nothing when the user cancels.
std::optional<PlatformText> AskForProfileFile(HWND owner, const Host& host, TextMode mode, Transfer transfer);

} // namespace qv
