// The settings that the preferences window offers as drop-down lists.
#include "standin/app/choices.h"

#include "host/settings.h"
#include "host/text_ids.h"
#include "standin/app/control_ids.h"

namespace standin
{
namespace
{

constexpr u32 kNoWatermark = ~0U;

std::vector<Choice> ChoicesOf(Host& host, const std::vector<Option>& options)
{
    std::vector<Choice> choices;
    for (const Option& each : options)
        choices.push_back({host.Text(each.nameId), each.value});
    return choices;
}

// One that is nothing but a field of the public part.
ListedSetting Public(int control, Scalar field, std::vector<Choice> choices)
{
    return {control, std::move(choices), [field](View devMode) { return devMode.Get(field); },
            [field](View devMode, const Choice& choice) { devMode.Set(field, choice.value); }};
}

ListedSetting Paper(Host& host)
{
    const Model& model = host.PrinterModel();
    ListedSetting setting = Public(prefs::Paper, dm::dmPaperSize, ChoicesOf(host, model.papers));
    setting.set = [&model](View devMode, const Choice& paper) { SetPaper(devMode, model, paper.value); };
    return setting;
}

ListedSetting Color(const Model& model)
{
    ListedSetting setting = Public(prefs::Color, dm::dmColor, {{L"Black and white", DMCOLOR_MONOCHROME}});
    if (model.color)
        setting.choices.push_back({L"Color", DMCOLOR_COLOR});
    else // a profile from another model may ask for color, to no effect
        setting.get = [](View) { return DMCOLOR_MONOCHROME; };
    setting.set = [](View devMode, const Choice& choice) {
        SetColor(devMode, choice.value == DMCOLOR_COLOR);
    };
    return setting;
}

// The settings name a bin by its position.
ListedSetting Bin(Host& host)
{
    std::vector<Choice> bins = ChoicesOf(host, host.PrinterModel().bins);
    for (u32 position = 0; position < bins.size(); ++position)
        bins[position].value = position;
    return {prefs::Bin, std::move(bins),
            [](View devMode) {
                return FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN).Get(settings::wOutputBinIdx);
            },
            [](View devMode, const Choice& bin) {
                FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN).Set(settings::wOutputBinIdx, bin.value);
            }};
}

// The values are positions among the predefined watermarks, of which the first two read alike.
ListedSetting Watermark(Host& host)
{
    return {prefs::Watermark,
            {{L"None", kNoWatermark},
             {host.Text(text::WatermarkConfidential), 0},
             {host.Text(text::WatermarkCopy), 2},
             {host.Text(text::WatermarkDraft), 3}},
            [](View devMode) {
                const View mark = FindPrivateBlock(devMode, PRIVATE_DATA_ID_WATERMARK);
                return mark.Get(mark_block::bEnabled) ? mark.Get(mark_block::nPosition) : kNoWatermark;
            },
            [](View devMode, const Choice& choice) {
                const View mark = FindPrivateBlock(devMode, PRIVATE_DATA_ID_WATERMARK);
                const bool on = choice.value != kNoWatermark;
                mark.Set(mark_block::bEnabled, on);
                mark.Set(mark_block::nPosition, on ? choice.value : 0);
                mark.Set(mark_block::szName, on ? choice.label : L"");
            }};
}

} // namespace

std::vector<ListedSetting> ListedSettings(Host& host)
{
    return {
        Paper(host),
        Public(prefs::Orientation, dm::dmOrientation,
               {{L"Portrait", DMORIENT_PORTRAIT}, {L"Landscape", DMORIENT_LANDSCAPE}}),
        Public(prefs::Duplex, dm::dmDuplex,
               {{L"Off", DMDUP_SIMPLEX}, {L"Long edge", DMDUP_VERTICAL}, {L"Short edge", DMDUP_HORIZONTAL}}),
        Color(host.PrinterModel()),
        Public(prefs::Source, dm::dmDefaultSource, ChoicesOf(host, host.PrinterModel().sources)),
        Bin(host),
        Watermark(host),
    };
}

} // namespace standin
