// A watermark's two palettes: hues for color output, and shades of gray for monochrome output.
#pragma once

#include "bridge/host.h"
#include "host/text_ids.h"

namespace qv
{

struct WatermarkColor
{
    COLORREF rgb;
    u32 nameId;
};

// What a watermark gets when its own color cannot be used.
inline constexpr WatermarkColor kDefaultWatermarkHue{0xC8C8C8, text::WatermarkGray};
inline constexpr WatermarkColor kDefaultWatermarkShade{0x4D4D4D, text::WatermarkShade70};
// The largest of the predefined watermarks is lighter than the others.
inline constexpr WatermarkColor kLightWatermarkShade{0xB3B3B3, text::WatermarkShade30};

// Gives a record the color, and the color's name in the host's language.
void SetWatermarkColor(const Host& host, View record, WatermarkColor color);

// Whether a job with the settings `main` comes out in color.
bool PrintsInColor(const Host& host, ConstView main);

// Gives a record a color that suits the output, and names it in the host's language.
void FitWatermarkColor(const Host& host, View record, bool inColor);

} // namespace qv
