// The conversion of a device mode for storing, and the steps that fit a stored one to the host's model.
#include "devmode/restore.h"

#include "devmode/restricted.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "host/value_names.h"
#include "store/watermark_list.h"
#include "support/debug_log.h"

namespace qv
{
namespace
{

using Options = std::vector<ConstView>;

constexpr Flag<u32> kExtraSheetSwitches[] = {
    settings::bCoverMode,  settings::bCoverPage,     settings::bInsertPage,
    settings::bInsertMode, settings::bInterleafPage, settings::bInterleafMode,
};

// The covers' source flags: the lowest bit stands apart, and the others choose the source.
constexpr Flag<u16> kCoverSourceSet{settings::wCoverSourceFlags.offset, Bit{0}};
constexpr Bits<u16> kBackCoverSource{settings::wBackCoverSourceFlags.offset, Bit{1}, Bit{15}};
constexpr u16 kDefaultCoverSource = 0x244;
constexpr u16 kPlainCoverSource = 0x2;

// What only the profile's own output bin could do.
constexpr Scalar kFinishing[] = {settings::bOffsetStacking, settings::bFold, settings::bStaple,
                                 settings::bPunch};

// The first option whose `field` holds `wanted`.
std::optional<u32> PositionOf(const Options& options, Field<u16> field, u16 wanted)
{
    for (u32 position = 0; position < options.size(); ++position)
        if (options[position] && options[position].Get(field) == wanted)
            return position;
    return std::nullopt;
}

// 0 when the list lacks the paper.
u32 LastPositionOfPaper(const Options& sizes, u16 paperId)
{
    const std::optional<u32> fromEnd = PositionOf({sizes.rbegin(), sizes.rend()}, option::wPaperId, paperId);
    return fromEnd ? sizes.size() - 1 - *fromEnd : 0;
}

void ConvertPrintSize(const Host& host, View main)
{
    const u16 position = main.Get(settings::wScaleSizeIdx);
    if (position > settings::kStoredIdBase)
        return;

    const u32 count = host.Driver().GetOptionCount(Feature::PrintSize);
    DebugLog("pdMain->Scale.wScaleSizeIdx %d, nCount = %d\n", position, count);
    if (position >= count)
        main.Set(settings::wScaleSizeIdx, settings::kStoredCustomBase + position - count);
    else if (const ConstView size = host.Option(Feature::PrintSize, position))
        main.Set(settings::wScaleSizeIdx, settings::kStoredIdBase + size.Get(option::wPaperId));
    DebugLog("ConvertPrintSize to %d\n", main.Get(settings::wScaleSizeIdx));
}

void ConvertOutputBin(const Host& host, View main)
{
    const u16 position = main.Get(settings::wOutputBinIdx);
    if (position > settings::kStoredIdBase)
        return;

    DebugLog("ConvertOutputBin before %d\n", position);
    if (position < host.Driver().GetOptionCount(Feature::OutputBin))
        if (const ConstView bin = host.Option(Feature::OutputBin, position))
            main.Set(settings::wOutputBinIdx, settings::kStoredIdBase + bin.Get(option::wValue));
    DebugLog("ConvertOutputBin to %d\n", main.Get(settings::wOutputBinIdx));
}

void RestorePrintSize(const Host& host, ConstView devMode, View main)
{
    const u16 stored = main.Get(settings::wScaleSizeIdx);
    if (stored < settings::kStoredIdBase)
        return;

    DebugLog("RestorePrintSize before %d\n", stored);
    const Options sizes = host.Options(Feature::PrintSize);
    if (stored >= settings::kStoredCustomBase)
        main.Set(settings::wScaleSizeIdx, stored - settings::kStoredCustomBase + sizes.size());
    else if (const auto position = PositionOf(sizes, option::wPaperId, stored - settings::kStoredIdBase))
        main.Set(settings::wScaleSizeIdx, *position);
    else
    {
        // The pages are printed at the size of their paper.
        main.Set(settings::bPrintSizeMissing, true);
        main.Set(settings::wScaleSizeIdx, LastPositionOfPaper(sizes, devMode.Get(dm::dmPaperSize)));
    }
    DebugLog("RestorePrintSize to %d\n", main.Get(settings::wScaleSizeIdx));
}

// Replaces a paper source that the model lacks by its first one. Returns whether the model lacked it.
bool ReplaceUnlistedSource(const Host& host, View devMode)
{
    const Options sources = host.Options(Feature::PaperSource);
    if (PositionOf(sources, option::wValue, devMode.Get(dm::dmDefaultSource)))
        return false;
    if (!sources.empty() && sources.front())
        devMode.Set(dm::dmDefaultSource, sources.front().Get(option::wValue));
    return true;
}

void ResetCoverSources(const Host& host, View main)
{
    using enum model::Type;

    main.Set(kBackCoverSource, 0);
    if (host.Capabilities().Get(caps::bCoverSources))
    {
        const bool takesDefault =
            IsOneOf(host.Model().Get(model::nType),
                    {PclXl, Pcl5e, Pcl5c, PostScript, Fax, Raster, Xps, PclXlCompatible});
        main.Set(settings::wCoverSourceFlags, takesDefault ? kDefaultCoverSource : kPlainCoverSource);
    }
    main.Set(kCoverSourceSet, true);
}

void RestoreCoverMode(const Host& host, View devMode, View main)
{
    const model::Type type = host.Model().Get(model::nType);
    if (IsOneOf(type, {model::Type::Pcl5e, model::Type::Pcl5c}))
    {
        main.Take(settings::bCoverMode, host.Settings());
        DebugLog("Cover Mode is off for PCL 5e\n");
    }
    if (type == model::Type::Xps || host.Capabilities().Get(caps::bNoExtraSheets))
        for (const Flag<u32> sheetSwitch : kExtraSheetSwitches)
            main.Set(sheetSwitch, false);

    // The covers' sources are then another model's as well.
    if (ReplaceUnlistedSource(host, devMode))
        ResetCoverSources(host, main);

    if (main.Get(settings::bBooklet) && devMode.Get(dm::dmDuplex) == DMDUP_SIMPLEX)
        devMode.Set(dm::dmDuplex, main.Get(settings::nBookletDuplex));
}

void RestoreOutputBin(const Host& host, View main)
{
    const u16 stored = main.Get(settings::wOutputBinIdx);
    if (stored < settings::kStoredIdBase)
        return;

    DebugLog("RestoreOutputBin before %d\n", stored);
    const u16 binId = stored - settings::kStoredIdBase;
    if (const auto position = PositionOf(host.Options(Feature::OutputBin), option::wValue, binId))
        main.Set(settings::wOutputBinIdx, host.OutputBinPosition(binId).value_or(*position));
    else
    {
        main.Set(settings::wOutputBinIdx, 0);
        for (const Scalar finishing : kFinishing)
            main.Set(finishing, false);
    }
    DebugLog("RestoreOutputBin to %d\n", main.Get(settings::wOutputBinIdx));
}

// The nearest level that the model has. Nothing when level and copy are to be left alone.
std::optional<u32> NearestTonerLite(ConstView capabilities, u32 level)
{
    constexpr u32 kGradedLevels[] = {0, 2, 2, 3, 3, 3};

    if (!capabilities || capabilities.Get(caps::wTonerLiteLevels) != 0)
        return level;
    if (capabilities.Get(caps::bGradedTonerLite))
        return level < std::size(kGradedLevels) ? kGradedLevels[level] : 0;
    return level != 0 ? std::optional<u32>(1) : std::nullopt;
}

void RestoreTonerLite(const Host& host, View main)
{
    if (const std::optional<u32> level =
            NearestTonerLite(host.Capabilities(), main.Get(settings::nTonerLite)))
    {
        main.Set(settings::nTonerLite, *level);
        main.Set(settings::nTonerLiteCopy, *level);
    }
    DebugLog("RestoreTonerLite : nTonerLite = %d\n", main.Get(settings::nTonerLite));
}

// In spite of its name, this is about the paper's source.
void RestorePaperSize(const Host& host, View devMode)
{
    ReplaceUnlistedSource(host, devMode);
    DebugLog("RestorePaperSize : pDevMode->dmDefaultSource = %d\n", devMode.Get(dm::dmDefaultSource));
}

// Empty when the host has none.
Bytes DefaultBlock(const Host& host, u16 moduleId)
{
    const auto ask = [&](void* buffer) {
        return host.Sheet().GetDefaultPlugInData(moduleId, buffer, CApiSheetUIManager::kDefaultBlock);
    };

    Bytes block(std::max(ask(nullptr), 0));
    return !block.empty() && ask(block.data()) > 0 ? block : Bytes();
}

// Gives `merged` the profile's block of that module, or else the host's default one. Returns whether it took
// the default; without either, the current block stays.
bool MergeBlock(const Host& host, View profile, View merged, u16 moduleId)
{
    const View target = FindPrivateBlock(merged, moduleId);
    if (const ConstView stored = GetPlugInAddr(profile, moduleId))
    {
        if (stored.Size() == target.Size())
            target.Fill(stored);
        else
            host.Driver().ConvertPlugInData(AsDevMode(profile), AsDevMode(merged), moduleId);
        return false;
    }

    DebugLog("Set the new default plugin data\n");
    const Bytes fallback = DefaultBlock(host, moduleId);
    if (fallback.empty())
        return false;
    if (fallback.size() == target.Size())
        target.Fill(fallback);
    else
        host.Driver().SetPlugInData(AsBlock(fallback), AsDevMode(merged));
    return true;
}

// The current device mode with the profile's public fields. Its two sizes stay: they describe its blocks.
Bytes WithPublicFields(ConstView current, ConstView profile)
{
    Bytes bytes = current.ToBytes();
    const View merged(bytes);
    merged.First(current.Get(dm::dmSize)).Fill(profile.First(profile.Get(dm::dmSize)));
    merged.Take(dm::dmSize, current);
    merged.Take(dm::dmDriverExtra, current);
    return bytes;
}

// These features need a printer language, which a raster model does not have.
void TurnOffLanguageFeatures(const Host& host)
{
    host.Block(PRIVATE_DATA_ID_PROLOGEPILOG).Set(prolog_block::bEnabled, 0);
    host.Block(PRIVATE_DATA_ID_SECURITYWMARK).Set(mark_block::bEnabled, 0);
    host.Block(PRIVATE_DATA_ID_SECURITYPKG).Set(mark_block::bEnabled, 0);
}

void RestorePlugIns(const Host& host, const HVPROFQVP& store, Bytes& devMode, u32 profileNumber,
                    RestoreFor purpose)
{
    DebugLog("RestorePlugIns\n");
    const Bytes current = host.DevMode().ToBytes();
    if (current.empty())
        return;

    Bytes merged = WithPublicFields(current, devMode);
    bool tookDefault = false;
    for (const ConstView& currentBlock : PrivateBlocks(ConstView(current)))
        tookDefault |= MergeBlock(host, devMode, merged, currentBlock.Get(block::wModuleId));

    // The merged device mode is taken whole all the same: a cut would end inside a block.
    if (dm::ClaimedSize(devMode) < merged.size())
        DebugLog(purpose == RestoreFor::Apply
                     ? "ApiControlSetProfil::RestorePlugIns() - avoid ERROR - not enough devmode space!\n"
                     : "CDisplayProfile::RestorePlugIns() - ERROR - not enough devmode space!\n");
    devMode = std::move(merged);

    if (host.Model().Get(model::nType) == model::Type::Raster)
        TurnOffLanguageFeatures(host);

    if (tookDefault && profileNumber == kFactoryDefaultNumber)
    {
        // A refusal costs nothing: the next restore takes the default block again.
        DebugLog("Save the new default devmode\n");
        const std::string name = Format(value::kProfileValueFormat, kFactoryDefaultNumber, value::kDevMode);
        std::ignore = store.Values().WriteValue(name.c_str(), devMode);
    }
    DebugLog("RestorePlugIns end\n");
}

// The steps that work on the profile's own bytes, before RestorePlugIns replaces them. The view of its main
// block lives only here, so that nothing can use it after the replacement.
void RestoreMainFields(const Host& host, View devMode, bool applying)
{
    const View main = GetPlugInAddr(devMode, PRIVATE_DATA_ID_MAIN);
    RestorePrintSize(host, devMode, main);
    if (applying)
    {
        RestoreCoverMode(host, devMode, main);
        RestoreOutputBin(host, main);
    }
    RestoreTonerLite(host, main);
    RestorePaperSize(host, devMode);
    RestoreDeviceOptions(host, main, applying ? host.Settings() : main);
}

// A predefined watermark is found by its position, since its name and text change with the language.
const WatermarkRecord* FindWatermark(const Host& host, CWMarkLinkFromToReg& list, ConstView choice)
{
    const u32 position = choice.Get(mark_block::nPosition);
    if (position >= watermark::kPredefinedCount)
        return list.GetByName(choice.Get(mark_block::szName));

    WatermarkRecord* record = list.GetAt(position);
    if (record)
    {
        const View fields = record->Fields();
        fields.Set(watermark::szText, host.Text(fields.Get(watermark::nTextId), Host::kLongTextCapacity));
    }
    return record;
}

void RestoreWaterMark(const Host& host, View devMode)
{
    const View main = GetPlugInAddr(devMode, PRIVATE_DATA_ID_MAIN);
    const ConstView choice = GetPlugInAddr(devMode, PRIVATE_DATA_ID_WATERMARK);

    TextExtent extent;
    if (choice.Get(mark_block::bEnabled) == 1)
    {
        CWMarkLinkFromToReg list(host, main);
        list.Load(); // what it could load is searched even when it fails
        if (const WatermarkRecord* record = FindWatermark(host, list, choice))
            extent = CWMSettings(*record).MeasureText();
    }
    main.Set(settings::nWatermarkWidth, extent.width);
    main.Set(settings::nWatermarkHeight, extent.height);
}

} // namespace

View GetPlugInAddr(View devMode, u16 moduleId)
{
    DebugLog("ApiControlSetProfil::GetPlugInAddr\n");
    return FindPrivateBlock(devMode, moduleId);
}

void ConvertDevMode(const Host& host, View devMode)
{
    DebugLog("ApiControlSetProfil::ConvertDevMode\n");
    const View main = GetPlugInAddr(devMode, PRIVATE_DATA_ID_MAIN);
    ConvertPrintSize(host, main);
    ConvertOutputBin(host, main);
}

void RestoreDevMode(const Host& host, const HVPROFQVP& store, Bytes& devMode, u32 profileNumber,
                    RestoreFor purpose)
{
    DebugLog("ApiControlSetProfil::RestoreDevMode\n");
    const bool applying = purpose == RestoreFor::Apply;
    RestoreMainFields(host, devMode, applying);
    RestorePlugIns(host, store, devMode, profileNumber, purpose);
    if (applying)
        RestoreWaterMark(host, devMode);
}

void RestoreDeviceOptions(const Host& host, View main, ConstView permitting)
{
    if (!host.Model().Get(model::bRestrictColor) || permitting.Get(settings::bColorPermitted))
        return;

    const ConstView capabilities = host.Capabilities();
    const u32 kind = capabilities.Get(caps::nDeviceOptionKind);
    main.Set(settings::nColorMode, settings::kMonochrome);
    main.Set(settings::bGrayscale, true);
    if (IsOneOf(kind, {2, 4, 5, 6}))
    {
        main.Set(settings::bBlackPhotos, false);
        main.Set(settings::bBlackGraphics, kind == 5);
        main.Set(settings::bBlackText, false);
    }
    else
        main.Set(settings::bTwoColor, false);

    if (main.Get(settings::bSaveTonerColor))
        TurnOffTonerSaving(main, capabilities);
}

} // namespace qv
