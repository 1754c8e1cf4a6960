// Measures a watermark's text.
#include "store/watermark.h"

#include "support/debug_log.h"
#include "support/handles.h"
#include "support/language.h"
#include "support/text.h"

namespace qv
{
namespace
{

// The font is made for a device of this resolution, so that its pixels are the unit of the extent.
constexpr int kUnitsPerInch = 960;
constexpr int kPointsPerInch = 72;

UniqueFont FontOf(ConstView record)
{
    const u32 style = record.Get(watermark::nStyle);

    LOGFONTA font{};
    // A negative height asks for the size of the characters themselves, without the internal
    // leading that a positive one would include. 120 points become 120 * 960 / 72 = 1600, so the
    // height handed over is -1600.
    font.lfHeight =
        -MulDiv(static_cast<int>(record.Get(watermark::nPointSize)), kUnitsPerInch, kPointsPerInch);
    font.lfWeight = IsOneOf(style, {watermark::kBold, watermark::kBoldItalic}) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = IsOneOf(style, {watermark::kItalic, watermark::kBoldItalic});
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    SetText(font.lfFaceName, record.Get(watermark::strFace), CP_ACP);
    return UniqueFont(CreateFontIndirectA(&font));
}

// The display's own DC is closed on return, and the memory DC made from it lives on. A failure of
// either call gives an empty handle, which MeasureText() tests for.
UniqueDC DisplayMemoryDC()
{
    const UniqueDC display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    return UniqueDC(display ? CreateCompatibleDC(display.get()) : nullptr);
}

} // namespace

TextExtent CWMSettings::MeasureText() const
{
    const UniqueDC dc = DisplayMemoryDC();
    const UniqueFont font = FontOf(m_record.Fields());
    if (!dc || !font)
        return {};

    // Declared after the DC and the font, and therefore destroyed before both of them.
    const Selection selection(dc.get(), font.get());
    const std::wstring text = m_record.Fields().Get(watermark::szText);
    SIZE extent{};
    if (!GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent))
        return {};
    return {static_cast<u32>(extent.cx), static_cast<u32>(extent.cy)};
}

std::string CWMSettings::CopyString(const std::wstring& text)
{
    char narrow[MAX_PATH]{};
    // The length of -1 converts the terminator too, and counts it in the result. An empty text
    // thus returns 1 and is no failure.
    if (WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, narrow, sizeof(narrow), nullptr, nullptr))
        return narrow;
    DebugLog("CWMSettings::CopyString(): Error - Could not convert the string!\n");
    return {};
}

} // namespace qv
