// The summary's outline, its sizes, its texts, and what it makes of a stored device mode.
#include "harness/lock_waits.h"
#include "summary/summary_test.h"

#include "store/store_lock.h"

namespace qv::test
{
namespace
{

using testing::Contains;
using testing::IsEmpty;

// What remains of the list when the device mode to be shown cannot be read: the first heading,
// without even the heading of the changes.
const Rows kHeadingsOnly{"[<8581>]"};

class Catalogue : public SummaryTest
{
public:
    // Looks at the rows between the heading of the settings and the empty row behind them.
    void ExpectSettings(const std::vector<Case>& cases, std::size_t skipped)
    {
        for (const Case& each : cases)
        {
            Arrange(each.changes);
            const Rows rows = List();
            // The first row is the heading, and skipped leaves out rows that the caller does not
            // examine, such as the 2 for paper and resolution. This relies on a list without a
            // comment, because a comment would bring its own heading and empty row in front.
            EXPECT_EQ(Rows(rows.begin() + 1 + skipped, std::ranges::find(rows, "")), each.rows) << each.what;
        }
    }

    // A whole device mode of the driver's earlier size.
    Bytes ShortDevMode()
    {
        // 2268 is the public part of 220 bytes plus 2048 bytes of the driver's own. The length is
        // stated twice, in the public part at 70 and again in the first block behind it, and both
        // have to agree with the bytes that are kept.
        Bytes devMode = host.DevMode().First(2268).ToBytes();
        View(devMode).Set(U16(70), 2048);
        View(devMode).Set(U32(220 + 12), 2048);
        return devMode;
    }
};

Change MarkName(u16 moduleId, std::wstring name)
{
    return [=](SummaryTest& test) {
        test.host.Block(moduleId).Set(U32(20), 1);
        // The name is written without a terminator and may be longer than its field, which the
        // test of the features uses: of 50 characters 40 are shown.
        test.host.Block(moduleId).From(24).Fill({name.data(), name.size() * sizeof(wchar_t)});
    };
}

TEST_F(Catalogue, TheCommentComesFirstOnOneLine)
{
    const Rows settings{"[<8581>]", "<4031>|<30004>", "<39>;|<43>", "", "[<8582>]", "<1944>"};
    const auto behind = [&](Rows comment) {
        comment.insert(comment.end(), settings.begin(), settings.end());
        return comment;
    };
    host.texts[1933] = L"&Comment:";
    // An absent comment and an empty one are alike here: neither gives a heading.
    EXPECT_EQ(List(), settings);
    EXPECT_EQ(List({.comment = ""}), settings);
    // Line breaks are dropped without a space in their place, so the three lines join to "abc". A
    // comment made of nothing but line breaks still gets its heading and the empty row, but no row
    // of text.
    EXPECT_EQ(List({.comment = "a\r\nb\r\r\n\nc"}), behind({"[Comment]", "abc", ""}));
    EXPECT_EQ(List({.comment = "\r\n\r\n"}), behind({"[Comment]", ""}));

    Arrange({HostText(1933, L"&Comment:"), WideRows()});
    // Wide rows keep the colon of the heading, which narrow rows drop. The byte 0xE9 has to arrive
    // as é.
    EXPECT_EQ(List({.comment = "caf\xE9"}), behind({"[Comment:]", "café", ""}));
}

TEST_F(Catalogue, PaperAndResolutionAreAlwaysListed)
{
    const std::string a4 = "<4031>|<30004>";
    const std::string normal = "<39>;|<43>";
    // Nothing is skipped, as paper and resolution are themselves the subject. In the first case
    // two sizes, 4 and 6, have the paper id 9 of A4, and the later one gives the name. The
    // resolution 0 has its other name just when the capability at 308 is 1; with 2 it stays <41>.
    ExpectSettings(
        {
            {"the last size with the paper's id",
             {InOption(Feature::PrintSize, 6, U16(16), 9)},
             {"<4031>|<30006>", normal}},
            {"a custom paper's name ends with its field",
             {Public(U16(78), 306), MainText(288, std::string(40, 'p'))},
             {"<4031>|" + std::string(32, 'p'), normal}},
            {"0", {Main(U16(524), 0)}, {a4, "<39>;|<41>"}},
            {"0 by its other name", {Main(U16(524), 0), Caps(U16(308))}, {a4, "<39>;|<36>"}},
            {"0 of another kind", {Main(U16(524), 0), Caps(U16(308), 2)}, {a4, "<39>;|<41>"}},
            {"1", {Main(U16(524), 1), Caps(U16(308))}, {a4, "<39>;|<42>"}},
            {"3", {Main(U16(524), 3)}, {a4, "<39>;|<44>"}},
            {"4", {Main(U16(524), 4)}, {a4, "<39>;|<45>"}},
            {"any other", {Main(U16(524), 7), Main(U32(532), 2400)}, {a4, "<39>;|2400 dpi"}},
        },
        0);
}

TEST_F(Catalogue, FeaturesThatAreOnAreListedButAreNoChange)
{
    Changes features{InBlock(10000, U32(16)), MarkName(20000, L"Draft"), InBlock(50000, U32(28), 0x30003),
                     MarkName(60000, std::wstring(50, L's')), MarkName(60003, L"Guard")};
    const std::string cutName(40, 's');
    // The added change comes last, so it acts on blocks that the features have already filled.
    const auto with = [&](Change more) {
        Changes all = features;
        all.push_back(std::move(more));
        return all;
    };
    // The blocks are walked in order by their tags. Zeroing the tag of block 30000 hides the
    // poster and the two blocks behind it, while 10000 and 20000 have been read by then. The
    // poster is three A4 sheets each way: 3 * 210 = 630 and 3 * 297 = 891.
    ExpectSettings(
        {
            {"Japanese",
             with(Speaking(17)),
             {"<8>;|<917>", "<1957>;|Draft", "<1958>;|3 x 3 (630.00 x 891.00 mm.)", "<1956>;|" + cutName,
              "<1966>;|Guard"}},
            {"a wrong tag ends the walk", with(InBlock(30000, U32(0), 0)), {"<8>;|<917>", "<9>;|Draft"}},
            {"English",
             features,
             {"<8>;|<917>", "<9>;|Draft", "<12>;|3 x 3 (630.00 x 891.00 mm.)", "<8000>;|" + cutName,
              "<8200>;|Guard"}},
        },
        2);
    // This looks at the features as the last case arranged them: they are on, and yet they give no
    // row among the changes.
    EXPECT_EQ(ListChanges(), kNoChanges);
}

TEST_F(Catalogue, APosterIsMeasuredInTheModelsUnit)
{
    const Change twoByTwo = InBlock(50000, U32(28), 0x20002);
    const Change inches = ModelInfo(U16(234), 0);
    const Change whole = Caps(BitAt(214, 15));
    // 8 is the first index behind the eight paper sizes and selects the custom one. Its measures
    // are thousandths of an inch for unit 0 and tenths of a millimeter for unit 2.
    const auto custom = [](u32 width, u32 height, u32 unit) -> Change {
        return [=](SummaryTest& test) {
            for (const Change& change :
                 {Main(U16(372), 8), Main(U32(272), width), Main(U32(276), height), Main(U32(284), unit)})
                change(test);
        };
    };
    // Sizes are converted and then multiplied: 254 tenths of a millimeter are 1 inch, and two
    // sheets give 2.00. Whole numbers are cut and not rounded, so 16.54 inches become 16, and the
    // number in front is that of the sheets, 2 * 2 = 4. A layout with unequal halves keeps its
    // name but has no value.
    ExpectSettings(
        {
            {"landscape", {twoByTwo, Public(U16(76), 2)}, {"<12>;|2 x 2 (594.00 x 420.00 mm.)"}},
            {"inches", {twoByTwo, inches}, {"<12>;|2 x 2 (16.54 x 23.39 in.)"}},
            {"whole inches", {twoByTwo, inches, whole}, {"<12>;|4 - 16 x 23 <8511>"}},
            {"whole millimeters",
             {InBlock(50000, U32(28), 0x50005), whole},
             {"<12>;|25 - 1050 x 1485 <1376>"}},
            {"custom, inches", {twoByTwo, inches, custom(4000, 6000, 0)}, {"<12>;|2 x 2 (8.00 x 12.00 in.)"}},
            {"custom, to inches", {twoByTwo, inches, custom(254, 508, 2)}, {"<12>;|2 x 2 (2.00 x 4.00 in.)"}},
            {"custom, metric", {twoByTwo, custom(1000, 1480, 2)}, {"<12>;|2 x 2 (200.00 x 296.00 mm.)"}},
            {"custom, to metric", {twoByTwo, custom(1000, 2000, 0)}, {"<12>;|2 x 2 (50.80 x 101.60 mm.)"}},
            {"an unknown layout", {InBlock(50000, U32(28), 0x30002)}, {"<12>;"}},
        },
        2);
}

// The paper is A4, 2100 by 2970; size 3 is A3, size 5 is A5, and there are eight.
TEST_F(Catalogue, ThePrintSizeComesWithItsZoom)
{
    const auto size = [](u32 index, Changes more = {}) {
        // These go in front of the caller's changes so that a case can take one back, as the model
        // that shows no zoom does with bit 15 at 214.
        more.insert(more.begin(), {Main(BitAt(380, 31), 0), Caps(BitAt(214, 15)), Main(U16(376), index),
                                   MainText(336, "Card")});
        return more;
    };
    const Change customPaper = Public(U16(78), 306);
    // The zoom is the smaller of the two ratios of width and height. On the custom paper A5 gives
    // 1480 / 740 = 200% and 2100 / 700 = 300%, so 200% is shown. If one of the measures is zero,
    // the percentage is left out and the name stays.
    ExpectChanges({
        {"the paper itself", size(4), {"<6101>|<30004> [100%]"}},
        {"larger", size(3), {"<6101>|<30003> [141%]"}},
        {"the smaller percentage", size(1), {"<6101>|<30001> [102%]"}},
        {"custom, half",
         size(8, {Main(U32(320), 1050), Main(U32(324), 1485), Main(U32(332), 2)}),
         {"<6101>|Card [50%]"}},
        {"custom, in inches", size(8, {Main(U32(320), 8268), Main(U32(324), 11693)}), {"<6101>|Card [100%]"}},
        {"on custom paper",
         size(5, {customPaper, Main(U32(272), 740), Main(U32(276), 700), Main(U32(284), 2)}),
         {"<6101>|<30005> [200%]"}},
        {"a print size without a width", size(8, {Main(U32(324), 1000)}), {"<6101>|Card"}},
        {"a paper without a height", size(5, {customPaper, Main(U32(272), 1000)}), {"<6101>|<30005>"}},
        {"a model that shows none", size(5, {Caps(BitAt(214, 15), 0)}), {"<6101>|<30005>"}},
        {"fitted", size(5, {Main(BitAt(1030, 0))}), {"<6101>|<30005>", "<8516>:|<917>"}},
        {"right to left", size(5, {Speaking(13)}), {"<6101>|<30005>"}},
    });
}

TEST_F(Catalogue, NarrowRowsHoldWhatTheirCodePageCanSpell)
{
    // Text 1944 is the row that appears when nothing has changed, so changing it puts any wording
    // into the list without touching a setting.
    const auto says = [](std::wstring text) { return HostText(1944, std::move(text)); };
    const Change noMediaNames = [](SummaryTest& test) { test.host.Values().Delete("CustomMediaName"); };
    const Change emptyMediaNames = [](SummaryTest& test) { test.host.Values().Write("CustomMediaName", {}); };
    // A narrow row holds 255 bytes. These characters take two bytes each in the Japanese code
    // page, so 127 of them fit in 254 bytes, and the odd byte must not be filled with half a
    // character.
    std::string cutJapanese;
    for (int i = 0; i < 127; ++i)
        cutJapanese += "あ";
    // Narrow rows leave a doubled ampersand as it is and drop a single one. Wide rows need a value
    // CustomMediaName that is not empty, except in Vietnamese, which is wide by itself.
    ExpectChanges({
        {"narrow", {says(L"Print&er && Ж")}, {"Printer && ?"}},
        {"Russian", {says(L"Ж"), Speaking(25)}, {"Ж"}},
        {"wide", {says(L"Print&er & Ж"), WideRows()}, {"Printer  Ж"}},
        {"Vietnamese is wide", {says(L"Ж"), Speaking(42)}, {"Ж"}},
        {"cut", {says(std::wstring(259, L'x')), WideRows()}, {std::string(255, 'x')}},
        {"cut between characters", {says(std::wstring(200, L'あ')), Speaking(17)}, {cutJapanese}},
        {"wide only for custom media names", {says(L"Ж"), WideRows(), noMediaNames}, {"?"}},
        {"and not for an empty list of them", {says(L"Ж"), WideRows(), emptyMediaNames}, {"?"}},
    });
    EXPECT_EQ(host.ModelInfo().Get(U8(4453)), 0u);
}

TEST_F(Catalogue, AStoredProfileIsListedAsItWouldBeAppliedAndNothingIsChanged)
{
    Arrange(
        {Main(BitAt(380, 31), 0), Main(U16(376), 1011), Main(BitsAt(16, 20, 23), 4), Main(U16(404), 1004)});
    host.StoreProfile(MakeHeader("Small", 3), {{"Default DevMode", host.DevMode().ToBytes()}});
    // The current settings now differ from the profile. The 5 copies must not show up below, since
    // it is the profile that is listed.
    Arrange({Public(U16(86), 5)});
    const Bytes current = host.DevMode().ToBytes();
    const auto stored = host.Snapshot();

    // 1011 is 1000 plus the paper id 11 and is shown as size 5, and 1004 names a bin that the
    // model lacks. The value 4 at bits 20 to 23 reads <917> here, while EachValueHasItsWord gets
    // <918> for it from the current settings.
    const Rows expected{"<6101>|<30005>", "<21>;|<917>", "<6103>|<2124>"};
    EXPECT_EQ(ListChanges({"Small", 3}), expected);
    // With a number that belongs to no profile, the name alone has to find it.
    EXPECT_EQ(ListChanges({"Small", 0xFFFFFFFF}), expected);
    EXPECT_TRUE(host.DevMode() == ConstView(current));
    EXPECT_TRUE(host.Snapshot() == stored);
}

TEST_F(Catalogue, AWholeSmallerDeviceModeIsEnlargedAndStoredBack)
{
    Arrange({Public(U16(86), 5)});
    Bytes expected = ShortDevMode();
    StoreDevMode(3, expected);
    // The current settings lose their 5 copies again, so the row below can come from the profile
    // alone.
    Arrange({});

    EXPECT_THAT(ListChanges({"Old", 3}), Contains("<451>|5"));

    // The added bytes are zeros and the length at 70 becomes 9216, as 220 + 9216 = 9436. The first
    // block keeps its own length of 2048.
    expected.resize(9436);
    View(expected).Set(U16(70), 9216);
    EXPECT_TRUE(host.Values().Read("QVP_0003_Default DevMode") == expected);
    DWORD type = 0;
    DWORD size = 0;
    // Asked of Windows directly in order to see the type of the value, 3 being REG_BINARY. The
    // read overwrites expected, so it has to come after the comparison.
    GetPrinterDataA(host.GetPrinterHandle(), std::string("QVP_0003_Default DevMode").data(), &type,
                    expected.data(), 9436, &size);
    EXPECT_EQ(type, 3u);
}

// Another program acts at the moment when the enlarging waits for the lock, which it does only briefly.
TEST_F(Catalogue, TheEnlargingWritesOnlyOverTheBytesThatItRead)
{
    Arrange({Public(U16(86), 5)});
    const Bytes shortDevMode = ShortDevMode();
    const Bytes theirs = host.DevMode().ToBytes();
    Arrange({});
    const std::wstring lockName = StoreLock::NameOf(host.Bridge(), Place::Printer);
    std::optional<HeldLock> holder;
    const auto deleteProfile = [&] {
        host.Values().Delete("QVP_0003_Default DevMode");
        host.Values().Delete("QVP_0003");
    };
    const struct
    {
        const char* what;
        std::function<void()> other;
        std::optional<Bytes> left;
        // By default one try without waiting is enough. A lock that is held adds one brief wait,
        // after which the enlarging gives up and the short device mode stays.
        std::vector<DWORD> waits = {0};
    } cases[] = {
        {"a new profile took the number", [&] { StoreDevMode(3, theirs); }, theirs},
        {"the profile was deleted", deleteProfile, std::nullopt},
        {"another program holds the lock",
         [&] { holder.emplace(lockName); },
         shortDevMode,
         {0, StoreLock::kTidyingPatienceMs}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        StoreDevMode(3, shortDevMode);
        std::vector<DWORD> waits;
        // The lock is tried at once, and then waited for. The other program's thread waits too.
        const DWORD listing = GetCurrentThreadId();
        // The replacement acts on other threads too. The waits of the thread behind HeldLock are
        // passed on uncounted, or they would mix with those of the listing.
        const auto atTheLock = REPLACE_IMPORT(WaitForSingleObject, [&](HANDLE object, DWORD ms) {
            if (GetCurrentThreadId() != listing)
                return REAL_IMPORT(WaitForSingleObject)(object, ms);
            // Recording the longer patience too makes the test fail if the listing should ever
            // wait that long.
            if (ms == 0 || ms == StoreLock::kTidyingPatienceMs || ms == StoreLock::kPatienceMs)
            {
                // Recorded before the other program acts, so a wait within its action cannot start
                // it a second time. At this point the listing has read the old bytes but does not
                // have the lock yet, which is the gap that the test is about.
                waits.push_back(ms);
                if (waits.size() == 1)
                    each.other();
            }
            return REAL_IMPORT(WaitForSingleObject)(object, ms);
        });
        ListChanges({"Old", 3});
        // Released before the next pass, which could not get the lock otherwise.
        holder.reset();
        EXPECT_EQ(waits, each.waits);
        // A deleted profile must not come back: neither the device mode nor its header may exist
        // afterwards.
        EXPECT_EQ(host.Values().Read("QVP_0003_Default DevMode"), each.left);
        EXPECT_EQ(host.Values().Has("QVP_0003"), each.left.has_value());
    }
}

TEST_F(Catalogue, ADamagedProfileGivesOnlyTheHeadingsAndIsLeftAsItIs)
{
    const auto changed = [](Bytes devMode, Scalar field, u32 value) {
        View(devMode).Set(field, value);
        return devMode;
    };
    const Bytes whole = host.DevMode().ToBytes();
    // The first is one byte short of 9436. The last could be enlarged by its size, but has no main
    // block, so it must not be written back either.
    const std::map<std::string, Bytes> damaged{
        {"cut short", host.DevMode().First(9435).ToBytes()},
        {"cut inside the public part", host.DevMode().First(40).ToBytes()},
        {"of another size", changed(whole, U16(70), 9215)},
        {"without a main block", changed(whole, U16(220 + 4), 2)},
        {"smaller and without one", changed(ShortDevMode(), U16(220 + 4), 2)},
    };
    EXPECT_EQ(List({"Absent", 3}), kHeadingsOnly);
    for (const auto& [what, devMode] : damaged)
    {
        StoreDevMode(3, devMode);
        // Forgets the writes of StoreDevMode itself, so that those of the listing alone are
        // counted.
        host.told = {};
        EXPECT_EQ(List({"Damaged", 3}), kHeadingsOnly) << what;
        EXPECT_THAT(host.told.writes, IsEmpty()) << what;
    }

    host.withheld = {Record::DevMode};
    EXPECT_EQ(List(), kHeadingsOnly);
}

TEST_F(Catalogue, WithoutAUsableFactoryDefaultNothingDiffers)
{
    Arrange({Public(U16(86), 5), Main(U16(404), 2), Main(BitAt(16, 29))});
    // Number 0 is the factory default, here far too short to be one. Copies and bin then have
    // nothing to differ from; the remaining row belongs to a setting that is shown even when it
    // equals the default.
    StoreDevMode(0, Bytes(100, 0xFF));
    EXPECT_EQ(ListChanges(), Rows{"<6161>|<6162>"});
}

TEST_F(Catalogue, ReadsNoMoreWithManyProfilesThanWithFew)
{
    const auto accesses = [&] {
        // Both records are emptied first, so the result covers a single listing. It holds which
        // values were read and not just how many, and it has to stay the same from 1 profile to
        // 25.
        host.told = {};
        List({"P1", 1, "A comment"});
        return std::pair(host.told.reads, host.told.sizeQueries);
    };
    const auto addProfile = [&](u32 number) {
        host.StoreProfile(MakeHeader("P" + std::to_string(number), number),
                          {{"Default DevMode", host.DevMode().ToBytes()}});
    };
    addProfile(1);
    accesses(); // the first look also stores the user's choice of profiles, which was absent
    const auto withFew = accesses();
    for (u32 number = 2; number <= 25; ++number)
        addProfile(number);
    EXPECT_EQ(accesses(), withFew);
    EXPECT_THAT(withFew.first, testing::Not(Contains(Access{Place::Printer, "QvProfileData"})));
}

TEST(SummaryTexts, TheStandInWordsEveryOne)
{
    constexpr u16 kIds[] = {
        8,    9,    12,   21,   22,   28,   29,   30,   36,   39,   41,   42,    43,   44,   45,   101,
        102,  103,  114,  115,  116,  117,  118,  120,  121,  123,  130,  131,   132,  141,  148,  149,
        203,  204,  207,  208,  273,  277,  374,  398,  449,  451,  455,  456,   464,  465,  466,  467,
        470,  471,  477,  487,  499,  500,  505,  509,  561,  562,  563,  703,   704,  705,  917,  918,
        1104, 1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1180, 1181,  1182, 1183, 1184, 1185,
        1376, 1502, 1503, 1550, 1773, 1855, 1918, 1919, 1933, 1944, 1956, 1957,  1958, 1959, 1960, 1966,
        2124, 2709, 4031, 4126, 4243, 4256, 4257, 4258, 4259, 4261, 4263, 4264,  4265, 6101, 6103, 6122,
        6141, 6161, 6162, 6211, 6340, 6359, 6360, 6405, 6417, 6418, 6419, 6422,  6424, 6429, 6452, 6453,
        6454, 6455, 6456, 6457, 6458, 6459, 6460, 6461, 6462, 6471, 6472, 6483,  6484, 6485, 6488, 6489,
        6490, 6492, 6493, 6494, 6495, 6496, 6497, 6498, 7001, 8000, 8200, 8350,  8511, 8516, 8581, 8582,
        8583, 8584, 8585, 8586, 8587, 8588, 8940, 8980, 8985, 9010, 9049, 61000,
    };
    TestHost host;
    for (const u16 id : kIds)
        EXPECT_NE(host.Text(id), L"") << id;
}

} // namespace
} // namespace qv::test
