// The entries of the catalogue of differences that concern color.
#include "summary/color_rows.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/records.h"
#include "host/settings.h"
#include "host/summary_text_ids.h"
#include "host/value_names.h"
#include "store/place.h"
#include "support/debug_log.h"
#include "support/system.h"

namespace qv::summary
{
namespace
{

using namespace settings;

constexpr Word kColorRepros[] = {
    {0, text::ReproStandard},      {1, text::ReproText},         {2, text::ReproGraphics},
    {3, text::ReproPhotos},        {10, text::ReproVivid},       {11, text::ReproScreen},
    {12, text::ReproLineArt},      {13, text::ReproWarm},        {14, text::ReproCool},
    {20, text::ReproColorimetric}, {21, text::ReproUncorrected},
};
// Holds fewer values than the table above. AddColorReproRow() turns to that one for the rest, such
// as 12 or 20.
constexpr Word kRenamedColorRepros[] = {
    {0, text::PrinterDecides}, {1, text::ReproDocuments},  {2, text::ReproPresentations},
    {3, text::ReproPictures},  {10, text::ReproBrilliant}, {11, text::ReproWebPages},
};
// Automatic color is not listed, because its wording depends on the device. ColorModeText() deals
// with it before it comes to this table.
constexpr Word kColorModes[] = {
    {kFullColor, text::FullColor},
    {kBusinessColor, text::BusinessColor},
    {kMonochrome, text::Monochrome},
    {kPerObjectColor, text::PerObjectColor},
};
constexpr Word kAdjustments[] = {{1, text::Adjustment1}, {2, text::Adjustment2}, {3, text::Adjustment3}};

struct TonerSavingKind
{
    Flag<u32> chosen;
    u16 text;
    bool dropLastCharacter; // the host's text leads on to a further control
};
// When several are chosen, the first of these counts.
constexpr TonerSavingKind kTonerSavingKinds[] = {
    {bSaveTonerCustom, text::SaveTonerCustom, true},
    {bSaveTonerImages, text::SaveTonerImages, true},
    {bSaveTonerText, text::SaveTonerText, false},
    {bSaveTonerColor, text::SaveTonerColor, false},
};

// Goes by the settings alone and does not ask whether the device can print color. Per-object color
// counts unless the grayscale flag is set with it.
bool AsksForColor(const Comparison& c)
{
    const u32 mode = c.Get(nColorMode);
    return IsOneOf(mode, {kFullColor, kBusinessColor, kAutoColor}) ||
           (mode == kPerObjectColor && !c.Get(bGrayscale));
}

// The driver's own color settings then have no effect.
bool DeviceMatchesColors(const Comparison& c)
{
    // All six conditions must hold. A single one that fails, such as a manual color setting or a
    // color table of 0, leaves the driver's settings in force.
    return c.Get(wColorMatching) == kDeviceMatching && c.Get(wColorTable) != 0 && !c.Get(bManualColor) &&
           !c.modelInfo.Get(model::bHostColorMatching) && c.modelInfo.Get(model::bPdfPassThrough);
}

// Automatic color reads as monochrome on a device without color, and as full color on a color
// device that cannot choose by itself.
std::wstring ColorModeText(const Comparison& c)
{
    if (c.Get(nColorMode) != kAutoColor)
        return c.listing.WordFor(kColorModes, c.Get(nColorMode));
    if (!c.device.Get(device::bColor))
        return c.listing.Text(text::Monochrome);
    return c.listing.Text(c.capabilities.Get(caps::bAutoColor) ? text::AutoColor : text::FullColor);
}

// Gives an empty text when no kind is chosen.
std::wstring TonerSavingText(const Comparison& c)
{
    for (const TonerSavingKind& kind : kTonerSavingKinds)
    {
        if (!c.Get(kind.chosen))
            continue;
        std::wstring name = c.listing.Text(kind.text);
        // Removing the last character of an empty string is undefined, so a missing text has to be
        // tested for.
        if (kind.dropLastCharacter && !name.empty())
            name.pop_back();
        return name;
    }
    return {};
}

// The key of the custom adjustment that the color data have in use, if they count at all.
std::optional<u32> CustomAdjustmentKey(const Comparison& c)
{
    // Without color matching, or with the security package switched on, stored color data are not
    // even read.
    if (c.Get(wColorMatching) == kNoMatching ||
        c.host.Block(PRIVATE_DATA_ID_SECURITYPKG).Get(mark_block::bEnabled))
        return std::nullopt;

    // With an owner, the value's name is built from that profile's number; without one, it is the
    // plain name.
    const std::string name = c.colorDataOwner
                                 ? Format(value::kProfileValueFormat, *c.colorDataOwner, value::kColorData)
                                 : value::kColorData;
    const std::optional<Bytes> stored = HostValues::InEffect(c.host).Read(name.c_str(), color_data::kSize);
    // Data longer than their record do not fit the host's buffer, and so cannot be read.
    if (!stored || stored->size() > color_data::kSize)
        return std::nullopt;
    const ConstView data(*stored);
    // Which key shows that an adjustment is in use depends on the process: Explorer goes by the
    // printer's key, any other process by the job's. The key handed back is the job's in both
    // cases.
    if (data.Get(IsExplorerProcess() ? color_data::nPrinterKey : color_data::nJobKey) == 0)
        return std::nullopt;
    return data.Get(color_data::nJobKey);
}

} // namespace

// On a monochrome device this is false whatever the settings ask for, so the tone rows can appear
// there.
bool HidesTone(const Comparison& c)
{
    return c.device.Get(device::bColor) && AsksForColor(c);
}

bool UsesColorTable(const Comparison& c)
{
    return DeviceMatchesColors(c) && c.Get(nColorMode) != kMonochrome;
}

// Excludes UsesColorTable() by its second condition. With device matching and monochrome mode, the
// table is out of use and this is true.
bool SimulatesInk(const Comparison& c)
{
    return c.Get(wColorMatching) == kDeviceMatching && !UsesColorTable(c);
}

void AddColorReproRow(Comparison& c)
{
    const u32 repro = c.Get(wColorRepro);
    DebugLog("Color Repro - %d, %d\n", c.factory.main.Get(wColorRepro), repro);
    if (DeviceMatchesColors(c) || !c.Differs(wColorRepro) || c.Get(nColorMode) == kMonochrome)
        return;

    // The change is noted before a word is sought. A value that neither table knows, such as 5,
    // adds no row but still keeps the summary from saying that there are no changes.
    c.listing.NoteChange();
    std::optional<TextId> word;
    if (c.capabilities.Get(caps::bRenamedColorRepro))
        word = FindWord(kRenamedColorRepros, repro);
    if (!word)
        word = FindWord(kColorRepros, repro);
    if (word)
        c.listing.AddRow(c.listing.Label(text::ColorRepro, Style::LocalColon), c.listing.Text(*word));
}

// One differing value is enough to bring both. If only the brightness was changed to 10 and the
// contrast is still 0, the rows show 10 and 0 beneath the common label.
void AddToneRows(Comparison& c)
{
    if (HidesTone(c) || !(c.Differs(iBrightness) || c.Differs(iContrast)))
        return;
    const auto addIndented = [&](u16 name, Field<i16> field) {
        c.listing.AddChange(L"  " + c.listing.Label(name, Style::LocalColon), Format(L"%d", c.Get(field)));
    };
    c.listing.AddChange(c.listing.Label(text::Tone, Style::LocalColonBehind));
    addIndented(text::Brightness, iBrightness);
    addIndented(text::Contrast, iContrast);
}

void AddColorModeRow(Comparison& c)
{
    // Set before the early return, because AddTonerSavingRow() and AddColorAdjustmentRow() read it
    // whether or not this row appears. This function therefore has to run before those two.
    c.printsInColor = AsksForColor(c);
    // Where color is restricted, the mode is worth knowing even when it is the default.
    if (!c.Differs(nColorMode) && !c.modelInfo.Get(model::bRestrictColor))
        return;

    c.listing.NoteChange();
    // On a device without color, monochrome is noted as a change but gets no row. Automatic color
    // gets its row, worded as monochrome, and the flag is taken back so that the later color rows
    // stay away.
    if (!c.device.Get(device::bColor))
    {
        if (c.Get(nColorMode) == kMonochrome)
            return;
        if (c.Get(nColorMode) == kAutoColor)
            c.printsInColor = false;
    }
    c.listing.AddRow(c.listing.Text(text::ColorMode), c.listing.StripMnemonicW(ColorModeText(c)));
}

// Does not compare with the factory default: any job in color without full toner gets the row and
// counts as changed.
void AddTonerSavingRow(Comparison& c)
{
    if (c.printsInColor && !DeviceMatchesColors(c) && !c.Get(bFullToner))
        c.listing.AddChange(c.listing.Text(text::TonerSaving), TonerSavingText(c));
}

void AddColorAdjustmentRow(Comparison& c)
{
    if (!c.printsInColor || DeviceMatchesColors(c))
        return;
    const std::optional<u32> customKey = CustomAdjustmentKey(c);
    // A custom adjustment in use is reported even when the numbered setting equals the factory
    // default.
    if (!customKey && !c.Differs(ColoAdjCustomID))
        return;

    std::wstring name = c.listing.Text(text::ColorAdjustment);
    // The colon is taken off first and put back behind the bracket, so that the label still ends
    // with it.
    if (customKey)
        name = Format(L"%s (%s):", c.listing.StripColon(name).c_str(),
                      c.listing.Text(text::CustomAdjustment).c_str());
    DebugLog("pdMain->ColoAdjCustomID = %d\n", c.Get(ColoAdjCustomID));
    // The custom key takes precedence over the setting. With a key of 2 and a setting of 1, the
    // row shows the second adjustment's text.
    c.listing.AddChange(name, c.listing.WordFor(kAdjustments, customKey.value_or(c.Get(ColoAdjCustomID))));
}

} // namespace qv::summary
