// A PNG picture, decoded: the one place where the module meets libpng.
#pragma once

#include "support/handles.h"
#include "support/types.h"
#include "support/win32.h"

#include <optional>
#include <span>
#include <vector>

namespace qv
{

class Image
{
public:
    // Takes every colour type and depth. Nothing for a damaged picture, or one too large for any dialog.
    static std::optional<Image> Decode(std::span<const u8> png);

    // Nothing, too, when the module has no such resource.
    static std::optional<Image> FromResource(HMODULE module, const char* type, u16 id);

    SIZE Size() const { return m_size; }

    // A 24-bit bitmap of the picture's colours, whatever is selected into the context. Transparent pixels
    // keep the colour that the file gives them, so that a background colour can still serve as a key.
    UniqueBitmap MakeBitmap(HDC dc) const;

    // From now on Draw leaves out the pixels of this colour.
    void SetTransparentColor(COLORREF color);

    // Blends the picture, in its own size, over what the context shows.
    void Draw(HDC target, POINT at) const;

private:
    // In the order of a 32-bit DIB. The colours are not multiplied by the alpha.
    struct Pixel
    {
        u8 blue, green, red, alpha;
    };

    Image(SIZE size, std::vector<Pixel> pixels);

    UniqueBitmap ToBitmap(HDC dc, std::span<const Pixel> pixels, u16 bitsPerPixel) const;

    SIZE m_size;
    std::vector<Pixel> m_pixels; // row by row, from the top
};

} // namespace qv
