// The summary's outline: the comment, the settings that are always shown, and then the changes.
#include "summary/catalogue.h"

#include "devmode/restore.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "host/summary_text_ids.h"
#include "host/value_names.h"
#include "summary/differences.h"
#include "summary/sizes.h"
#include "summary/stored_devmode.h"
#include "support/debug_log.h"

#include <array>

namespace qv::summary
{
namespace
{

constexpr Word kResolutions[] = {
    {0, text::ResolutionBest}, {1, text::ResolutionHigh},  {2, text::ResolutionNormal},
    {3, text::ResolutionLow},  {4, text::ResolutionDraft},
};

// Wide rows are there for the custom media names. The host's record is told when there are none.
void SettleWideRows(const Host& host)
{
    if (!host.Model().Get(model::bWideRows))
        return;
    std::array<u8, 1024> names{};
    u32 size = names.size();
    // Only the success and the size of the read matter; the names themselves are dropped. The flag
    // is cleared in the host's own record, so whoever reads it after this call sees no wide rows.
    if (!host.Driver().ReadPrinterData(value::kCustomMediaName, names.data(), &size) || size == 0)
        host.Model().Set(model::bWideRows, 0);
}

// The profile's device mode, fitted to this model; no bytes when it is missing or damaged.
Bytes ReadProfile(const Host& host, HVPROFQVP& store, const Subject& subject)
{
    Bytes devMode = GetProfileDevModeFromRegW(host, store, subject.profileName, subject.profileNumber);
    if (devMode.empty())
        return {};
    // Both tests come before RestoreDevMode(), so that it does not get to work on data of another
    // size or with damage. The empty result makes Summarize() leave out the settings and keep the
    // headings.
    if (dm::ClaimedSize(devMode) != dm::kUsualSize || !IsSoundDevMode(devMode))
    {
        DebugLog("CDisplayProfile::UpdateListView() - incorrect DEVMODE retrieved from profile reg!\n");
        return {};
    }
    RestoreDevMode(host, store, devMode, subject.profileNumber, RestoreFor::Summary);
    return devMode;
}

// The heading is added before the text is reduced to one line. A comment made of nothing but line
// breaks therefore still gets its heading and the blank row, but no row of text.
void AddComment(Listing& listing, std::string_view comment)
{
    if (comment.empty())
        return;
    listing.AddRow(listing.Heading(text::HeaderCommentLabel));
    if (const std::wstring line = RemoveLineBreaks(listing.Mode().ToWide(comment)); !line.empty())
        listing.AddRow(line);
    listing.AddRow();
}

// Tries three sources in turn. Selector 0 reads as fine where the host's first resolution is of
// kind 1, and otherwise comes from the table like 1 to 4. A selector of 7 is not in the table, so
// with a stored resolution of 600 the text is "600 dpi".
std::wstring ResolutionText(const Host& host, const Listing& listing, ConstView main)
{
    const u16 selector = main.Get(settings::wResolutionIdx);
    if (selector == 0 && host.Capabilities().Get(caps::wFirstResolutionKind) == 1)
        return listing.Text(text::ResolutionFine);
    if (const std::optional<TextId> word = FindWord(kResolutions, selector))
        return listing.Text(*word);
    return Format(L"%-i dpi", main.Get(settings::nResolution));
}

// A feature that is switched on has its row whatever the factory default holds.
void AddFeatureRow(const Host& host, Listing& listing, ConstView feature)
{
    const auto add = [&](TextId name, std::wstring value) {
        listing.AddRow(listing.Label(name, Style::LocalColon), std::move(value));
    };
    // The row's value is the name stored in the block, and a block that is switched off adds
    // nothing.
    const auto addMark = [&](TextId name) {
        if (feature.Get(mark_block::bEnabled))
            add(name, feature.Get(mark_block::szName));
    };

    const u16 moduleId = feature.Get(block::wModuleId);
    if (const char* name = BlockName(moduleId))
        DebugLog("Found - %s\n", name);
    switch (moduleId)
    {
    case PRIVATE_DATA_ID_PROLOGEPILOG:
        if (feature.Get(prolog_block::bEnabled))
            add(text::PrologEpilog, listing.Text(text::On));
        break;
    case PRIVATE_DATA_ID_WATERMARK:
        addMark({text::Watermark, text::WatermarkJapanese});
        break;
    case PRIVATE_DATA_ID_SECURITYWMARK:
        addMark({text::SecurityWatermark, text::SecurityWatermarkJapanese});
        break;
    case PRIVATE_DATA_ID_SECURITYPKG:
        addMark({text::SecurityPackage, text::SecurityPackageJapanese});
        break;
    case PRIVATE_DATA_ID_POSTER:
        // A poster of one column and one row is an ordinary page and gets no row. 2 by 1 does.
        if (feature.Get(poster_block::wColumns) != 1 || feature.Get(poster_block::wRows) != 1)
            add({text::Poster, text::PosterJapanese}, PosterSizeText(host, listing, feature));
        break;
    default:
        break;
    }
}

// Fills two sections: first the rows that are there in any case, then the changes under a heading
// of their own. `listed` is what the summary describes, and `factory` is only what it is measured
// against.
void AddSettings(const Host& host, Listing& listing, const Subject& subject, Settings listed,
                 Settings factory)
{
    // Made once and used twice, for the paper size in the first section and for the print size
    // among the changes.
    const PageSizes sizes(host, listed);
    sizes.AddPaperSizeRow(listing);
    listing.AddRow(listing.Label(text::Resolution, Style::LocalColon),
                   ResolutionText(host, listing, listed.main));
    for (const ConstView feature : BlocksBehindMain(listed.devMode))
        AddFeatureRow(host, listing, feature);

    listing.AddRow();
    listing.AddRow(listing.Heading(text::ChangesHeading));
    sizes.AddPrintSizeRow(listing);
    // What counts is that there is a comment, not that it has text. An empty one gets no rows from
    // AddComment() but still hands on the profile's number here.
    AddDifferences(host, listing, listed, factory,
                   subject.comment ? std::optional(subject.profileNumber) : std::nullopt);
    // Has to come last, when everything under the heading has had its turn to report a change.
    if (!listing.HasChanges())
        listing.AddRow(listing.Text(text::NoChanges));
}

} // namespace

// The subject is taken by value because its number may be filled in below. The comment and the
// settings heading are added before any device mode is read, so they are there even when reading
// fails.
Summary Summarize(const Host& host, Subject subject)
{
    if (IsDebugLogOn())
        DebugLog("*** tszPrinterName = %s\n", host.Printer().narrow.c_str());
    // A store of this listing's own follows the user's switch between shared and per-user profiles.
    HVPROFQVP store(host);
    const Bytes& factoryDefault = store.GetFactoryDefaultDevMode();
    // The number has to be settled before ReadProfile() and AddSettings(), which both pass it on.
    if (subject.profileNumber == HVPROFQVP::kByName)
        subject.profileNumber = store.GetProfileNumber(subject.profileName);

    SettleWideRows(host);
    Listing listing(host);
    AddComment(listing, subject.comment.value_or(""));
    listing.AddRow(listing.Heading(text::SettingsHeading));

    // An empty profile name means the host's current device mode, which is taken as it is. Only a
    // stored profile goes through the tests and the fitting of ReadProfile().
    const Bytes devMode =
        subject.profileName.empty() ? host.DevMode().ToBytes() : ReadProfile(host, store, subject);
    // Without a factory default the device mode is compared with itself.
    if (const Settings listed(devMode); listed.main)
        AddSettings(host, listing, subject, listed,
                    IsSoundDevMode(factoryDefault) ? Settings(factoryDefault) : listed);
    return {listing.TakeRows(), listing.Mode()};
}

} // namespace qv::summary
