// Loading the watermark list, and measuring a watermark.
#include "store/watermark_list.h"

#include "harness/host_test.h"
#include "harness/raw_fields.h"

namespace qv::test
{
namespace
{

using namespace raw;
using testing::ElementsAre;

// The number in braces is a byte offset within a 948-byte watermark record. Neighbours leave no
// room to grow: 40 wide characters take 80 bytes, so the name ends where kText begins, and the
// face at 164 runs for 40 bytes up to the color at 204.
constexpr Text<wchar_t, 40> kName{0};
constexpr Text<wchar_t, 40> kText{80};
constexpr Text<char, 40> kFace{164};
constexpr Field<u32> kColor{204};
constexpr Text<wchar_t, 38> kColorName{208};
constexpr Field<u32> kColorId{284};
constexpr Field<i32> kAngle{316};

// A face that loading leaves as it is. Upper and lower case have to match too, since
// AMissingFaceBecomesThatOfTheLanguage gets "liberation sans" replaced.
constexpr char kInstalledFace[] = "Liberation Sans";

// Loading has no cause to change this record.
Bytes Mark(std::wstring_view name, const Values& fields = {}, std::string_view face = kInstalledFace,
           std::wstring_view colorName = L"Gray")
{
    // The values in fields come after the gray defaults and win over them, as in the red record
    // further down. Gray with the id 1871 is a pair that color output keeps, so a plain record
    // passes through loading unchanged.
    Bytes record = With(Bytes(948), Values{U32(204, 0xC8C8C8), U32(284, 1871)} + fields);
    View(record).Set(kName, name);
    View(record).Set(kFace, face);
    View(record).Set(kColorName, colorName);
    return record;
}

// Store writes a list into the host's values, Load reads it back through a new list object, and
// LoadColumn reduces the result to one field. A test can therefore change the host between two
// loads and see the effect of that change alone.
class WatermarkListTest : public HostTest
{
protected:
    void Store(std::initializer_list<Bytes> records, Place place = Place::Printer)
    {
        Bytes data;
        for (const Bytes& record : records)
            Append(data, record);
        // The size of a record is not stored: it follows from the length of the data over this
        // count, as in 1896 / 2 = 948. The records of one call must therefore be equally long.
        host.Values(place).WriteNumber("HvWMarkCount", records.size());
        host.Values(place).Write("HvWMarkData", data);
    }

    std::vector<Bytes> Load(const Values& main = {}, bool succeeds = true)
    {
        const Bytes settings = With(host.Settings(), main);
        CWMarkLinkFromToReg list(host.Bridge(), settings);
        // This must not end the function, because a load that fails can still leave records, and
        // TheDiagonalIsThatOfTheCurrentPage counts them.
        EXPECT_EQ(list.Load(), succeeds);
        std::vector<Bytes> records;
        while (WatermarkRecord* record = list.GetAt(records.size()))
            records.push_back(record->Fields().ToBytes());
        return records;
    }

    template <class Descriptor>
    std::vector<typename Descriptor::Value> LoadColumn(Descriptor field, const Values& main = {})
    {
        std::vector<typename Descriptor::Value> column;
        for (const Bytes& record : Load(main))
            column.push_back(ConstView(record).Get(field));
        return column;
    }

    void MakeMonochromePrinter() { Put(host.Option(Feature::Device, 0), {BitAt(190, 0, 0)}); }
};

TEST_F(WatermarkListTest, APrinterWithoutAListHasFourPredefinedWatermarks)
{
    const auto predefined = [](const wchar_t* name, const wchar_t* text, u32 textId, u32 size, u32 style) {
        Bytes record = Mark(name,
                            {U32(160, textId), U32(288, size), U32(292, style), U32(296, 2), U32(316, 55),
                             U8(320, 1), U32(324, 1), U8(334, 1), U8(335, 1), U32(340, 0xC8C8C8)},
                            "Arial");
        View(record).Set(kText, text);
        for (std::size_t index = 0; index < 16; ++index)
            Put(record, {U32(344 + 4 * index, 0xFFFFFF)});
        return record;
    };

    const std::vector<Bytes> records = Load();

    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(Differences(records[0], predefined(L"CONFIDENTIAL 1", L"CONFIDENTIAL", 1910, 120, 0)), "");
    EXPECT_EQ(Differences(records[1], predefined(L"CONFIDENTIAL 2", L"CONFIDENTIAL", 1910, 100, 2)), "");
    EXPECT_EQ(Differences(records[2], predefined(L"COPY", L"COPY", 1911, 150, 4)), "");
    EXPECT_EQ(Differences(records[3], predefined(L"DRAFT", L"DRAFT", 1913, 180, 4)), "");
    EXPECT_TRUE(host.told.writes.empty());
}

TEST_F(WatermarkListTest, ThePredefinedOnesFollowLanguageAndPrinter)
{
    host.options.language = 0x411;
    MakeMonochromePrinter();
    EXPECT_THAT(LoadColumn(kName), ElementsAre(L"CONFIDENTIAL", L"INTERNAL", L"COPY", L"DRAFT"));
    EXPECT_THAT(LoadColumn(Field<u32>{160}), ElementsAre(1910, 1914, 1911, 1913));
    EXPECT_THAT(LoadColumn(kColor), ElementsAre(0x4D4D4D, 0x4D4D4D, 0x4D4D4D, 0xB3B3B3));
    EXPECT_THAT(LoadColumn(kColorId), ElementsAre(1906, 1906, 1906, 1902));

    // Without a stored list, loading succeeds even when the current paper cannot be had. The four
    // records are still there, but their names are empty.
    host.withheld = {Record::CurrentPaper};
    EXPECT_THAT(LoadColumn(kName), ElementsAre(L"", L"", L"", L""));
}

TEST_F(WatermarkListTest, TheUsersRecordsFollowThePrintersAsTheyAreStored)
{
    // The last value fills the final four bytes of the record, which shows that it is copied to
    // its end. The printer's copy loses the flags at 300 and 312 and gets the angle 55, while the
    // user's copy keeps its flags and even its unknown face.
    const Values marked = {U8(300, 1), U8(312, 1), U32(944, 0x12345678)};
    const Bytes own = Mark(L"b", marked, "No Such Face");
    Store({Mark(L"A", marked, "No Such Face"), Mark(L"B"), Mark(L"")});
    Store({Mark(L"B", marked), own, Mark(L"")}, Place::PerUser);

    const std::vector<Bytes> records = Load();

    // Six records are stored. The user's B is left out because the printer's list has that name
    // already, which puts the user's b at index 3. Records with an empty name are not dropped.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(Differences(ConstView(records[0]).From(204),
                          ConstView(Mark(L"A", {U32(316, 55), U32(944, 0x12345678)})).From(204)),
              "");
    EXPECT_EQ(ConstView(records[0]).Get(kFace), "Arial");
    EXPECT_EQ(Differences(records[1], Mark(L"B")), "");
    EXPECT_EQ(Differences(records[3], own), "");

    CWMarkLinkFromToReg list(host.Bridge(), host.Settings());
    list.Load();
    // Names are compared with regard to case, or the B at index 1 would be found first. An empty
    // name finds nothing, although such records are in the list.
    EXPECT_EQ(list.GetByName(L"b"), list.GetAt(3));
    EXPECT_EQ(list.GetByName(L""), nullptr);
}

TEST_F(WatermarkListTest, RecordsHaveTheSizeOfDataOverCount)
{
    for (const std::size_t size : {900, 1000})
    {
        Bytes first = Mark(L"A", {U32(896, 0xFFFFFFFF)});
        Bytes second = Mark(L"B");
        // Taken before the resizing. At 900 bytes the value at 896 is the last one stored, and the
        // bytes from 900 on load as zeros; at 1000 bytes the 0xEE from 948 on is dropped.
        const Bytes expected = first;
        first.resize(size, 0xEE);
        second.resize(size, 0xEE);
        Store({first, second});

        EXPECT_THAT(Load(), ElementsAre(expected, Mark(L"B"))) << size;
    }
}

TEST_F(WatermarkListTest, AListThatCannotBeBelievedCountsAsAbsent)
{
    const Bytes unterminated(960, 'x');
    host.Values().Write("HvWMarkData", unterminated);
    host.UserValues().Write("HvWMarkData", Mark(L"Own"));
    // 960 bytes are enough for 12 names of 80 bytes, but not for 13.
    for (const u32 count : {0u, 13u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        host.Values().WriteNumber("HvWMarkCount", count);
        host.UserValues().WriteNumber("HvWMarkCount", count);
        EXPECT_THAT(LoadColumn(kName), ElementsAre(L"CONFIDENTIAL 1", L"CONFIDENTIAL 2", L"COPY", L"DRAFT"))
            << count;
    }

    host.Values().WriteNumber("HvWMarkCount", 12); // each is just its name
    // The names have no terminator, so reading has to stop after the 40 characters of the field.
    // Equal names within one list are kept. The user's count is still 0xFFFFFFFF, so that list
    // adds nothing.
    EXPECT_EQ(LoadColumn(kName), std::vector(12, std::wstring(40, 0x7878)));

    host.refuseRead = Named("HvWMarkData");
    EXPECT_EQ(Load().size(), 4u);
}

TEST_F(WatermarkListTest, TheDiagonalIsThatOfTheCurrentPage)
{
    Store({Mark(L"Fixed", {U32(316, 10)}), Mark(L"Diagonal", {U8(312, 1), U32(316, 10)})});
    Put(host.DevMode(), {U16(76, 2)});
    // The second record's own angle of 10 gives way to the diagonal because its byte at 312 is
    // set. For A4 in landscape that is the arctangent of 210 / 297, about 35 degrees; upright it
    // is 55.
    EXPECT_THAT(LoadColumn(kAngle), ElementsAre(10, 35));

    // Size 4 is the current A4 paper. With a measure of zero there is no diagonal, and the angle
    // becomes 0.
    Put(host.Option(Feature::PrintSize, 4), {U16(26, 0)});
    EXPECT_THAT(LoadColumn(kAngle), ElementsAre(10, 0));

    host.withheld = {Record::CurrentPaper};
    EXPECT_EQ(Load({}, false).size(), 1u);
}

TEST_F(WatermarkListTest, AMissingFaceBecomesThatOfTheLanguage)
{
    Store({Mark(L"A", {}, "liberation sans")});
    host.texts = {{1885, L"Old 1885"}, {1886, L"Old 1886"}, {1887, L"Old 1887"}, {1888, L"Old 1888"}};
    const struct
    {
        u16 language;
        const char* face;
        const char* oldFace;
    } cases[] = {{0x411, "MS PGothic", "Old 1885"},
                 {0x412, "Gulim", "Old 1888"},
                 {0xC0, "SimSun", "Old 1886"},
                 {0xC1, "MingLiU", "Old 1887"},
                 {0x41E, "Microsoft Sans Serif", "Microsoft Sans Serif"},
                 {0x407, "Arial", "Arial"}};
    for (const auto& c : cases)
    {
        host.options.language = c.language;
        EXPECT_THAT(LoadColumn(kFace), ElementsAre(c.face));
        // The pretence lasts until the end of this pass, so the next language starts on the
        // ordinary system again. On NT 4 the four East Asian languages take their face from the
        // host's texts 1885 to 1888.
        const auto windows = PretendWindows(kWindowsNT4);
        EXPECT_THAT(LoadColumn(kFace), ElementsAre(c.oldFace));
    }

    host.options.language = 0x411;
    // With the byte at 252 set, the model's own language at 256 goes before the one in the
    // options.
    Put(host.ModelInfo(), {U8(252, 1), U16(256, 0x412)});
    EXPECT_THAT(LoadColumn(kFace), ElementsAre("Gulim"));
}

TEST_F(WatermarkListTest, TheOutputIsInColorUnlessSomethingForbidsIt)
{
    Store({Mark(L"Red", {U32(204, 0x0000FF), U32(284, 1872)})});
    const struct
    {
        // Some conditions work only in pairs: bit 22 at 198 and bit 10 at 8 forbid color together
        // but not singly, and the gray bit at 428 counts in color mode 3 but not in mode 1.
        Values switchable, modelInfo, main;
        bool inColor;
    } cases[] = {
        {{}, {}, {}, true},
        {{}, {BitAt(16, 7, 1)}, {}, false},
        {{}, {BitAt(16, 7, 1)}, {U8(1000, 1)}, true},
        {{BitAt(198, 22, 1)}, {BitAt(8, 10, 1)}, {}, false},
        {{BitAt(198, 22, 1)}, {}, {}, true},
        {{}, {BitAt(8, 10, 1)}, {}, true},
        {{}, {}, {U16(408, 2)}, false},
        {{}, {}, {U16(408, 3)}, true},
        {{}, {}, {U16(408, 3), BitAt(428, 6, 1)}, false},
        {{}, {}, {U16(408, 1), BitAt(428, 6, 1)}, true},
    };
    for (const auto& c : cases)
    {
        // Both records are built anew for each case, so no bit carries over to the next. Bit 0 at
        // 190 has to be 1, since without a color device no case could be in color.
        host.Options(Feature::Device) = {With(Bytes(210), c.switchable + Values{BitAt(190, 0, 1)})};
        host.ModelInfo().Fill(With(standin::MakeModelInfo(), c.modelInfo));
        EXPECT_THAT(LoadColumn(kColor, c.main), ElementsAre(c.inColor ? 0x0000FF : 0x4D4D4D)) << &c - cases;
    }
}

TEST_F(WatermarkListTest, ColorsAreNamedAfreshAndSuitTheOutput)
{
    const auto colored = [](u32 color, u32 id, const wchar_t* name) {
        return Mark(L"", {U32(204, color), U32(284, id)}, kInstalledFace, name);
    };
    Store({colored(0x0000FF, 1872, L"Rot"), colored(0x000000, 1870, L""), colored(0x808080, 1904, L""),
           colored(0x777777, 1878, L""), colored(0xFF0000, 1899, L"Blue"),
           colored(0x999999, 1899, L"Mauve")});

    // The stored names do not matter: "Rot" becomes "Red". The pair 0x808080 and 1904 belongs to
    // monochrome output and turns into the gray of color output, while a custom color under 1878
    // keeps its value.
    EXPECT_THAT(LoadColumn(kColor), ElementsAre(0x0000FF, 0, 0xC8C8C8, 0x777777, 0xFF0000, 0xC8C8C8));
    EXPECT_THAT(LoadColumn(kColorId), ElementsAre(1872, 1870, 1871, 1878, 1876, 1871));
    EXPECT_THAT(LoadColumn(kColorName), ElementsAre(L"Red", L"Black", L"Gray", L"Custom", L"Blue", L"Gray"));

    const Values monochromeJob = {U16(408, 2)};
    EXPECT_THAT(LoadColumn(kColor, monochromeJob),
                ElementsAre(0x4D4D4D, 0x4D4D4D, 0x808080, 0x4D4D4D, 0x4D4D4D, 0x4D4D4D));
    EXPECT_THAT(LoadColumn(kColorId, monochromeJob), ElementsAre(1906, 1906, 1904, 1906, 1906, 1906));

    MakeMonochromePrinter(); // which does not change palettes: black stays
    EXPECT_THAT(LoadColumn(kColorId), ElementsAre(1906, 1870, 1904, 1906, 1906, 1906));
}

TEST_F(WatermarkListTest, ATextIsMeasuredIn960thsOfAnInch)
{
    LOGFONTA font{};
    const auto spy = REPLACE_IMPORT(CreateFontIndirectA, [&](const LOGFONTA* wanted) {
        font = *wanted;
        return REAL_IMPORT(CreateFontIndirectA)(wanted);
    });
    const auto measure = [](u32 style) {
        WatermarkRecord record(Mark(L"", {U32(288, 72), U32(292, style)}, "Liberation Mono"));
        record.Fields().Set(kText, L"0123456789");
        return CWMSettings(record).MeasureText();
    };

    // This face's characters are 0.6 of its size wide, and its lines 1.133 high.
    const TextExtent extent = measure(0);
    // A size of 72 points is one inch, or 960 units. Ten characters are 10 * 0.6 * 960 = 5760
    // wide, and a line is 1.133 * 960 = 1088 high.
    EXPECT_NEAR(extent.width, 5760, 10);
    EXPECT_NEAR(extent.height, 1088, 3);

    for (const u32 style : {0, 2, 4, 6})
    {
        measure(style);
        // The style is a set of bits, 2 for italic and 4 for bold, so 6 has to give both.
        EXPECT_EQ(font.lfWeight, style >= 4 ? 700 : 400);
        EXPECT_EQ(font.lfItalic != 0, style == 2 || style == 6);
    }
}

} // namespace
} // namespace qv::test
