// Pictures of what the tour sees.
#pragma once

#include "support/win32.h"

#include <filesystem>

namespace tour
{

// Saves the window as the screen shows it, as a PNG file. Throws when that fails.
void SaveScreenshot(HWND window, const std::filesystem::path& file);

} // namespace tour
