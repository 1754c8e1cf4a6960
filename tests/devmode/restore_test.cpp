// The conversion of a device mode for storing, and its fitting to a model.
#include "devmode/restore.h"

#include "harness/handmade_file.h"
#include "harness/host_test.h"
#include "harness/raw_fields.h"

namespace qv::test
{
namespace
{

using namespace raw;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Ne;

constexpr Field<u16> kPrintSize{376};
constexpr Field<u16> kOutputBin{404};
constexpr char kFactoryDevMode[] = "QVP_0000_Default DevMode";

View BlockOf(Bytes& devMode, u16 id = 1)
{
    return FindPrivateBlock(View(devMode), id);
}

Bytes Restored(TestHost& host, Bytes devMode, RestoreFor purpose = RestoreFor::Apply, u32 number = 1)
{
    RestoreDevMode(host.Bridge(), HVPROFQVP(host.Bridge()), devMode, number, purpose);
    return devMode;
}

// Sample Color lists the papers 1, 5, 3, 8, 9, 11, 13 and 27, the sources 7, 257, 258, 259 and 4, and the
// bins 1, 2 and 3.
class RestoreTest : public HostTest
{
protected:
    // A profile's settings, on a ground of ones: whatever a step clears without cause shows.
    struct Case
    {
        const char* name;
        Values capabilities, modelInfo;
        Values stored, changed;
        Values storedPublic, changedPublic;
        RestoreFor purpose = RestoreFor::Apply;
    };

    void Check(std::initializer_list<Case> cases)
    {
        // With these no step has anything to do.
        const Values settled = {U16(376, 0),     U16(404, 0), BitsAt(16, 20, 23, 0),
                                BitAt(64, 0, 0), U32(944, 0), U32(948, 0)};
        for (const Case& c : cases)
        {
            host.Capabilities().Fill(With(Bytes(310), c.capabilities));
            host.ModelInfo().Fill(With(standin::MakeModelInfo(), c.modelInfo));
            Bytes stored = With(host.DefaultDevMode(), c.storedPublic);
            Paint(BlockOf(stored), 0xFF);
            Put(BlockOf(stored), settled + c.stored);
            Bytes expected = With(stored, c.changedPublic);
            Put(BlockOf(expected), c.changed);

            EXPECT_EQ(Differences(Restored(host, stored, c.purpose), expected), "") << c.name;
        }
    }
};

TEST_F(RestoreTest, PrintSizeAndBinAreFoundAgainOnAnotherModel)
{
    Bytes devMode = host.DefaultDevMode();
    Put(BlockOf(devMode), {U16(376, 1), U16(404, 1)}); // Legal, face up

    ConvertDevMode(host.Bridge(), devMode);
    EXPECT_EQ(BlockOf(devMode).Get(kPrintSize), 1005);
    EXPECT_EQ(BlockOf(devMode).Get(kOutputBin), 1002);

    TestHost mono{standin::SampleMono()};
    devMode = Restored(mono, devMode);
    EXPECT_EQ(BlockOf(devMode).Get(kPrintSize), 4);
    EXPECT_EQ(BlockOf(devMode).Get(kOutputBin), 2);
}

TEST_F(RestoreTest, ConvertsOnlyPositionsThatItCanName)
{
    host.Options(Feature::PrintSize)[2].clear();
    host.Options(Feature::OutputBin)[2].clear();
    const struct
    {
        u16 before, printSize, bin;
    } cases[] = {{0, 1001, 1001}, {2, 2, 2},          {8, 2000, 8},
                 {9, 2001, 9},    {1000, 2992, 1000}, {1001, 1001, 1001}};
    for (const auto& c : cases)
    {
        Bytes devMode = host.DefaultDevMode();
        Put(BlockOf(devMode), {U16(376, c.before), U16(404, c.before)});
        ConvertDevMode(host.Bridge(), devMode);
        EXPECT_EQ(BlockOf(devMode).Get(kPrintSize), c.printSize);
        EXPECT_EQ(BlockOf(devMode).Get(kOutputBin), c.bin);
    }
}

TEST_F(RestoreTest, PrintSize)
{
    Put(host.Option(Feature::PrintSize, 6), {U16(16, 9)}); // as at position 4
    host.Options(Feature::PrintSize)[2].clear();
    const Value found = BitAt(380, 31, 0);
    const Value missing = BitAt(380, 31, 1);
    Check({
        {"a position stays", {}, {}, {U16(376, 999), found}},
        {"the first with that id", {}, {}, {U16(376, 1009), found}, {U16(376, 4)}},
        {"behind the list", {}, {}, {U16(376, 2001), found}, {U16(376, 9)}},
        {"right behind the list", {}, {}, {U16(376, 2000), found}, {U16(376, 8)}},
        {"else the last of the paper's", {}, {}, {U16(376, 1070), found}, {U16(376, 6), missing}},
        {"else the first", {}, {}, {U16(376, 1070), found}, {U16(376, 0), missing}, {U16(78, 70)}},
        {"a missing record is not id 0", {}, {}, {U16(376, 1000), found}, {U16(376, 6), missing}},
    });
}

TEST_F(RestoreTest, ExtraSheetsAndDuplex)
{
    const Values noSheets = {BitAt(76, 0, 0),  BitAt(88, 0, 0),  BitAt(108, 0, 0),
                             BitAt(116, 0, 0), BitAt(128, 0, 0), BitAt(148, 0, 0)};
    const Values booklet = {BitAt(64, 0, 1), U16(66, 0xC003)};
    Check({
        {"type 1 has the current cover mode", {}, {U8(193, 1)}, {}, {BitAt(116, 0, 0)}},
        {"type 11", {}, {U8(193, 11)}, {}, noSheets},
        {"no extra sheets", {BitAt(214, 7, 1)}, {}, {}, noSheets},
        {"a one-sided booklet", {}, {}, booklet, {}, {U16(94, 1)}, {U16(94, 3)}},
        {"a two-sided booklet", {}, {}, booklet, {}, {U16(94, 2)}},
        {"the summary leaves all that", {}, {U8(193, 11)}, booklet, {}, {}, {}, RestoreFor::Summary},
    });
    Put(host.Settings(), {BitAt(116, 0, 1)});
    Check({{"type 2 has the current cover mode", {}, {U8(193, 2)}, {BitAt(116, 0, 0)}, {BitAt(116, 0, 1)}}});
}

TEST_F(RestoreTest, PaperSource)
{
    const Values coverSources = {BitAt(210, 27, 1)};
    const Values flags = {U16(120, 0x8000)};
    const Values unlisted = {U16(88, 300)};
    const Values first = {U16(88, 7)};
    // The covers' source goes by the printer language. Types 1 and 2 also take the current cover mode, and
    // type 11 has no extra sheets.
    const auto onType = [&](const char* name, u8 type, u16 coverSource, const Values& alsoChanged = {}) {
        return Case{name,
                    coverSources,
                    {U8(193, type)},
                    flags,
                    Values{U16(120, coverSource), U16(122, 1)} + alsoChanged,
                    unlisted,
                    first};
    };
    const Values noSheets = {BitAt(76, 0, 0),  BitAt(88, 0, 0),  BitAt(108, 0, 0),
                             BitAt(116, 0, 0), BitAt(128, 0, 0), BitAt(148, 0, 0)};
    Check({
        {"listed", coverSources, {}, flags, {}, {U16(88, 259)}},
        {"unlisted", {}, {}, flags, {U16(120, 0x8001), U16(122, 1)}, unlisted, first},
        onType("type 0", 0, 0x245),
        onType("type 1", 1, 0x245, {BitAt(116, 0, 0)}),
        onType("type 2", 2, 0x245, {BitAt(116, 0, 0)}),
        onType("type 3", 3, 0x245),
        onType("type 4", 4, 0x245),
        onType("type 7", 7, 0x245),
        onType("type 11", 11, 0x245, noSheets),
        onType("type 13", 13, 0x245),
        onType("type 5", 5, 3),
        onType("type 6", 6, 3),
        onType("type 8", 8, 3),
        onType("type 9", 9, 3),
        onType("type 10", 10, 3),
        onType("type 12", 12, 3),
        onType("type 14", 14, 3),
        {"for the summary", coverSources, {}, flags, {}, unlisted, first, RestoreFor::Summary},
    });
    host.Options(Feature::PaperSource).clear();
    Check({{"no sources at all", {}, {}, {}, {U16(122, 1)}, unlisted}});
}

TEST_F(RestoreTest, OutputBin)
{
    host.binPositions[2] = 0x10007;
    Check({
        {"listed", {}, {}, {U16(404, 1003)}, {U16(404, 2)}},
        {"the sheet knows better", {}, {}, {U16(404, 1002)}, {U16(404, 7)}},
        {"unlisted",
         {},
         {},
         {U16(404, 1004)},
         {U16(404, 0), BitAt(16, 3, 0), BitAt(16, 10, 0), BitAt(430, 9, 0), BitAt(432, 15, 0)}},
        {"bin id 0 is unlisted too",
         {},
         {},
         {U16(404, 1000)},
         {U16(404, 0), BitAt(16, 3, 0), BitAt(16, 10, 0), BitAt(430, 9, 0), BitAt(432, 15, 0)}},
        {"for the summary", {}, {}, {U16(404, 1004)}, {}, {}, {}, RestoreFor::Summary},
    });
}

TEST_F(RestoreTest, TonerLite)
{
    const auto level = [](u32 value) { return Values{BitsAt(16, 20, 23, value)}; };
    const auto becomes = [&](u32 value) { return level(value) + Values{U8(550, value)}; };
    const Values graded = {BitAt(202, 22, 1)};
    Check({
        {"off", {}, {}, level(0)},
        {"on", {}, {}, level(4), becomes(1)},
        {"graded 0", graded, {}, level(0), becomes(0)},
        {"graded 1", graded, {}, level(1), becomes(2)},
        {"graded 2", graded, {}, level(2), becomes(2)},
        {"graded 3", graded, {}, level(3), becomes(3)},
        {"graded 4", graded, {}, level(4), becomes(3)},
        {"graded 5", graded, {}, level(5), becomes(3)},
        {"graded 6", graded, {}, level(6), becomes(0)},
        {"every level", graded + Values{U16(296, 1)}, {}, level(6), becomes(6)},
    });
    host.withheld = {Record::Capabilities};
    Check({{"no capability record", {}, {}, level(6), becomes(6)}});
}

TEST_F(RestoreTest, RestrictedColor)
{
    const auto kind = [](u32 value) { return Values{BitsAt(194, 26, 29, value)}; };
    const auto mono = [](u32 options) { return Values{BitsAt(408, 0, 2, 2), BitsAt(428, 3, 7, options)}; };
    const Values restricts = {BitAt(16, 7, 1)};
    const Values plain = {BitAt(412, 3, 0), BitAt(428, 6, 0), U16(678, 21)};
    const Values saving = {BitAt(412, 0, 0), U16(678, 100)};
    const Values fullToner = {BitsAt(412, 0, 3, 1), BitAt(420, 0, 0)};
    Check({
        {"not restricted", kind(4), {}, plain},
        {"kind 2", kind(2), restricts, plain, mono(0b11000)},
        {"kind 5", kind(5), restricts, plain + Values{BitAt(428, 4, 0)}, mono(0b11010)},
        {"kind 3", kind(3), restricts, plain, mono(0b01111)},
        {"saving toner", kind(2), restricts, saving, mono(0b11000) + fullToner},
        {"saving by reproduction 100", kind(6), restricts, saving,
         mono(0b11000) + fullToner + Values{U16(678, 0)}},
        {"saving by reproduction 21",
         kind(4),
         restricts,
         {U16(678, 21)},
         mono(0b11000) + fullToner + Values{U16(678, 0)}},
        {"saving by reproduction 21 of kind 5",
         kind(5),
         restricts,
         {U16(678, 21)},
         mono(0b11010) + fullToner + Values{U16(678, 0)}},
        {"another reproduction", kind(4), restricts, {U16(678, 22)}, mono(0b11000) + fullToner},
        {"the summary goes by the profile's permission",
         kind(2),
         restricts,
         plain,
         {},
         {},
         {},
         RestoreFor::Summary},
    });
    Put(host.Settings(), {U8(1000, 1)});
    const Values unpermitted = plain + Values{U8(1000, 0)};
    Check({
        {"an apply goes by the current one", kind(2), restricts, unpermitted},
        {"the summary does not", kind(2), restricts, unpermitted, mono(0b11000), {}, {}, RestoreFor::Summary},
    });
}

TEST_F(RestoreTest, BlocksComeFromTheProfileTheDefaultsOrTheCurrentSettings)
{
    using handmade::Block;
    const Bytes main = Block(1, 1024);
    host.ReplaceDevMode(handmade::DevMode({main, Block(11, 32, 0xCC), Block(12, 32, 0xCC),
                                           Block(13, 32, 0xCC), Block(14, 32, 0xCC), Block(15, 32, 0xCC)}));
    host.defaultBlocks = {{13, Block(13, 32, 0xD1)}, {14, Block(14, 48, 0xD2)}};
    const Values copies = {U16(86, 3), U16(88, 7)};
    const Bytes stored = With(
        handmade::DevMode({Block(12, 64, 0xA2), Block(99, 400, 0xA3), main, Block(11, 32, 0xA1)}), copies);

    const Bytes expected = handmade::DevMode({main, Block(11, 32, 0xA1), Block(12, 32, 0xA2),
                                              Block(13, 32, 0xD1), Block(14, 32, 0xD2), Block(15, 32, 0xCC)});
    EXPECT_EQ(Differences(Restored(host, stored), With(expected, copies)), "");
    EXPECT_THAT(host.told.convertedBlocks, ElementsAre(12));
    EXPECT_THAT(host.told.placedBlocks, ElementsAre(14));
    EXPECT_THAT(host.Values().Read(kFactoryDevMode), Ne(With(expected, copies))) << "it is another profile";
}

TEST_F(RestoreTest, AShortDeviceModeGrowsWholeAndTheFactoryDefaultIsStoredSo)
{
    // The main block ends before the output bin, which would lie in its neighbour.
    Bytes stored =
        With(handmade::DevMode({handmade::Block(1, 400), handmade::Block(30000, 512, 0x77)}), {U16(88, 7)});
    Put(BlockOf(stored), {U16(376, 1005)});
    Bytes defaults = host.DefaultDevMode();

    for (const auto& [purpose, line] :
         {std::pair{RestoreFor::Apply,
                    "ApiControlSetProfil::RestorePlugIns() - avoid ERROR - not enough devmode space!\n"},
          std::pair{RestoreFor::Summary,
                    "CDisplayProfile::RestorePlugIns() - ERROR - not enough devmode space!\n"}})
    {
        host.Values().Delete(kFactoryDevMode);
        DebugOutput debug;

        Bytes restored = Restored(host, stored, purpose, 0);

        EXPECT_EQ(restored.size(), 9436u);
        EXPECT_EQ(ConstView(restored).Get(Field<u16>{70}), 9216);
        EXPECT_EQ(BlockOf(restored).Get(kPrintSize), 1);
        EXPECT_EQ(Differences(BlockOf(restored, 30000), BlockOf(stored, 30000)), "");
        EXPECT_EQ(Differences(BlockOf(restored, 60004), BlockOf(defaults, 60004)), "");
        EXPECT_EQ(host.Values().Read(kFactoryDevMode), restored);
        EXPECT_EQ(host.Values().Type(kFactoryDevMode), 3u);
        EXPECT_THAT(debug.lines, Contains(HasSubstr(line)));
    }

    host.told = {};
    Restored(host, defaults, RestoreFor::Apply, 0);
    EXPECT_THAT(host.told.writes, IsEmpty()) << "it gained no block";
}

TEST_F(RestoreTest, ARasterModelSwitchesThreeOfTheHostsFeaturesOff)
{
    for (const u16 id : {10000, 20000, 60000, 60003})
        Paint(host.Block(id), 0xFF);
    Bytes expected = host.DevMode().ToBytes();

    Restored(host, host.DefaultDevMode());
    EXPECT_EQ(Differences(host.DevMode(), expected), "");

    Put(host.ModelInfo(), {U8(193, 7)});
    Restored(host, host.DefaultDevMode());
    Put(BlockOf(expected, 10000), {U32(16, 0)});
    Put(BlockOf(expected, 60000), {U32(20, 0)});
    Put(BlockOf(expected, 60003), {U32(20, 0)});
    EXPECT_EQ(Differences(host.DevMode(), expected), "");
}

TEST_F(RestoreTest, TheChosenWatermarkIsMeasured)
{
    Bytes record = With(Bytes(948), {U32(160, 1911)});
    View(record).Set(Text<wchar_t, 40>{0}, L"Ours");
    View(record).Set(Text<wchar_t, 40>{80}, L"Stored text");
    host.Values().WriteNumber("HvWMarkCount", 1);
    host.Values().Write("HvWMarkData", record);
    host.texts[1911] = std::wstring(50, L'x');
    const auto byLength =
        REPLACE_IMPORT(GetTextExtentPoint32W, [](HDC, const wchar_t*, int length, SIZE* size) {
            *size = {length, 7};
            return TRUE;
        });

    const struct
    {
        const char* name;
        u32 enabled, position;
        const wchar_t* chosen;
        u32 width, height;
        RestoreFor purpose = RestoreFor::Apply;
    } cases[] = {
        {"by position, with the host's text", 1, 0, L"", 39, 7},
        {"by name, with its own text", 1, 4, L"Ours", 11, 7},
        {"no such position", 1, 3, L"Ours", 0, 0},
        {"no such name", 1, 4, L"Theirs", 0, 0},
        {"only 1 is on", 2, 0, L"", 0, 0},
        {"not for the summary", 1, 0, L"", 500, 600, RestoreFor::Summary},
    };
    for (const auto& c : cases)
    {
        Bytes devMode = host.DefaultDevMode();
        Put(BlockOf(devMode), {U32(944, 500), U32(948, 600)});
        Put(BlockOf(devMode, 20000), {U32(20, c.enabled), U32(152, c.position)});
        BlockOf(devMode, 20000).Set(Text<wchar_t, 40>{24}, c.chosen);

        devMode = Restored(host, devMode, c.purpose);

        EXPECT_EQ(BlockOf(devMode).Get(Field<u32>{944}), c.width) << c.name;
        EXPECT_EQ(BlockOf(devMode).Get(Field<u32>{948}), c.height) << c.name;
    }
}

} // namespace
} // namespace qv::test
