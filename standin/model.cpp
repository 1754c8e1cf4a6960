// The two printer models.
#include "standin/model.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/private_blocks.h"
#include "host/settings.h"
#include "host/value_names.h"
#include "standin/resources/option_text_ids.h"

namespace standin
{
namespace
{

constexpr Option kLetter{option_text::PaperLetter, DMPAPER_LETTER, 2159, 2794};
constexpr Option kLegal{option_text::PaperLegal, DMPAPER_LEGAL, 2159, 3556};
constexpr Option kTabloid{option_text::PaperTabloid, DMPAPER_TABLOID, 2794, 4318};
constexpr Option kExecutive{option_text::PaperExecutive, DMPAPER_EXECUTIVE, 1842, 2667};
constexpr Option kA3{option_text::PaperA3, DMPAPER_A3, 2970, 4200};
constexpr Option kA4{option_text::PaperA4, DMPAPER_A4, 2100, 2970};
constexpr Option kA5{option_text::PaperA5, DMPAPER_A5, 1480, 2100};
constexpr Option kA6{option_text::PaperA6, DMPAPER_A6, 1050, 1480};
constexpr Option kB5{option_text::PaperB5, DMPAPER_B5, 1820, 2570};
constexpr Option kEnvelope{option_text::PaperEnvelopeDL, DMPAPER_ENV_DL, 1100, 2200};

constexpr Option kAutoSource{option_text::SourceAuto, DMBIN_AUTO};
constexpr Option kManualFeed{option_text::SourceManual, DMBIN_MANUAL};
constexpr Option kTray1{option_text::SourceTray1, 257};
constexpr Option kTray2{option_text::SourceTray2, 258};
constexpr Option kTray3{option_text::SourceTray3, 259};

constexpr Option kStandardBin{option_text::BinStandard, 1};
constexpr Option kFaceUpBin{option_text::BinFaceUp, 2};
constexpr Option kFinisher{option_text::BinFinisher, 3};
constexpr Option kSideBin{option_text::BinSide, 4};

constexpr Option k300Dpi{option_text::Dpi300, 300};
constexpr Option k600Dpi{option_text::Dpi600, 600};
constexpr Option k1200Dpi{option_text::Dpi1200, 1200};

constexpr Option kPlain{option_text::MediaPlain, DMMEDIA_STANDARD};
constexpr Option kTransparency{option_text::MediaTransparency, DMMEDIA_TRANSPARENCY};
constexpr Option kGlossy{option_text::MediaGlossy, DMMEDIA_GLOSSY};
constexpr Option kThick{option_text::MediaThick, 257};
constexpr Option kRecycled{option_text::MediaRecycled, 258};
constexpr Option kLabels{option_text::MediaLabels, 259};

// The values of settings::wQuality.
constexpr i16 kDraftQuality = 0;
constexpr i16 kLowQuality = 1;
constexpr i16 kMediumQuality = 2;
constexpr i16 kHighQuality = 3;

constexpr u16 k600DpiSelector = 2; // of settings::wResolutionIdx
constexpr u16 kDriverVersion = 0x0100;
constexpr u16 kLayout = 330;
constexpr u16 kProfileBlockLayout = 256;

constexpr PrivateDataBlock Block(u16 moduleId, u32 size, u16 layout = kLayout)
{
    return {.dwTag = PrivateDataBlock::kTag, .wModuleId = moduleId, .wLayoutVersion = layout, .dwSize = size};
}

constexpr PrivateDataBlock kBlocks[] = {
    Block(PRIVATE_DATA_ID_MAIN, 4096),
    Block(PRIVATE_DATA_ID_PROLOGEPILOG, 512),
    Block(PRIVATE_DATA_ID_WATERMARK, 512),
    Block(PRIVATE_DATA_ID_OVERLAY, 512),
    Block(PRIVATE_DATA_ID_PROFIL, sizeof(PrivateDataBlock), kProfileBlockLayout),
    Block(PRIVATE_DATA_ID_POSTER, 512),
    Block(PRIVATE_DATA_ID_SECURITYWMARK, 512),
    Block(PRIVATE_DATA_ID_SECURITYPKG, 1024),
    Block(PRIVATE_DATA_ID_RESIZABLE, 1024),
};

std::vector<Bytes> RecordsFor(const std::vector<Option>& options)
{
    std::vector<Bytes> records;
    for (const Option& each : options)
    {
        const View record = records.emplace_back(option::kSize);
        record.Set(option::wNameId, each.nameId);
        record.Set(each.width ? option::wPaperId : option::wValue, each.value);
        record.Set(option::wWidth, each.width);
        record.Set(option::wHeight, each.height);
    }
    return records;
}

Bytes HalftoneRecord(model::Type type)
{
    Bytes bytes(option::kSize);
    const View record = bytes;
    record.Set(halftone::wModelType, static_cast<u16>(type));
    record.Set(halftone::wSelectable, 1);
    for (const Field<u16> state : halftone::wStates)
        record.Set(state, halftone::kAvailable);
    return bytes;
}

Bytes DeviceRecord(const Model& model)
{
    Bytes record(device::kSize);
    View(record).Set(device::bColor, model.color);
    return record;
}

void SetPublicDefaults(View devMode)
{
    devMode.Set(dm::dmSpecVersion, DM_SPECVERSION);
    devMode.Set(dm::dmDriverVersion, kDriverVersion);
    devMode.Set(dm::dmSize, dm::kPublicSize);
    devMode.Set(dm::dmDriverExtra, dm::kPrivateSize);
    devMode.Set(dm::dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE |
                                  DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION |
                                  DM_COLLATE | DM_ICMMETHOD | DM_MEDIATYPE);
    devMode.Set(dm::dmOrientation, DMORIENT_PORTRAIT);
    devMode.Set(dm::dmScale, 100);
    devMode.Set(dm::dmCopies, 1);
    devMode.Set(dm::dmDefaultSource, kAutoSource.value);
    devMode.Set(dm::dmPrintQuality, k600Dpi.value);
    devMode.Set(dm::dmYResolution, k600Dpi.value);
    devMode.Set(dm::dmDuplex, DMDUP_SIMPLEX);
    devMode.Set(dm::dmTTOption, DMTT_DOWNLOAD);
    devMode.Set(dm::dmCollate, DMCOLLATE_TRUE);
    devMode.Set(dm::dmICMMethod, DMICMMETHOD_NONE);
    devMode.Set(dm::dmMediaType, kPlain.value);
}

void SetPrivateDefaults(View devMode)
{
    View rest = devMode.From(dm::kPublicSize);
    for (const PrivateDataBlock& header : kBlocks)
    {
        rest.Fill(BytesOf(header));
        rest = rest.From(header.dwSize);
    }

    const View main = FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN);
    main.Set(settings::wZoomPercent, 100);
    main.Set(settings::wNumPage, 1);
    main.Set(settings::wQuality, kMediumQuality);
    main.Set(settings::wResolutionIdx, k600DpiSelector);
    main.Set(settings::nResolution, k600Dpi.value);
    main.Set(settings::bFullToner, true);
    main.Set(settings::strAppliedProfile, value::kFactoryDefault);

    const View poster = FindPrivateBlock(devMode, PRIVATE_DATA_ID_POSTER);
    poster.Set(poster_block::wColumns, 1);
    poster.Set(poster_block::wRows, 1);
}

} // namespace

const Model& SampleColor()
{
    static const Model model{
        .name = L"Sample Color",
        .color = true,
        .papers = {kLetter, kLegal, kTabloid, kA3, kA4, kA5, kB5, kEnvelope},
        .sources = {kAutoSource, kTray1, kTray2, kTray3, kManualFeed},
        .bins = {kStandardBin, kFaceUpBin, kFinisher},
        .resolutions = {k300Dpi, k600Dpi, k1200Dpi},
        .mediaTypes = {kPlain, kTransparency, kGlossy, kThick, kRecycled},
        .customPapers = {{"Postcard", 1000, 1480}, {"Banner", 2970, 9000}},
    };
    return model;
}

const Model& SampleMono()
{
    static const Model model{
        .name = L"Sample Mono",
        .color = false,
        .papers = {kA4, kA5, kA6, kLetter, kLegal, kExecutive, kEnvelope},
        .sources = {kTray1, kManualFeed, kAutoSource, kTray2},
        .bins = {kStandardBin, kSideBin, kFaceUpBin},
        .resolutions = {k600Dpi, k300Dpi},
        .mediaTypes = {kPlain, kRecycled, kLabels, kThick},
        .customPapers = {{"Shipping label", 1020, 1520}},
    };
    return model;
}

Bytes MakeModelInfo()
{
    Bytes bytes(model::kSize);
    const View record = bytes;
    record.Set(model::nType, model::Type::PclXl);
    record.Set(model::wUnit, settings::kTenthsOfAMillimeter);
    return bytes;
}

Bytes MakeCapabilities(const Model& model)
{
    Bytes bytes(caps::kSize);
    const View record = bytes;
    record.Set(caps::nQualityHigh, kHighQuality);
    record.Set(caps::nQualityMedium, kMediumQuality);
    record.Set(caps::nQualityLow, kLowQuality);
    record.Set(caps::nQualityDraft, kDraftQuality);
    record.Set(caps::wRestrictedQuality, kMediumQuality);
    record.Set(caps::bColorDevice, model.color);
    return bytes;
}

OptionRecords MakeOptionRecords(const Model& model)
{
    return {
        {Feature::Device, {DeviceRecord(model)}},
        {Feature::PrintSize, RecordsFor(model.papers)},
        {Feature::MediaType, RecordsFor(model.mediaTypes)},
        {Feature::PaperSource, RecordsFor(model.sources)},
        {Feature::OutputBin, RecordsFor(model.bins)},
        {Feature::Resolution, RecordsFor(model.resolutions)},
        {Feature::Halftone, {HalftoneRecord(model::Type::PclXl), HalftoneRecord(model::Type::PostScript)}},
    };
}

Bytes MakeDefaultDevMode(const Model& model, const std::wstring& printerName)
{
    Bytes devMode(dm::kPublicSize + dm::kPrivateSize);
    View(devMode).Set(dm::dmDeviceName, printerName);
    SetPublicDefaults(devMode);
    SetPrivateDefaults(devMode);
    SetPaper(devMode, model, kA4.value);
    SetColor(devMode, model.color);
    return devMode;
}

void SetPaper(View devMode, const Model& model, u16 paperId)
{
    const u16 position = PositionOf(model.papers, paperId).value();
    const Option& paper = model.papers[position];
    devMode.Set(dm::dmPaperSize, static_cast<i16>(paperId));
    devMode.Set(dm::dmPaperWidth, static_cast<i16>(paper.width));
    devMode.Set(dm::dmPaperLength, static_cast<i16>(paper.height));

    const View main = FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN);
    main.Set(settings::wPaperSizeIdx, position);
    main.Set(settings::wScaleSizeIdx, position);
    main.Set(settings::bPrintSizeMissing, false);
}

void SetColor(View devMode, bool color)
{
    devMode.Set(dm::dmColor, color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME);
    FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN)
        .Set(settings::nColorMode, color ? settings::kFullColor : settings::kMonochrome);
}

std::optional<u16> PositionOf(const std::vector<Option>& options, u32 value)
{
    const auto found = std::ranges::find(options, value, &Option::value);
    return found == options.end() ? std::nullopt : std::optional<u16>(found - options.begin());
}

} // namespace standin
