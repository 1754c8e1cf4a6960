// Which fields survive an apply or a reset, and when.
#include "devmode/kept_settings.h"

#include "devmode/restricted.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"

#include <array>
#include <variant>

namespace qv
{
namespace
{

using KeptField = std::variant<Scalar, Range, Text<char, 40>, Text<char, 80>, Text<char, 260>,
                               Text<wchar_t, 40>, Text<wchar_t, 322>>;

// Fields of the main block. Those without a name are the driver's, and are only carried.

constexpr KeptField kBooklet[] = {
    Bits<u16>{64, Bit{0}, Bit{3}},
    settings::nBookletDuplex,
    Field<u16>{1002},
};

constexpr KeptField kBinding[] = {
    Bits<u16>{68, Bit{0}, Bit{11}},
    Field<u32>{72},
};

// What a booklet rules out, beside a poster.
constexpr KeptField kBookletConflicts[] = {
    settings::bSkipBlankPages,
    Flag<u32>{16, Bit{15}},
    Flag<u32>{16, Bit{28}},
};

constexpr KeptField kTonerLite[] = {
    settings::nTonerLite,
    settings::nTonerLiteCopy,
};

// How the pages are arranged on a sheet. Their number has a rule of its own.
constexpr KeptField kSheetLayout[] = {
    Field<u16>{502},
    Bits<u32>{504, Bit{0}, Bit{3}},
    Field<u16>{508},
    settings::bSkipBlankPages,
};

constexpr KeptField kScaling[] = {
    Range{512, 3 * sizeof(float)}, // sPageXForm
    settings::wScaleSizeIdx,       Field<u32>{380}, Field<u16>{384}, settings::wZoomPercent,
};

constexpr KeptField kExtraSheets[] = {
    // Covers.
    Bits<u32>{116, Bit{0}, Bit{3}},
    settings::wCoverSourceFlags,
    settings::wBackCoverSourceFlags,
    Bits<u32>{124, Bit{0}, Bit{6}},
    // Inserts.
    Bits<u32>{128, Bit{0}, Bit{2}},
    settings::insertPages,
    Field<u16>{144},
    Field<u16>{146},
    // Interleaves.
    Bits<u32>{148, Bit{0}, Bit{1}},
    Field<u16>{152},
    Field<u16>{154},
};

constexpr KeptField kStoredJob[] = {
    Flag<u32>{156, Bit{0}}, Text<char, 80>{160},     settings::nStoredJobKind,
    settings::bStoreJob,    Flag<u32>{240, Bit{22}}, Bits<u32>{252, Bit{0}, Bit{30}},
    Flag<u32>{268, Bit{0}}, Flag<u16>{848, Bit{1}},  Flag<u16>{898, Bit{0}},
    Field<u8>{938},
};

// Kept with model::bKeepExtendedSettings.
constexpr KeptField kExtendedSettings[] = {
    Text<wchar_t, 322>{1040}, Range{1684, 130}, Bits<u32>{1816, Bit{0}, Bit{8}},
    Field<u16>{1820},         Field<u8>{1822},  Field<u16>{1824},
    Field<u32>{1828},
};

// Kept on every model.
constexpr KeptField kUserSettings[] = {
    Range{1836, 7},
    Field<u16>{1844},
    Field<u8>{1846},
    Field<u16>{1848},
};

// Fields of the other blocks.

constexpr KeptField kWatermark[] = {
    Field<u32>{16},
    mark_block::bEnabled,
    mark_block::szName,
    Text<char, 40>{104},
    Range{144, 2 * sizeof(u32)},
    mark_block::nPosition,
    Text<wchar_t, 40>{156},
    Text<char, 40>{236},
    Range{276, 2 * sizeof(u32)},
    Range{284, 6 * sizeof(u16)},
    Range{296, 2},
};

constexpr KeptField kPoster[] = {
    Range{16, 4 * sizeof(u32)},
    Range{32, 2 * sizeof(u16)},
    Text<char, 260>{36},
    Range{296, 2 * sizeof(u32)},
};

constexpr KeptField kSecurityPackage[] = {
    Field<u32>{16},      mark_block::bEnabled,        mark_block::szName,
    Text<char, 80>{104}, Range{184, 5 * sizeof(u32)},
};

// Where the layouts before settings::kLayoutWithInsertArray have the numbers of the inserts' pages.
constexpr Bits<u32> kPackedInsertPages[] = {
    {128, Bit{3}, Bit{11}},  {128, Bit{12}, Bit{20}}, {128, Bit{21}, Bit{29}}, {132, Bit{0}, Bit{8}},
    {132, Bit{9}, Bit{17}},  {132, Bit{18}, Bit{26}}, {136, Bit{0}, Bit{8}},   {136, Bit{9}, Bit{17}},
    {136, Bit{18}, Bit{26}}, {140, Bit{0}, Bit{8}},
};

void Keep(std::span<const KeptField> fields, ConstView before, View after)
{
    for (const KeptField& field : fields)
        std::visit([&](auto position) { after.Take(position, before); }, field);
}

void KeepColorConfirmed(ConstView before, View after)
{
    after.Set(settings::bColorConfirmed, before.Get(settings::bColorConfirmed) != 0);
}

void KeepUserSettings(const Host& host, ConstView before, View after)
{
    if (host.Model().Get(model::bKeepExtendedSettings))
        Keep(kExtendedSettings, before, after);
    Keep(kUserSettings, before, after);
}

// The packed numbers and the layout version stay, so the block still reads as before to an older driver.
void MigrateLayout(View main)
{
    if (main.Get(block::wLayoutVersion) >= settings::kLayoutWithInsertArray)
        return;

    std::array<u16, settings::insertPages.size / sizeof(u16)> pages{};
    for (std::size_t index = 0; index < std::size(kPackedInsertPages); ++index)
        pages[index] = main.Get(kPackedInsertPages[index]);
    main.Sub(settings::insertPages).Fill(BytesOf(pages));
}

// Whether direct printing is only for a user who may change the printer's settings.
bool GuardsDirectPrint(ConstView modelInfo)
{
    using enum model::Type;

    const model::Type type = modelInfo.Get(model::nType);
    return IsOneOf(type, {PclXl, PclXlCompatible, Pcl5e, Pcl5c, Pdf}) ||
           (type == PostScript && !modelInfo.Get(model::bPdfPassThrough));
}

} // namespace

KeptSettings::KeptSettings(const Host& host)
    : m_host(host), m_watermark(host.Block(PRIVATE_DATA_ID_WATERMARK).ToBytes()),
      m_poster(host.Block(PRIVATE_DATA_ID_POSTER).ToBytes()),
      m_securityPackage(host.Block(PRIVATE_DATA_ID_SECURITYPKG).ToBytes())
{
    const View main = host.Settings();
    MigrateLayout(main);
    m_main = main.ToBytes();
}

void KeptSettings::AfterDevMode() const
{
    MigrateLayout(m_host.Settings());
}

bool KeptSettings::KeepSecurityPackage() const
{
    const ConstView modelInfo = m_host.Model();
    const bool lockedToSecureJob = modelInfo.Get(model::bLockStoredJobs) &&
                                   ConstView(m_main).Get(settings::nStoredJobKind) == settings::kSecureJob;
    if (m_securityPackage.empty() || !(modelInfo.Get(model::bRestricted) || lockedToSecureJob))
        return false;

    Keep(kSecurityPackage, m_securityPackage, m_host.Block(PRIVATE_DATA_ID_SECURITYPKG));
    return true;
}

void KeptSettings::WriteBack() const
{
    if (m_host.Model().Get(model::bLockWatermark))
        Keep(kWatermark, m_watermark, m_host.Block(PRIVATE_DATA_ID_WATERMARK));
    KeepUserSettings(m_host, m_main, m_host.Settings());

    // The host hears of these first. The locked settings follow, so that they have the last word.
    m_host.Driver().UpdateDevMode(m_host.Driver().GetDevMode());
    const View main = m_host.Settings();
    const ConstView modelInfo = m_host.Model();

    WriteBackColor(main);
    if (modelInfo.Get(model::bLockDuplex) || main.Get(settings::bKeepBooklet))
        WriteBackDuplex(main);
    if (modelInfo.Get(model::bLockTonerLite))
        Keep(kTonerLite, m_main, main);
    if (modelInfo.Get(model::bLockPagesPerSheet))
        WriteBackPagesPerSheet(main);
    if (modelInfo.Get(model::bLockStoredJobs))
        Keep(kStoredJob, m_main, main);

    if (modelInfo.Get(model::bRestricted))
        ForceRestrictedSettings(m_host);
    if (GuardsDirectPrint(modelInfo) && !m_host.Driver().CanChangeSettings())
        main.Set(settings::bDirectPrint, false);
}

void KeptSettings::WriteBackColor(View main) const
{
    if (m_host.Model().Get(model::bRestrictColor))
        main.Take(settings::nColorMode, m_main);
    if (main.Get(settings::nColorMode) == settings::kAutoColor &&
        !m_host.Capabilities().Get(caps::bAutoColor))
        main.Set(settings::nColorMode, settings::kFullColor);

    main.Take(settings::bColorPermitted, m_main);
    KeepColorConfirmed(m_main, main);
}

void KeptSettings::WriteBackDuplex(View main) const
{
    Keep(kBooklet, m_main, main);
    if (main.Get(settings::bBooklet))
    {
        WriteBackPoster();
        Keep(kBookletConflicts, m_main, main);
    }
    else
        Keep(kBinding, m_main, main);
}

void KeptSettings::WriteBackPagesPerSheet(View main) const
{
    // The lock is on whether pages are combined at all. Where they are, the profile may choose how many.
    const bool combined = ConstView(m_main).Get(settings::wNumPage) != 1;
    if (!combined || main.Get(settings::wNumPage) == 1)
        main.Take(settings::wNumPage, m_main);
    Keep(kSheetLayout, m_main, main);

    // The profile must not bring along what combined pages rule out.
    if (combined)
    {
        Keep(kScaling, m_main, main);
        WriteBackPoster();
        Keep(kExtraSheets, m_main, main);
    }
}

void KeptSettings::WriteBackPoster() const
{
    Keep(kPoster, m_poster, m_host.Block(PRIVATE_DATA_ID_POSTER));
}

void ResetKeepingSettings(const Host& host)
{
    CApiDriverUIManager& driver = host.Driver();
    const auto currentSettings = [&] { return ViewOf(driver.GetDevModeSettings(driver.GetDevMode())); };

    const Bytes before = currentSettings().ToBytes();
    driver.ResetDevMode(1);

    const View after = currentSettings();
    KeepUserSettings(host, before, after);
    KeepColorConfirmed(before, after);
    driver.UpdateDevMode(driver.GetDevMode());
}

} // namespace qv
