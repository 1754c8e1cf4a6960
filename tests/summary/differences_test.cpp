// The catalogue of differences: which change gives which rows.
#include "summary/every_change.h"

namespace qv::test
{
namespace
{

using Differences = SummaryTest;

// Joins several changes into one that applies them in their order, so a later change wins over an
// earlier one at the same place. The list is copied into the result and may be a temporary.
Change All(Changes changes)
{
    return [=](SummaryTest& test) {
        for (const Change& change : changes)
            change(test);
    };
}

// The same in the current settings and in the factory default.
Change Both(Scalar field, u32 value = 1)
{
    // As both sides agree, the setting has its effect on other rows without giving a row of its
    // own. Both(U16(408), 2), for example, puts the driver into monochrome mode without the row
    // <1855>.
    return All({Main(field, value), Default(field, value)});
}

// Of the factory default's public part.
Change DefaultPublic(Scalar field, u32 value)
{
    // The public part comes first in a device mode, so the field's offset counts from the start of
    // the whole default, unlike the offsets that Main and Default take.
    return [=](SummaryTest& test) { View(test.factoryDefault).Set(field, value); };
}

// The tests below tell the modes by their rows: 2 is monochrome, 3 is by object and 4 is
// automatic.
Change ColorMode(u32 mode)
{
    return Main(U16(408), mode);
}

Change MonochromeDevice()
{
    return Device(BitAt(190, 0), 0);
}

// Matching by the device needs the value 3 at 676, a table other than 0 at 2662 and the model's
// bit 2 at 232. The first two are set in the default as well, so that they give no rows.
Change DeviceMatchesColors()
{
    return All({Both(U16(676), 3), Both(U16(2662)), ModelInfo(BitAt(232, 2))});
}

// The job's key comes first and the printer's key second. The usual 1728 bytes are the longest
// that are still read: with 1729 the data count as absent.
Bytes ColorData(u32 jobKey, u32 printerKey, std::size_t size = 1728)
{
    Bytes data(size);
    View(data).Set(U32(0), jobKey);
    View(data).Set(U32(4), printerKey);
    return data;
}

Change PrinterColorData(u32 jobKey, u32 printerKey = 0, std::size_t size = 1728)
{
    return [=](SummaryTest& test) {
        test.host.Values().Write("QVColorData2", ColorData(jobKey, printerKey, size));
    };
}

TEST_F(Differences, EachChangeAloneGivesItsRowAndNoOther)
{
    // The whole list is compared, so a change that also brings up the row of some other setting
    // fails here.
    for (const SingleChange& each : EveryChange())
        ExpectChanges({{each.name, each.changes, {each.name + '|' + each.value}}});
}

TEST_F(Differences, RightToLeftNamesHaveTheirColonInFront)
{
    Rows expected;
    // The changes are applied together and the rows compared in order, so EveryChange has to list
    // them in the order of the catalogue.
    for (const SingleChange& each : EveryChange())
        expected.push_back(each.rightToLeftName + '|' + each.value);
    for (const u16 language : {1, 13, 41})
        ExpectChanges({{std::to_string(language), {All(AllChangesAtOnce()), Speaking(language)}, expected}});
}

TEST_F(Differences, OnlyAFewSettingsAreShownWhenTheyAreTheDefault)
{
    // Must be the last change of a case, because it copies the current device mode with what has
    // been done to it so far. After that the two are equal, and the rows that still appear do not
    // depend on a difference.
    const Change adoptAsDefault = [](SummaryTest& test) {
        test.factoryDefault = test.host.DevMode().ToBytes();
    };
    ExpectChanges({
        {"nothing set", {}, kNoChanges},
        {"everything set",
         {All(AllChangesAtOnce()), adoptAsDefault},
         {"<8586>|<149>", "<6161>|<6162>", "<7001>:|<917>", "<4256>|<4257>", "<6483>|<1180>", "<6490>|<6493>",
          "<4261>|<4265>"}},
    });
}

TEST_F(Differences, WhatIsSwitchedOffAgainstTheDefaultHasARowOnlyForSomeSettings)
{
    // Here the default is on and the current setting is off. The capability at bit 24 of 206 is
    // part of the first case because <1773> has no row without it, as WhatTheModelCannotDoHasNoRow
    // shows.
    ExpectChanges({
        {"shown",
         {Default(BitAt(648, 0)), Default(U8(2460)), Caps(BitAt(206, 24)), Default(BitAt(16, 27)),
          Default(U8(996))},
         {"<4243>:|<918>", "<8980>:|<562>", "<1773>:|<562>", "<6452>:|<6454>"}},
        {"not shown",
         {Default(BitAt(1030, 0)), Default(U32(1032), 3), Default(U8(952)), Default(BitsAt(428, 3, 5), 7),
          Default(U8(997)), Default(U8(2022)), Default(U8(2664)), Default(BitAt(16, 29))},
         kNoChanges},
    });
}

TEST_F(Differences, EachValueHasItsWord)
{
    struct Setting
    {
        // Applied before the value under test. Several settings use it to give the default a value
        // outside the table, such as 9, so that 0 differs as well and gets its row.
        Changes given;
        // Main or Public, which lets one table serve both parts of the device mode.
        Change (*change)(Scalar, u32);
        Scalar field;
        std::string name;
        // Maps a value to what follows the name in its row. For the field at 94, the value 2 gives
        // "<8584>|<102>", and 9 with its empty word gives the name alone. Where the value decides
        // on the name too, as at 240, the name is empty and the word is the whole row.
        std::map<u32, std::string> words;
    };
    // clang-format off
    const Setting settings[] = {
        {{Main(BitAt(68, 0))}, Main, BitsAt(68, 2, 3), "<8583>", {{0, "|<203>"}, {1, "|<204>"}, {3, "|<203>"}}},
        {{Default(BitsAt(16, 20, 23), 9)}, Main, BitsAt(16, 20, 23), "<21>;",
         {{0, "|<918>"}, {2, "|<1502>"}, {3, "|<1503>"}, {4, "|<918>"}}},
        {{Default(BitsAt(16, 20, 23), 9), Caps(U16(296))}, Main, BitsAt(16, 20, 23), "<21>;",
         {{0, "|<4126>"}, {1, "|<6488>"}, {2, "|<6489>"}, {3, "|<6457>"}, {4, "|<6495>"}, {5, "|<6496>"},
          {6, "|6"}}},
        {{Default(U16(678), 9)}, Main, U16(678), "<6422>;",
         {{0, "|<1160>"}, {1, "|<1161>"}, {2, "|<1162>"}, {3, "|<1163>"}, {11, "|<1165>"}, {12, "|<1166>"},
          {13, "|<6471>"}, {14, "|<6472>"}, {20, "|<1167>"}, {21, "|<1168>"}}},
        {{Default(U16(678), 9), Caps(BitAt(210, 21))}, Main, U16(678), "<6422>;",
         {{0, "|<1180>"}, {1, "|<1181>"}, {2, "|<1182>"}, {3, "|<1183>"}, {10, "|<1184>"}, {11, "|<1185>"},
          {12, "|<1166>"}}},
        {{}, Public, U16(94), "<8584>", {{2, "|<102>"}, {257, "|<1550>"}, {9, ""}}},
        {{DefaultPublic(U16(94), 2)}, Public, U16(94), "<8584>", {{1, "|<101>"}}},
        {{DefaultPublic(U16(76), 2)}, Public, U16(76), "<487>", {{1, "|<116>"}}},
        {{ModelInfo(U8(193), 3), Default(BitsAt(648, 6, 9), 1)}, Main, BitsAt(648, 6, 9), "<130>:",
         {{0, "|<131>"}, {8, ""}}},
        {{Default(U16(408), 1)}, Main, U16(408), "<1855>",
         {{0, "|<148>"}, {2, "|<563>"}, {3, "|<398>"}, {4, "|<148>"}, {5, ""}}},
        {{}, Main, U32(612), "<8587>", {{1, "|<6460>"}, {2, "|<6461>"}, {4, ""}}},
        {{Main(BitAt(240, 20))}, Main, BitsAt(240, 0, 19), "",
         {{0, "<464>:|<917>"}, {1, "<465>:|<917>"}, {2, "<467>:|<917>"}, {3, "<466>:|<917>"},
          {5, "<470>:|<917>"}, {6, "<471>:|<917>"}, {7, "<1104>:|<917>"}, {8, "<499>:|<917>"},
          {9, "<477>:|<917>"}}},
        {{}, Main, BitsAt(648, 11, 13), "<4256>", {{2, "|<4258>"}, {3, "|<4259>"}}},
        {{Main(U16(676), 3)}, Main, BitsAt(648, 14, 15), "<6483>", {{1, "|<6484>"}, {2, "|<6485>"}}},
        {{Default(U16(940), 4)}, Main, U16(940), "<6424>",
         {{0, "|<6455>"}, {1, "|<6456>"}, {2, "|<6457>"}, {3, "|<6458>"}}},
        {{}, Main, U16(1038), "<6490>", {{1, "|<6492>"}, {3, "|<6494>"}}},
        {{}, Main, U16(2660), "<4261>", {{1, "|<4263>"}, {2, "|<4264>"}}},
    };
    // clang-format on
    for (const Setting& setting : settings)
        for (const auto& [value, word] : setting.words)
            ExpectChanges({{std::to_string(value),
                            {All(setting.given), setting.change(setting.field, value)},
                            {setting.name + word}}});

    // A value without a word can end in three ways. The first case drops the row as if nothing had
    // changed, the unknown reproduction counts as a change that is not shown, and a source or
    // media type that the model does not list is shown as <2124>.
    ExpectChanges({
        {"values without a word that have no row",
         {Main(U32(240), 0x100004), Main(BitsAt(648, 11, 13), 4), Main(U16(940), 5), Main(U16(1038), 4),
          Main(U16(2660), 4)},
         kNoChanges},
        {"an unknown color reproduction", {Main(U16(678), 4)}, kHiddenChange},
        {"a source and a media type that the model lacks",
         {Public(U16(88), 300), Public(U32(196), 0x10001)},
         {"<114>|<2124>", "<115>|<2124>"}},
        {"a shift in inches", {ModelInfo(U16(234), 0), MainReal(824, 0.1)}, {"<273> X;|0.30 in"}},
    });
}

TEST_F(Differences, WhatTheModelCannotDoHasNoRow)
{
    // Each of the four kinds of sheet can be switched on in two places, and these are the second
    // ones. The first switch of <500> is bit 0 at 76.
    const Change extraSheets =
        All({Main(BitAt(116, 0)), Main(BitAt(128, 0)), Main(U8(2459)), Main(BitAt(148, 0))});
    const Change oldSystem = [](SummaryTest& test) { test.host.options.systemKind = 3; };
    // Both the capabilities and the device option are gone. Zeros in their place mean a device
    // without color, so the automatic mode is listed as <563>, just as on a monochrome device.
    const Change noRecords = [](SummaryTest& test) {
        test.host.withheld = {Record::Capabilities};
        test.host.Options(Feature::Device).clear();
    };
    // When only the first switch differs, the second still keeps the sheet on. The row therefore
    // appears but says <917>, on, and not off. The data format shows that two reasons for leaving
    // out a row differ: under another printer language it is no change at all, while a fixed
    // format leaves a hidden one.
    ExpectChanges({
        {"extra sheets by their second switches",
         {extraSheets},
         {"<500>:|<917>", "<505>:|<917>", "<61000>:|<917>", "<509>:|<917>"}},
        {"one switch off, the other on", {Default(BitAt(76, 0)), Both(BitAt(116, 0))}, {"<500>:|<917>"}},
        {"no extra sheets", {extraSheets, Caps(BitAt(214, 7))}, kNoChanges},
        {"model type 11",
         {extraSheets, Main(BitAt(16, 4)), Main(U8(2460)), Main(U8(996)), ModelInfo(U8(193), 11)},
         kNoChanges},
        {"no edge smoothing", {Main(BitAt(16, 4)), Caps(BitAt(194, 31))}, kNoChanges},
        {"a data format in another printer language", {Main(BitAt(648, 6))}, kNoChanges},
        {"a fixed data format",
         {Main(BitAt(648, 6)), ModelInfo(U8(193), 3), Device(BitAt(206, 31))},
         kHiddenChange},
        {"no direct printing on this model", {Main(BitAt(16, 27))}, kNoChanges},
        {"none on this system", {Main(BitAt(16, 27)), Caps(BitAt(206, 24)), oldSystem}, kNoChanges},
        {"a binding margin in place of the shift",
         {Both(BitAt(68, 0)), MainReal(824, 1), MainReal(832, 1), Main(BitAt(16, 17))},
         kNoChanges},
        {"missing records read as zeros", {noRecords, ColorMode(4)}, {"<1855>|<563>"}},
    });
}

TEST_F(Differences, ToneGivesWayToManualColorInAColorMode)
{
    // The tone is a signed 16-bit value. -5 is stored as 65531 and has to come back as -5 in the
    // row.
    const Change changes = All({Main(U16(486), static_cast<u16>(-5)), Main(BitAt(16, 30))});
    // The two values are listed together under their heading even if just one of them has changed,
    // which is why the unchanged one appears with 0.
    const Rows tone{"<28>;", "  <29>;|-5", "  <30>;|0"};
    const Rows manualColor{"<6405>:|<917>"};
    // Manual color wins in output that is in color, and tone in output that is not. The latter
    // means mode 2, mode 3 with the gray bit at 428, or a monochrome device. Both keeps the mode
    // itself from adding a row.
    ExpectChanges({
        {"mode 0", {changes}, manualColor},
        {"mode 1", {changes, Both(U16(408), 1)}, manualColor},
        {"mode 2", {changes, Both(U16(408), 2)}, tone},
        {"mode 3", {changes, Both(U16(408), 3)}, manualColor},
        {"mode 3 in gray", {changes, Both(U16(408), 3), Main(BitAt(428, 6))}, tone},
        {"mode 4", {changes, Both(U16(408), 4)}, manualColor},
        {"a monochrome device", {changes, MonochromeDevice()}, tone},
        {"manual color alone", {Main(BitAt(16, 30)), MonochromeDevice()}, kHiddenChange},
        {"contrast alone, right to left",
         {Main(U16(488), 7), MonochromeDevice(), Speaking(13)},
         {"<28>;", "  :<29>|0", "  :<30>|7"}},
    });
}

TEST_F(Differences, TheColorModeDecidesOnTheColorRows)
{
    // Two color settings that differ from the default throughout the cases below, so that a case
    // shows whether the color mode lets their rows through.
    const Change colorSettings = All({Main(U32(412), 2), Main(U32(612), 1)});
    const std::string saving = "<8586>|<703>";
    const std::string adjustment = "<8587>|<6460>";
    // The toner saving at 412 is a set of bits, and one kind is named even if several are set. 10
    // is 8 for all colors plus 2 for text, and text wins. With the value at 420 set, images go
    // before text, and adding 4 for custom, which makes 14, goes before both.
    ExpectChanges({
        {"monochrome", {colorSettings, Main(U16(678), 1), ColorMode(2)}, {"<1855>|<563>"}},
        {"monochrome on such a device", {colorSettings, ColorMode(2), MonochromeDevice()}, kHiddenChange},
        {"by object", {colorSettings, ColorMode(3)}, {"<1855>|<398>", saving, adjustment}},
        {"by object in gray", {colorSettings, ColorMode(3), Main(BitAt(428, 6))}, {"<1855>|<398>"}},
        {"automatic",
         {colorSettings, ColorMode(4), Caps(BitAt(214, 12))},
         {"<1855>|<9049>", saving, adjustment}},
        {"automatic on a monochrome device",
         {colorSettings, ColorMode(4), MonochromeDevice()},
         {"<1855>|<563>"}},
        {"the same by default", {colorSettings, Both(U16(408), 4), MonochromeDevice()}, {saving, adjustment}},
        {"restricted color shows the default mode", {ModelInfo(BitAt(16, 7))}, {"<1855>|<148>"}},
        {"toner saving of no kind", {Main(U32(412), 0)}, {"<8586>"}},
        {"in text before all colors", {Main(U32(412), 10)}, {saving}},
        {"in images before text", {Main(U32(412), 10), Main(U32(420))}, {"<8586>|<705"}},
        {"custom before all", {Main(U32(412), 14), Main(U32(420))}, {"<8586>|<704"}},
    });
}

TEST_F(Differences, ColorsThatTheDeviceMatchesHideTheDriversOwnSettings)
{
    // Changes four of the driver's own settings and picks table 2 instead of the default's 1, so
    // there is something to hide as well as a row for the matching itself.
    const Change given = All({DeviceMatchesColors(), Main(U16(678), 1), Main(U32(412), 8), Main(U32(612), 1),
                              Main(BitsAt(648, 14, 15), 1), Main(U16(2662), 2)});
    // The rows of the driver's own settings, which return as soon as one condition for matching by
    // the device fails.
    const Rows own{"<6422>;|<1161>", "<8586>|<149>", "<8587>|<6460>", "<6483>|<6484>"};
    // With the default table the matching is active and still hides these rows, but has no row
    // itself as it does not differ. The last case loses <6483> too, because that row needs the
    // value 3 at 676.
    ExpectChanges({
        {"the device matches", {given}, {"<8985>:|<917>"}},
        {"in Arabic", {given, Speaking(1)}, {":<8985>|<917>"}},
        {"in Farsi", {given, Speaking(41)}, {"<8985>:|<917>"}},
        {"with the default table", {given, Main(U16(2662), 1)}, kNoChanges},
        {"in monochrome", {given, Both(U16(408), 2)}, {"<6483>|<6484>"}},
        {"manual color", {given, Both(BitAt(16, 30))}, own},
        {"no table", {given, Main(U16(2662), 0)}, own},
        {"the host matches", {given, ModelInfo(BitAt(48, 0))}, own},
        {"the model cannot", {given, ModelInfo(BitAt(232, 2), 0)}, own},
        {"another kind of matching", {given, Main(U16(676), 2)}, {own.begin(), own.end() - 1}},
    });
}

TEST_F(Differences, CustomColorDataNameTheAdjustment)
{
    // The key gives the word just as the value at 612 does, 2 being <6461>. The addition in
    // parentheses goes in front of the colon that the name already has.
    ExpectChanges({
        {"in use", {PrinterColorData(2), HostText(8587, L"Adjust:")}, {"Adjust (<8940>):|<6461>"}},
        {"only the printer's key", {PrinterColorData(0, 2)}, kNoChanges},
        {"under a security package", {PrinterColorData(2), InBlock(60003, U32(20))}, kNoChanges},
        {"without matching", {PrinterColorData(2), Main(U16(676), 7)}, kNoChanges},
        {"too long to be read", {PrinterColorData(2, 0, 1729)}, kNoChanges},
    });

    // Stands for the printers folder until the end of the test, so it may not come before the
    // cases above.
    const auto explorer = PretendExplorer();
    // In the folder the data count only when both keys are set. The word still follows the job's
    // key: 1 gives <6460>, whatever the printer's key of 3 says.
    ExpectChanges({
        {"only the job's key in the printers folder", {PrinterColorData(2)}, kNoChanges},
        {"both keys there", {PrinterColorData(1, 3)}, {"<8587> (<8940>):|<6460>"}},
    });
}

TEST_F(Differences, ColorDataAreTheProfilesWhenThereIsAComment)
{
    // The printer, the profile and later the user's profile get the different keys 1, 2 and 3, so
    // the word in the row tells whose data were read.
    Arrange({PrinterColorData(1)});
    StoreDevMode(7, host.DevMode());
    host.Values().Write("QVP_0007_QVColorData2", ColorData(2, 0));
    EXPECT_EQ(ListChanges({"Seven", 7, std::nullopt}), Rows{"<8587> (<8940>):|<6460>"});
    // What matters is that a comment is given, not what it says: an empty one already switches
    // from the printer's color data to those of the profile.
    EXPECT_EQ(ListChanges({"Seven", 7, ""}), Rows{"<8587> (<8940>):|<6461>"});

    host.ConnectAsClient(Place::PerUser);
    // The number 7 now exists in both places. As a client the listing has to take the user's
    // profile and its color data.
    StoreDevMode(7, host.DevMode(), Place::PerUser);
    host.Values(Place::PerUser).Write("QVP_0007_QVColorData2", ColorData(3, 0));
    EXPECT_EQ(ListChanges({"Seven", 7, ""}), Rows{"<8587> (<8940>):|<6462>"});
}

// The model's bins have the ids 1, 2 and 3.
TEST_F(Differences, OutputBinsAreComparedByTheirIds)
{
    // A value below 1000 is a position in the model's list, and one from 1000 on is 1000 plus a
    // bin id. 1001 therefore means id 1, which is at position 0, and equals a default of 0.
    const auto bin = [](u32 listed, u32 byDefault) {
        return All({Main(U16(404), listed), Default(U16(404), byDefault)});
    };
    // Gives bin 2 another position on the sheet than the model's list does. It is used if there is
    // an option at that position; for 9 there is none, and the list's position 1 is taken.
    const auto sheetPlacesBin2At = [](u32 position) -> Change {
        return [=](SummaryTest& test) { test.host.binPositions[2] = position; };
    };
    // Five finishing settings that are switched on. With a bin that the model does not list, the
    // bin's row has to stand alone.
    const Change finishing = All({Main(BitAt(16, 3)), Main(BitAt(16, 10)), Main(BitAt(902, 9)),
                                  Main(BitAt(430, 9)), Main(BitAt(432, 15))});
    // The two forms must be translated before they are compared. 1001 against 1 looks like the
    // same number, but is position 0 against position 1, so it gives a row. Two positions without
    // a bin are equal even though their numbers differ.
    ExpectChanges({
        {"the same position", {bin(2, 2)}, kNoChanges},
        {"the id of the default position", {bin(1001, 0)}, kNoChanges},
        {"the position of the default id", {bin(1, 1002)}, kNoChanges},
        {"an id that equals the default position", {bin(1001, 1)}, {"<6103>|<60000>"}},
        {"another position", {bin(1, 0)}, {"<6103>|<60001>"}},
        {"the sheet's own position", {bin(1002, 0), sheetPlacesBin2At(2)}, {"<6103>|<60002>"}},
        {"which has no option", {bin(1002, 0), sheetPlacesBin2At(9)}, {"<6103>|<60001>"}},
        {"an unlisted id hides the finishing", {bin(1004, 0), finishing}, {"<6103>|<2124>"}},
        {"so does an unlisted position", {bin(3, 0), finishing}, {"<6103>|<2124>"}},
        {"two positions that have no bin", {bin(3, 4)}, kNoChanges},
        {"bin id 0 at the default position",
         {bin(1000, 0), InOption(Feature::OutputBin, 0, U16(14), 0)},
         kNoChanges},
        {"bin id 0 elsewhere",
         {bin(1000, 1), InOption(Feature::OutputBin, 0, U16(14), 0)},
         {"<6103>|<60000>"}},
    });
}

TEST_F(Differences, NamesAreDressedForTheLanguage)
{
    const Change rotate = Main(BitAt(16, 2));
    const Change mirror = Main(BitAt(648, 0));
    const Change cover = Main(BitAt(76, 0));
    // The punctuation belongs partly to the host's text and partly to the language. A colon or
    // semicolon that is there already is not doubled, even if a mnemonic such as (&F) follows it
    // and has to be removed first. Right-to-left languages move the colon to the front in narrow
    // rows, but leave it behind in wide ones.
    ExpectChanges({
        {"French",
         {rotate, mirror, cover, Speaking(12)},
         {"<118> ;|<917>", "<4243>:|<917>", "<500> :|<917>"}},
        {"no second colon",
         {rotate, mirror, cover, HostText(118, L"a;"), HostText(4243, L"b:"), HostText(500, L"c:"),
          Speaking(12)},
         {"a;|<917>", "b:|<917>", "c:|<917>"}},
        {"nor a second in front", {mirror, HostText(4243, L":b"), Speaking(1)}, {":b|<917>"}},
        {"a narrow row moves the colon", {Main(U16(500), 2), HostText(6211, L"n:"), Speaking(1)}, {":n|2"}},
        {"a wide row does not",
         {Main(U16(500), 2), HostText(6211, L"n:"), Speaking(1), WideRows()},
         {"n:|2"}},
        {"a mnemonic behind the colon",
         {Main(BitAt(1030, 0)), HostText(8516, L"f:(&F)"), Speaking(17)},
         {"f:|<917>"}},
        {"Japanese",
         {Main(BitsAt(16, 20, 23), 3), Caps(U16(296)), Main(BitAt(430, 9)), Main(BitAt(240, 20)),
          Speaking(17)},
         {"<21>;|<6497>", "<1959>:|<917>", "<1960>:|<917>"}},
        {"the host's own wide form", {Main(BitsAt(648, 11, 13), 1), WideRows()}, {"<4256>|wide <4257>"}},
    });
}

} // namespace
} // namespace qv::test
