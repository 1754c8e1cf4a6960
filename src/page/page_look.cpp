// The page's font and its decorative bitmap.
#include "page/page_look.h"

#include "dialogs/base_dlg.h"
namespace qv
{
namespace
{

struct LanguageFont
{
    Language language;
    int points;
    BYTE charSet;
    const char* face = nullptr; // null: the Western face
};

constexpr LanguageFont kFonts[] = {
    {Language::Arabic, 9, ARABIC_CHARSET},
    {Language::Farsi, 9, ARABIC_CHARSET},
    {Language::Greek, 9, GREEK_CHARSET},
    {Language::Hebrew, 9, HEBREW_CHARSET},
    {Language::Japanese, 9, SHIFTJIS_CHARSET, "Ms UI Gothic"},
    {Language::Korean, 9, HANGEUL_CHARSET, "Gulim"},
    {Language::Russian, 8, RUSSIAN_CHARSET},
    {Language::Thai, 9, THAI_CHARSET},
    {Language::SimplifiedChinese, 9, GB2312_CHARSET, "Simsun"},
    {Language::TraditionalChinese, 9, CHINESEBIG5_CHARSET, "PMingliu"},
};

} // namespace

FontSpec SelectDialogFont(u16 langId, bool hasSegoeUI)
{
    const char* western = hasSegoeUI && UseSegoeUI(langId) ? kSegoeUIFace : kSansSerifFace;
    for (const LanguageFont& font : kFonts)
        if (font.language == LanguageOf(langId))
            return {font.face ? font.face : western, font.points, font.charSet};
    return {western};
}

void DrawBitmapInControl(HDC dc, HWND dialog, int control, HMODULE resources, u16 bitmapId)
{
    const UniqueBitmap bitmap(LoadBitmapA(resources, MAKEINTRESOURCEA(bitmapId)));
    BITMAP size{};
    if (!bitmap || !GetObjectA(bitmap.get(), sizeof(size), &size))
        return;
    const RECT area = GetControlRect(dialog, control);
    const LONG left = area.left + std::max((area.right - area.left - size.bmWidth) / 2, 1L);
    const LONG top = area.top + std::max((area.bottom - area.top - size.bmHeight) / 2, 1L);
    DrawTransparentBitmap(dc, bitmap.get(), {left, top}, {size.bmWidth, size.bmHeight});
}

void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, POINT at, SIZE size)
{
    const UniqueDC source(CreateCompatibleDC(dc));
    const Selection selected(source.get(), bitmap);
    TransparentBlt(dc, at.x, at.y, size.cx, size.cy, source.get(), 0, 0, size.cx, size.cy,
                   GetPixel(source.get(), 0, 0));
}

} // namespace qv
