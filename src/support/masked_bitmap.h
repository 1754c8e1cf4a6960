// Draws a bitmap with the colour of its bottom-right pixel transparent.
#pragma once

#include "support/handles.h"
#include "support/types.h"
#include "support/win32.h"

namespace qv
{

class CMaskedBitmap
{
public:
    // Replaces the picture with a copy of the source, which stays the caller's and must not be selected
    // into a context. Always true: a source that is no bitmap makes a picture that draws nothing.
    bool Create(HBITMAP source);

    // Both draw alike whatever the target's text and background colours are, and leave those as they were.
    void Draw(HDC target, POINT at) const;
    void DrawPart(HDC target, POINT at, const RECT& part) const;

private:
    UniqueBitmap m_hImage; // the source with its transparent pixels black
    UniqueBitmap m_hMask;  // monochrome: 1 where the source is transparent
    BITMAP m_bm{};         // describes the source
};

// Describes uncompressed pixels whose first row is the top one.
BITMAPINFO TopDownFormat(int width, int height, u16 bitsPerPixel);

// A DIB section of that format. None unless it has 16, 24 or 32 bits per pixel.
UniqueBitmap CreateTopDownDIB(int width, int height, u16 bitsPerPixel);

} // namespace qv
