// The catalogue of differences. The table at the end is the order of the rows.
#include "summary/differences.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "summary/color_rows.h"
#include "summary/entry.h"

#include <variant>

namespace qv::summary
{
namespace
{

using namespace settings;
using enum Style;

// Each call of AddDifferences builds one Comparison and runs the elements of kCatalogue on it from
// top to bottom, so table order is row order. An element is either an Entry, which turns one field
// into a row by itself, or a function for a setting that needs a lookup, a conversion or several
// fields. Both write to the same listing. The order also carries data: an element may leave a flag
// in the Comparison that elements further down read, so those cannot move above it.
constexpr u32 kManualDuplex = 257;      // the driver's own value of dmDuplex
constexpr u32 kLosslessCompression = 1; // of nImageCompression

// The words for the values.

constexpr Word kInUse[] = {{0, text::None}, {kAnyOther, text::InUse}};
// Here, as in the other lists, the first match wins, so the word for kAnyOther has to stand last.
// DMORIENT_PORTRAIT finds its own word, and whatever else is stored reads as landscape.
constexpr Word kOrientations[] = {{DMORIENT_PORTRAIT, text::Portrait}, {kAnyOther, text::Landscape}};
constexpr Word kBindingEdges[] = {{1, text::BindingTop}, {kAnyOther, text::BindingLeft}};
constexpr Word kDuplexModes[] = {
    {DMDUP_SIMPLEX, text::OneSided},
    {DMDUP_VERTICAL, text::FlipOnLongEdge},
    {DMDUP_HORIZONTAL, text::FlipOnShortEdge},
    {kManualDuplex, text::ManualDuplex},
};
// These words apply when the model reports a nonzero wTonerLiteLevels; otherwise kTonerLiteGrades
// does. The same number means different things in the two: 2 is TonerLiteLow here and
// TonerLiteStrong there.
constexpr Word kTonerLiteLevels[] = {
    {0, text::TonerLiteNone}, {1, text::TonerLiteLowest},
    {2, text::TonerLiteLow},  {3, {text::Medium, text::TonerLiteMediumJapanese}},
    {4, text::TonerLiteHigh}, {5, text::TonerLiteHighest},
};
constexpr Word kTonerLiteGrades[] = {
    {1, text::On},
    {2, text::TonerLiteStrong},
    {3, text::TonerLiteStrongest},
    {kAnyOther, text::Off},
};
constexpr Word kDataFormats[] = {{0, text::DataAscii}, {1, text::DataBinary}};
// The entry for this list is an Always one, so a value of 1 has a row whatever the default holds,
// and a value without a word, such as 0, has none.
constexpr Word kProofPrint[] = {{1, text::ProofPrintFirstCopy}};
// The list has no kAnyOther on purpose of the lookup in AddStoredJobRow: a kind without a word,
// such as 4, yields no row at all.
constexpr Word kStoredJobKinds[] = {
    {0, {text::StoreJob, text::StoreJobJapanese}},
    {1, text::PrintAndStoreJob},
    {2, text::HoldJob},
    {3, text::PersonalJob},
    {5, text::MailboxJob},
    {6, text::SharedFolderJob},
    {7, text::ScheduledJob},
    {8, text::FormJob},
    {9, text::ArchiveJob},
    {kSecureJob, text::SecureJob},
};
constexpr Word kCompressions[] = {
    {kLosslessCompression, text::CompressionLossless},
    {2, text::CompressionBalanced},
    {3, text::CompressionSmallest},
};
constexpr Word kGraphicsModes[] = {{0, text::GraphicsPrecise}, {kAnyOther, text::GraphicsFast}};
constexpr Word kInks[] = {{1, text::InkCoated}, {2, text::InkUncoated}, {3, text::PrinterDecides}};
constexpr Word kSharpnesses[] = {
    {0, text::SharpnessSoftest}, {1, text::SharpnessSoft},     {2, text::Medium},
    {3, text::SharpnessSharp},   {4, text::SharpnessSharpest},
};
constexpr Word kScreens[] = {{1, text::ScreenDots}, {2, text::ScreenLines}, {3, text::ScreenDiffusion}};
constexpr Word kTrappings[] = {{1, text::TrappingLight}, {2, text::TrappingNormal}, {3, text::TrappingHeavy}};

// The conditions.

bool IsPostScript(const Comparison& c)
{
    return c.modelInfo.Get(model::nType) == model::Type::PostScript;
}

bool IsNotXps(const Comparison& c)
{
    return c.modelInfo.Get(model::nType) != model::Type::Xps;
}

bool SmoothsEdges(const Comparison& c)
{
    return IsNotXps(c) && !c.capabilities.Get(caps::bHostRendering);
}

bool HasExtraSheets(const Comparison& c)
{
    return IsNotXps(c) && !c.capabilities.Get(caps::bNoExtraSheets);
}

// Used with VisibleIf, not If: on a device with a fixed format a difference gets no row but still
// counts as a change.
bool OffersDataFormats(const Comparison& c)
{
    return !c.device.Get(device::bFixedDataFormat);
}

// Both sides have to agree: the system that the driver reports must not be the one without direct
// printing, and the model must have the capability.
bool OffersDirectPrint(const Comparison& c)
{
    return c.host.Driver().GetSystemKind() != CApiDriverUIManager::kNoDirectPrintSystem &&
           c.capabilities.Get(caps::bDirectPrint);
}

// A binding margin takes the place of the image shift.
bool ShiftsImage(const Comparison& c)
{
    return !c.Get(bBindingMargin);
}

// Meaningful only after AddOutputBinRow has run, since the flag is false until then. It also stays
// false when the bin equals the default, and the finishing entries then apply as usual.
bool HasFinishing(const Comparison& c)
{
    return !c.binIsUnlisted;
}

// The irregular entries; those about color are in color_rows.cpp.

// The first option with that value, or the empty view.
ConstView FindOption(const Host& host, Feature feature, u32 value)
{
    // The list of options can hold empty views, so each candidate is tested before its value is
    // read.
    for (const ConstView candidate : host.Options(feature))
        if (candidate && candidate.Get(option::wValue) == value)
            return candidate;
    return {};
}

// The public part stores the value of a source, not its position, so the name has to be searched
// for among the options. A value that no option carries still gets a row, with the text for
// NotOffered.
void AddPaperSourceRow(Comparison& c)
{
    if (!c.PublicDiffers(dm::dmDefaultSource))
        return;
    const ConstView source =
        FindOption(c.host, Feature::PaperSource, c.listed.devMode.Get(dm::dmDefaultSource));
    c.listing.AddChange(c.listing.Text(text::PaperSource),
                        source ? c.listing.NameOf(source) : c.listing.Text(text::NotOffered));
}

// The user may have renamed a media type.
std::wstring MediaTypeName(const Host& host, ConstView mediaType)
{
    // The buffer starts out zeroed, so it reads as an empty name if nothing is written to it.
    wchar_t name[Host::kTextCapacity]{};
    host.Driver().LoadOptionString(mediaType.Get(option::wNameId), name, Host::kTextCapacity);
    return std::wstring(TextOf(name));
}

void AddMediaTypeRow(Comparison& c)
{
    if (!c.PublicDiffers(dm::dmMediaType))
        return;
    const ConstView type = FindOption(c.host, Feature::MediaType, c.listed.devMode.Get(dm::dmMediaType));
    c.listing.AddChange(c.listing.Label(text::MediaType, Turned),
                        type ? MediaTypeName(c.host, type) : c.listing.Text(text::NotOffered));
}

// Only the switch is compared with the default; the edge merely words the value. With the margin
// on, edge 1 reads as top and another value as left; with it off, the edge is not read.
void AddBindingMarginRow(Comparison& c)
{
    if (c.Differs(bBindingMargin))
        c.listing.AddChange(c.listing.Label(text::BindingMargin, Turned),
                            c.Get(bBindingMargin) ? c.listing.WordFor(kBindingEdges, c.Get(nBindingEdge))
                                                  : c.listing.Text(text::Off));
}

// The stored shift is in inches. The amount added for the unprintable edge depends on the unit
// shown: a shift of 0.5 becomes 0.70 in, or 0.5 * 25.4 + 5.0 = 17.7 mm. A stored 0 thus reads as
// 0.20 in or 5.0 mm.
void AddShiftRow(Comparison& c, Field<double> shift, const wchar_t* axis)
{
    const double inches = c.listed.main.Get(shift);
    // The exact comparison of doubles works because both are stored values, with no arithmetic
    // done on either. A shift that a binding margin overrides is neither listed nor counted as a
    // change.
    if (inches == c.factory.main.Get(shift) || !ShiftsImage(c))
        return;
    // The shift is stored from the edge of the printable area, and shown from the edge of the paper.
    const std::wstring value = c.modelInfo.Get(model::wUnit) == 0
                                   ? Format(L"%.2f in", static_cast<float>(inches + 0.2))
                                   : Format(L"%.1f mm", static_cast<float>(inches * 25.4 + 5.0));
    c.listing.AddChange(c.listing.AppendColon(c.listing.Text(text::Shift) + L' ' + axis), value);
}

void AddShiftRows(Comparison& c)
{
    AddShiftRow(c, fShiftX, L"X");
    AddShiftRow(c, fShiftY, L"Y");
}

void AddTonerLiteRow(Comparison& c)
{
    if (!c.Differs(nTonerLite))
        return;
    const u32 level = c.Get(nTonerLite);
    // The capability picks the list. Only the first list can come back without a word, because the
    // second ends with kAnyOther; a level of 6 on a model with levels is therefore shown as the
    // plain number 6.
    const std::optional<TextId> word = c.capabilities.Get(caps::wTonerLiteLevels) != 0
                                           ? FindWord(kTonerLiteLevels, level)
                                           : FindWord(kTonerLiteGrades, level);
    c.listing.AddChange(c.listing.Label(text::TonerLite, LocalColon),
                        word ? c.listing.StripMnemonic(c.listing.Text(*word)) : Format(L"%d", level));
}

// The bin of a main block in its stored form, whichever form the block holds. A position that has no bin
// gives 0, which equals no id: two such positions are the same missing bin.
u32 StoredBinId(const Host& host, ConstView main)
{
    // The field has two forms: below kStoredIdBase it is a position in the model's list of bins,
    // and from there on it is kStoredIdBase plus the bin's id. Positions are translated into the
    // second form. If the option at position 2 has the value 7, both 2 and kStoredIdBase + 7 give
    // kStoredIdBase + 7.
    const u16 bin = main.Get(wOutputBinIdx);
    if (bin >= kStoredIdBase)
        return bin;
    const ConstView listed = host.Option(Feature::OutputBin, bin);
    return listed ? kStoredIdBase + listed.Get(option::wValue) : 0;
}

// The option that names the bin; the empty view when the model lacks it.
ConstView FindOutputBin(const Host& host, u16 bin)
{
    if (bin < kStoredIdBase)
        return host.Option(Feature::OutputBin, bin);
    // An id has to be turned back into an option. It must occur among the model's options first;
    // an id that does not is reported as lacking before the host is asked for a position.
    const u32 id = bin - kStoredIdBase;
    const ConstView found = FindOption(host, Feature::OutputBin, id);
    if (!found)
        return {};
    // The position that the host gives for the id takes precedence over the first option with that
    // value. The first match remains the answer when there is no position, or when the position
    // leads to an empty view.
    const std::optional<u32> position = host.OutputBinPosition(id);
    const ConstView preferred = position ? host.Option(Feature::OutputBin, *position) : ConstView();
    return preferred ? preferred : found;
}

void AddOutputBinRow(Comparison& c)
{
    // Comparing the raw fields would report a change when the two blocks hold the same bin in
    // different forms, so both go through StoredBinId.
    if (StoredBinId(c.host, c.listed.main) == StoredBinId(c.host, c.factory.main))
        return;
    const ConstView bin = FindOutputBin(c.host, c.listed.main.Get(wOutputBinIdx));
    // HasFinishing reads this for the entries on stacking, folding, trimming, stapling and
    // punching further down. When the model lacks the bin, those entries are passed over, and this
    // row alone tells of the change.
    c.binIsUnlisted = !bin;
    c.listing.AddChange(c.listing.Label(text::OutputBin, Turned),
                        bin ? c.listing.NameOf(bin) : c.listing.Text(text::NotOffered));
}

// The kind of job is the row's name.
void AddStoredJobRow(Comparison& c)
{
    // The factory default plays no part here: the row appears whenever storing is on and the kind
    // has a word, and it counts as a change.
    const std::optional<TextId> kind = FindWord(kStoredJobKinds, c.Get(nStoredJobKind));
    if (c.Get(bStoreJob) && kind)
        c.listing.AddChange(c.listing.Label(*kind, Colon), c.listing.Text(text::On));
}

void AddCompressionRow(Comparison& c)
{
    // There is no comparison with the default here either. The values 1, 2 and 3 get a row and
    // count as a change; another value, such as 0, ends the function without one.
    const std::optional<TextId> word = FindWord(kCompressions, c.Get(nImageCompression));
    if (!word)
        return;
    std::wstring value = c.listing.Text(*word);
    // The host has a form of its own for this one text in a wide row.
    if (c.Get(nImageCompression) == kLosslessCompression && !c.listing.Mode().narrow)
    {
        wchar_t reworded[1024]{};
        c.host.Driver().ToWideText(reworded, value.c_str());
        value = TextOf(reworded);
    }
    c.listing.AddChange(c.listing.Text(text::ImageCompression), value);
}

// Two orders must survive any rearrangement. AddColorModeRow comes before AddTonerSavingRow and
// AddColorAdjustmentRow, which read printsInColor, and AddOutputBinRow comes before the entries
// with HasFinishing, which read binIsUnlisted. ShiftsImage reads the settings themselves and does
// not depend on the position of AddBindingMarginRow. As the listing refuses rows beyond its limit,
// the entries at the end are the first to lose theirs.
constexpr std::variant<Entry, void (*)(Comparison&)> kCatalogue[] = {
    AddPaperSourceRow,
    AddMediaTypeRow,
    Choice(dm::dmOrientation, text::Orientation, Turned, kOrientations).Public(),
    Switch(bRotate180, text::Rotate180, TurnedLocalColon),
    Number(wNumPage, text::PagesPerSheet, Turned, L"%i"),
    Number(wZoomPercent, text::Zoom, Turned, L"%d%%"),
    Switch(bBooklet, text::Booklet, ForcedColonBehind),
    Switch(bBookletRightBinding, text::BookletRightBinding, Plain),
    AddBindingMarginRow,
    WhenSet(bFitToPaper, text::FitToPaper, BareColon),
    AddShiftRows,
    Switch(bShiftBackSide, text::ShiftBackSide, LocalColon).If(ShiftsImage),
    AddTonerLiteRow,
    Switch(bEdgeSmoothing, text::EdgeSmoothing, LocalColon).If(SmoothsEdges),
    AddColorReproRow,
    AddToneRows,
    Choice(dm::dmDuplex, text::Duplex, Plain, kDuplexModes).Public(),
    Choice(nDataFormat, text::DataFormat, ColonBehind, kDataFormats)
        .If(IsPostScript)
        .VisibleIf(OffersDataFormats),
    Switch(bMirror, text::Mirror, Colon),
    Switch(bTextAsBlack, text::TextAsBlack, Colon),
    Switch(bManualColor, text::ManualColor, Colon).VisibleIf(HidesTone),
    Switch(bThinLines, text::ThinLines, Colon),
    Switch(bFinePatterns, text::FinePatterns, Plain),
    Switch(bNegative, text::Negative, Colon),
    AddColorModeRow,
    AddTonerSavingRow,
    AddColorAdjustmentRow,
    Number(dm::dmCopies, text::Copies, Plain, L"%-i").Public(),
    Choice(bQuietMode, text::QuietMode, ForcedColonBehind, kInUse).If(IsNotXps),
    AddOutputBinRow,
    Switch(bCoverPage, text::CoverPage, SpacedColon).Or(bCoverMode).If(HasExtraSheets),
    Switch(bInsertPage, text::InsertPage, SpacedColon).Or(bInsertMode).If(HasExtraSheets),
    Switch(bChapterPages, text::ChapterPages, SpacedColon).If(HasExtraSheets),
    Switch(bInterleafPage, text::InterleafPage, SpacedColon).Or(bInterleafMode).If(HasExtraSheets),
    Choice(bDirectPrint, text::DirectPrint, Colon, kInUse).If(OffersDirectPrint),
    Switch(bSkipBlankPages, text::SkipBlankPages, Colon),
    Switch(bReverseOrder, text::ReverseOrder, Colon),
    Switch(bOffsetStacking, text::OffsetStacking, Colon).If(HasFinishing),
    Switch(bFold, text::Fold, Colon).If(HasFinishing),
    Always(bProofPrint, text::ProofPrint, Plain, kProofPrint),
    WhenSet(bRotateSets, text::RotateSets, BareColon),
    WhenSet(bSeparateJobs, text::SeparateJobs, BareColon),
    Switch(bTrim, text::Trim, Colon).If(HasFinishing),
    Switch(bStaple, {text::Staple, text::StapleJapanese}, Colon).If(HasFinishing),
    Switch(bPunch, text::Punch, Colon).If(HasFinishing),
    AddStoredJobRow,
    AddCompressionRow,
    Choice(bFastGraphics, text::Graphics, Colon, kGraphicsModes).If(IsNotXps),
    Always(nInkSimulation, text::InkSimulation, Plain, kInks).If(SimulatesInk),
    KnownChoice(wSharpness, text::Sharpness, Plain, kSharpnesses),
    WhenSet(bBarcodeMode, text::BarcodeMode, Colon),
    WhenSet(bBlackText, text::BlackText, Colon),
    WhenSet(bBlackGraphics, text::BlackGraphics, Colon),
    WhenSet(bBlackPhotos, text::BlackPhotos, Colon),
    WhenSet(bGlossMode, text::GlossMode, Colon),
    Always(nScreenPattern, text::ScreenPattern, Plain, kScreens),
    WhenSet(bHalfSpeed, text::HalfSpeed, Colon),
    Always(nTrapping, text::Trapping, Plain, kTrappings),
    WhenSet(wColorTable, text::ColorTable, ForcedColonExceptFarsi).If(UsesColorTable),
    WhenSet(bOverprint, text::Overprint, ForcedColon).Worded(kInUse),
};

} // namespace

void AddDifferences(const Host& host, Listing& listing, Settings listed, Settings factory,
                    std::optional<u32> colorDataOwner)
{
    // The remaining members take their default initializers: the three views come from the host,
    // and both flags start as false. A fresh Comparison for each call keeps the findings of one
    // device mode out of the next.
    Comparison comparison{host, listing, listed, factory, colorDataOwner};
    // An Entry has a call operator with the same parameter as the functions, so one lambda serves
    // both alternatives of the variant.
    for (const auto& entry : kCatalogue)
        std::visit([&](const auto& addRows) { addRows(comparison); }, entry);
}

} // namespace qv::summary
