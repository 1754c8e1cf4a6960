// Which color a watermark may have, and what it is called.
#include "store/watermark_colors.h"

#include "host/model_info.h"
#include "host/records.h"
#include "host/settings.h"

namespace qv
{
namespace
{

enum class Palette
{
    Hues,
    Shades,
};

struct PaletteEntry
{
    WatermarkColor color;
    Palette palette;
};

// Where two entries match, the first counts.
constexpr PaletteEntry kPaletteEntries[] = {
    {{0x000000, text::WatermarkBlack}, Palette::Hues},
    {kDefaultWatermarkHue, Palette::Hues},
    {{0x0000FF, text::WatermarkRed}, Palette::Hues},
    {{0x00FFFF, text::WatermarkYellow}, Palette::Hues},
    {{0x00FF00, text::WatermarkGreen}, Palette::Hues},
    {{0xFFFF00, text::WatermarkCyan}, Palette::Hues},
    {{0xFF0000, text::WatermarkBlue}, Palette::Hues},
    {{0xFF00FF, text::WatermarkMagenta}, Palette::Hues},
    {{0x000000, text::WatermarkCustomColor}, Palette::Hues},
    {{0xE6E6E6, text::WatermarkShade10}, Palette::Shades},
    {{0xCCCCCC, text::WatermarkShade20}, Palette::Shades},
    {kLightWatermarkShade, Palette::Shades},
    {{0x999999, text::WatermarkShade40}, Palette::Shades},
    {{0x808080, text::WatermarkShade50}, Palette::Shades},
    {{0x666666, text::WatermarkShade60}, Palette::Shades},
    {kDefaultWatermarkShade, Palette::Shades},
    {{0x333333, text::WatermarkShade80}, Palette::Shades},
    {{0x1A1A1A, text::WatermarkShade90}, Palette::Shades},
    {{0x000000, text::WatermarkShade100}, Palette::Shades},
};

// The result points into the constant table, so it stays valid for good. It is null when nothing
// matches.
template <class Predicate>
const PaletteEntry* FindEntry(Predicate matches)
{
    const auto* entry = std::find_if(std::begin(kPaletteEntries), std::end(kPaletteEntries), matches);
    return entry == std::end(kPaletteEntries) ? nullptr : entry;
}

// Only the value counts here, not the palette. The default hue 0xC8C8C8 has three equal parts and
// is in the table, so it passes although it is listed among the hues.
bool IsListedGray(COLORREF rgb)
{
    const bool isGray = GetRValue(rgb) == GetGValue(rgb) && GetGValue(rgb) == GetBValue(rgb);
    return isGray && FindEntry([&](const PaletteEntry& entry) { return entry.color.rgb == rgb; });
}

// Goes by the id, because 0x000000 stands in both palettes and the value alone could not tell
// black from the darkest shade.
bool IsInPalette(u32 nameId, Palette palette)
{
    return FindEntry(
        [&](const PaletteEntry& entry) { return entry.color.nameId == nameId && entry.palette == palette; });
}

// A stored id may be any number, so this goes by the host's word on whether it has such a text.
std::optional<std::wstring> ColorName(const Host& host, u32 nameId)
{
    wchar_t name[watermark::szColorName.kMaxLength + 1]{};
    if (host.Driver().LoadString(nameId, name, std::size(name), nullptr, 0, 0) == 0)
        return std::nullopt;
    return std::wstring(TextOf(name));
}

// The id gives the name. Where the host does not know the id, the stored name gives the id.
void RefreshColorName(const Host& host, View record, WatermarkColor fallback)
{
    // An entry that the host has no text for gives nullopt, which equals no stored name, not even
    // an empty one.
    const auto bearsStoredName = [&](const PaletteEntry& entry) {
        return ColorName(host, entry.color.nameId) == record.Get(watermark::szColorName);
    };

    // The first two branches leave the color value alone and only bring id and name into line. The
    // fallback replaces all three fields, for a record whose id and name are both unknown.
    if (const auto name = ColorName(host, record.Get(watermark::nColorNameId)))
        record.Set(watermark::szColorName, *name);
    else if (const PaletteEntry* entry = FindEntry(bearsStoredName))
        record.Set(watermark::nColorNameId, entry->color.nameId);
    else
        SetWatermarkColor(host, record, fallback);
}

} // namespace

// Writes value, id and name together, so that they cannot drift apart. The name becomes empty when
// the host has no text for the id.
void SetWatermarkColor(const Host& host, View record, WatermarkColor color)
{
    record.Set(watermark::rgbColor, color.rgb);
    record.Set(watermark::nColorNameId, color.nameId);
    record.Set(watermark::szColorName, ColorName(host, color.nameId).value_or(L""));
}

// The device must be able to print color, and none of the three objections may hold. Per-object
// color counts as declined only together with the grayscale flag.
bool PrintsInColor(const Host& host, ConstView main)
{
    const ConstView printer = host.Device();
    const ConstView modelInfo = host.Model();
    const u16 mode = main.Get(settings::nColorMode);

    const bool forbidden = modelInfo.Get(model::bRestrictColor) && !main.Get(settings::bColorPermitted);
    const bool switchedOff = printer.Get(device::bSwitchableColor) && modelInfo.Get(model::bMonochromeOnly);
    const bool declined = mode == settings::kMonochrome ||
                          (mode == settings::kPerObjectColor && main.Get(settings::bGrayscale));
    return printer.Get(device::bColor) && !forbidden && !switchedOff && !declined;
}

void FitWatermarkColor(const Host& host, View record, bool inColor)
{
    const WatermarkColor fallback = inColor ? kDefaultWatermarkHue : kDefaultWatermarkShade;
    // For monochrome output a color is kept only if it is one of the table's grays. A red of
    // 0x0000FF is replaced by 0x4D4D4D, while 0x808080 stays.
    if (!inColor && !IsListedGray(record.Get(watermark::rgbColor)))
    {
        record.Set(watermark::rgbColor, fallback.rgb);
        record.Set(watermark::nColorNameId, fallback.nameId);
    }
    // The name still belongs to the old color if the value was replaced above, and this call
    // renews it from the id. It also has to come before the palette test below, since it may
    // correct the id which that test reads.
    RefreshColorName(host, record, fallback);

    // Only a color printer changes palettes with the job's settings.
    const Palette otherPalette = inColor ? Palette::Shades : Palette::Hues;
    // This catches what the gray test lets through. On a color printer set to monochrome, 0xC8C8C8
    // under the default hue's id is a listed gray but belongs to the hues, so it becomes 0x4D4D4D.
    // On a monochrome printer it is left as it is.
    if (host.Device().Get(device::bColor) && IsInPalette(record.Get(watermark::nColorNameId), otherPalette))
        SetWatermarkColor(host, record, fallback);
}

} // namespace qv
