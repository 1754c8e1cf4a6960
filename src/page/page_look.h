// The page's font and its decorative bitmap.
#pragma once

#include "support/language.h"
#include "support/window.h"

namespace qv
{

FontSpec SelectDialogFont(u16 langId, bool hasSegoeUI);

// Centers a bitmap resource in a control's rectangle, on the dialog itself. The color of its top-left pixel
// is transparent. A missing bitmap is left out.
void DrawBitmapInControl(HDC dc, HWND dialog, int control, HMODULE resources, u16 bitmapId);
// Draws the bitmap in its own size, with the color of its top-left pixel left out.
void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, POINT at, SIZE size);

} // namespace qv
