// Transparent drawing with a monochrome mask: AND cuts the picture's shape out, OR paints it in.
#include "support/masked_bitmap.h"

#include <cstdlib>

namespace qv
{
namespace
{

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Chooses the colours that a mask's bits turn into when it is copied to the context.
void SetMaskColors(HDC dc, COLORREF opaque, COLORREF transparent)
{
    SetTextColor(dc, opaque);
    SetBkColor(dc, transparent);
}

} // namespace

bool CMaskedBitmap::Create(HBITMAP source)
{
    *this = {};
    if (!GetObjectA(source, sizeof m_bm, &m_bm))
        return true;

    const int width = m_bm.bmWidth;
    const int height = m_bm.bmHeight;
    m_hImage = CreateTopDownDIB(width, height, 24);
    m_hMask.reset(CreateBitmap(width, height, 1, 1, nullptr));

    const BitmapDC image(nullptr, m_hImage.get());
    const BitmapDC mask(nullptr, m_hMask.get());
    BitBlt(image, 0, 0, width, height, BitmapDC(nullptr, source), 0, 0, SRCCOPY);

    // A copy to a monochrome bitmap gives 1 exactly where a pixel has the background colour.
    SetBkColor(image, GetPixel(image, width - 1, height - 1));
    BitBlt(mask, 0, 0, width, height, image, 0, 0, SRCCOPY);

    SetMaskColors(image, kWhite, kBlack);
    BitBlt(image, 0, 0, width, height, mask, 0, 0, SRCAND);
    return true;
}

void CMaskedBitmap::Draw(HDC target, POINT at) const
{
    DrawPart(target, at, {0, 0, m_bm.bmWidth, m_bm.bmHeight});
}

void CMaskedBitmap::DrawPart(HDC target, POINT at, const RECT& part) const
{
    if (!m_hImage || !m_hMask)
        return;

    const auto combine = [&](const UniqueBitmap& bitmap, DWORD operation) {
        BitBlt(target, at.x, at.y, part.right - part.left, part.bottom - part.top,
               BitmapDC(target, bitmap.get()), part.left, part.top, operation);
    };
    const SavedDC saved(target);
    SetMaskColors(target, kBlack, kWhite);
    combine(m_hMask, SRCAND);
    combine(m_hImage, SRCPAINT);
}

BITMAPINFO TopDownFormat(int width, int height, u16 bitsPerPixel)
{
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = width,
                          .biHeight = -std::abs(height),
                          .biPlanes = 1,
                          .biBitCount = bitsPerPixel,
                          .biCompression = BI_RGB}};
}

UniqueBitmap CreateTopDownDIB(int width, int height, u16 bitsPerPixel)
{
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return nullptr;
    const BITMAPINFO format = TopDownFormat(width, height, bitsPerPixel);
    void* bits = nullptr;
    return UniqueBitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
}

} // namespace qv
