// The fixed settings of a restricted model.
#include "devmode/restricted.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"

#include <array>

namespace qv
{
namespace
{

constexpr u32 kDotsPerInch = 600;

// The fields without a name are the driver's: nothing else in the module looks at them.
constexpr FixedValue kFixedQuality[] = {
    {settings::bEdgeSmoothing, false}, {settings::nTonerLite, 0},     {settings::nResolution, kDotsPerInch},
    {Flag<u32>{528, Bit{0}}, false},   {settings::wResolutionIdx, 2},
};

constexpr FixedValue kFixedHalftone[] = {
    {settings::nHalftoneIdx, 3}, {Field<u32>{536}, kDotsPerInch}, {Field<u8>{548}, 0},
    {Field<u8>{549}, 0},         {settings::nTonerLiteCopy, 0},
};

constexpr FixedValue kNeutralColor[] = {
    {settings::iBrightness, 0},
    {settings::iContrast, 0},
    {Bits<u32>{552, Bit{0}, Bit{4}}, 0b00011},
    {Field<u32>{556}, 2},
    {Field<u32>{560}, 0},
    {settings::ColoAdjCustomID, 0},
    {Bits<u16>{616, Bit{4}, Bit{7}}, 3},
    // The red, green and blue primaries of sRGB as x and y in thousandths, and its gamma in tenths.
    {Field<u32>{620}, 640},
    {Field<u32>{624}, 330},
    {Field<u32>{628}, 300},
    {Field<u32>{632}, 600},
    {Field<u32>{636}, 150},
    {Field<u32>{640}, 60},
    {Field<u32>{644}, 22},
    {Bits<u16>{416, Bit{0}, Bit{2}}, 1},
    {Bits<u16>{424, Bit{0}, Bit{3}}, 1},
};
constexpr Field<std::array<float, 12>> kColorAdjustments{564};

constexpr FixedValue kFullToner[] = {
    {settings::bFullToner, true},        {settings::bSaveTonerText, false},
    {settings::bSaveTonerCustom, false}, {settings::bSaveTonerColor, false},
    {settings::bSaveTonerImages, false},
};

struct NamedQuality
{
    Field<i16> driverValue;
    i16 publicValue;
};

// Where a model gives two of them the same value, the first counts.
constexpr NamedQuality kNamedQualities[] = {
    {caps::nQualityDraft, DMRES_DRAFT},
    {caps::nQualityHigh, DMRES_HIGH},
    {caps::nQualityMedium, DMRES_MEDIUM},
    {caps::nQualityLow, DMRES_LOW},
};

// The halftone record of the model's type, else the first one.
ConstView HalftoneRecord(const Host& host)
{
    model::Type type = host.Model().Get(model::nType);
    if (type == model::Type::PclXlCompatible)
        type = model::Type::PclXl;

    for (const ConstView& record : host.Options(Feature::Halftone))
        if (record && record.Get(halftone::wModelType) == static_cast<u16>(type))
            return record;
    return host.Option(Feature::Halftone, 0);
}

// The halftone is fixed too, unless the model lets the user choose: then it has to be an available one.
void RestrictHalftone(const Host& host, View main)
{
    const ConstView capabilities = host.Capabilities();
    const ConstView record = HalftoneRecord(host);
    const bool rendersOnHost =
        capabilities.Get(caps::bHostRendering) || host.Model().Get(model::nType) == model::Type::Xps;
    if (!rendersOnHost || !capabilities.Get(caps::bHalftoneChoice) || record.Get(halftone::wSelectable) != 1)
    {
        SetAll(main, kFixedHalftone);
        return;
    }

    const auto isAvailable = [&](u32 index) {
        return index < std::size(halftone::wStates) &&
               record.Get(halftone::wStates[index]) == halftone::kAvailable;
    };
    for (u32 index = 0; index < std::size(halftone::wStates); ++index)
        if (!isAvailable(main.Get(settings::nHalftoneIdx)) && isAvailable(index))
            main.Set(settings::nHalftoneIdx, index);
}

// A watermark stays only beside a security package that is switched off.
void RestrictWatermark(const Host& host)
{
    const ConstView package = host.Block(PRIVATE_DATA_ID_SECURITYPKG);
    if (!package || package.Get(mark_block::bEnabled))
        host.Block(PRIVATE_DATA_ID_WATERMARK).Set(mark_block::bEnabled, 0);
}

void SetPublicQuality(View devMode, ConstView capabilities, u16 quality)
{
    if (!capabilities.Get(caps::bNamedQualities))
    {
        devMode.Set(dm::dmPrintQuality, kDotsPerInch);
        devMode.Set(dm::dmYResolution, kDotsPerInch);
        return;
    }
    for (const NamedQuality& named : kNamedQualities)
    {
        if (capabilities.Get(named.driverValue) == quality)
        {
            devMode.Set(dm::dmPrintQuality, named.publicValue);
            return;
        }
    }
}

// Only the later engines of one family take a secure job while they are restricted.
void RestrictSecureJob(View main, ConstView capabilities)
{
    const u16 generation = capabilities.Get(caps::wEngineGeneration);
    const bool takesSecureJobs =
        capabilities.Get(caps::nEngineFamily) == 2 && (generation == 39 || generation >= 42);
    if (capabilities.Get(caps::bStoredJobs) && !takesSecureJobs &&
        main.Get(settings::nStoredJobKind) == settings::kSecureJob)
    {
        main.Set(settings::nStoredJobKind, settings::kPlainJob);
        main.Set(settings::bStoreJob, false);
    }
}

} // namespace

void ForceRestrictedSettings(const Host& host)
{
    const View devMode = host.DevMode();
    const View main = host.Settings();
    const ConstView capabilities = host.Capabilities();

    RestrictWatermark(host);

    const u16 quality = capabilities.Get(caps::wRestrictedQuality);
    SetAll(main, kFixedQuality);
    main.Set(settings::wQuality, quality);
    SetPublicQuality(devMode, capabilities, quality);
    RestrictHalftone(host, main);

    SetAll(main, kNeutralColor);
    main.Set(kColorAdjustments, {});
    devMode.Set(dm::dmICMMethod, DMICMMETHOD_NONE);
    TurnOffTonerSaving(main, capabilities);

    RestrictSecureJob(main, capabilities);
}

void TurnOffTonerSaving(View main, ConstView capabilities)
{
    SetAll(main, kFullToner);
    if (IsOneOf(capabilities.Get(caps::nDeviceOptionKind), {4, 5, 6}) &&
        IsOneOf(main.Get(settings::wColorRepro), {21, 100}))
        main.Set(settings::wColorRepro, 0);
}

} // namespace qv
