// The page's work on the narrow platform, and in languages of other scripts.
#include "page/page_fixture.h"

namespace qv::test
{
namespace
{

using Platform = PageFixture;

// The tests mask a box's flags with both bits and compare against both or against 0, so a box that
// sets only one of the two fails either way.
constexpr UINT kRightToLeft = MB_RTLREADING | MB_RIGHT;

// Looks at the disk itself instead of asking the host. On the narrow platform a value is a file in
// the system directory whose name joins printer and value: "QVP_0002_HvFormToTray" of printer X is
// X_QVP_0002_HvFormToTray.
bool HasValueFile(const std::string& printer, const char* value)
{
    char directory[MAX_PATH]{};
    GetSystemDirectoryA(directory, MAX_PATH);
    return std::filesystem::exists(Format(R"(%s\%s_%s)", directory, printer.c_str(), value));
}

TEST_F(Platform, TheNarrowPageSavesAppliesEditsAndDeletes)
{
    const auto windows = UseNarrowPlatform();
    host.DevMode().Set(kCopies, 3);
    VisitPage([&](Dialog page) {
        EXPECT_EQ(page.TemplateId(), 11125);
        EXPECT_FALSE(IsWindowUnicode(page.Window()));
        for (const char* name : {"A", "B"})
        {
            ExpectHeader(name, "Narrow");
            page.Click(kAdd);
        }
        EXPECT_THAT(page.Column(kSummary), testing::Contains("Narrow"));
        // Both profiles were saved with 3 copies. Moving the device mode to 4 first means that the
        // 3 expected after the visit can only come from the stored profile B, which Add left
        // selected.
        host.DevMode().Set(kCopies, 4);
        page.Click(kApply);
    });
    EXPECT_EQ(host.DevMode().Get(kCopies), 3);
    EXPECT_EQ(host.Settings().Get(kAppliedName), "B");
    EXPECT_TRUE(HasValueFile(host.NarrowName(), "QVP_0002_Default DevMode"));
    EXPECT_TRUE(HasValueFile(host.NarrowName(), "QVP_0002_HvFormToTray"));

    VisitPage([&](Dialog page) {
        EXPECT_EQ(page.SelectedRows(kRows), Ids{0}); // whichever profile is applied
        page.SelectRow(kRows, "B");
        // Renaming B to A, and then adding another A, both meet the stored A, so each click needs
        // a header dialog and a question. Both answers are No, so B is still there and selected
        // for the deletion.
        ExpectHeader("A");
        ExpectMessageBox(IDNO);
        page.Click(kEdit);
        ExpectHeader("A");
        ExpectMessageBox(IDNO);
        page.Click(kAdd);
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
    });
    // The boxes stand in the order of the clicks: Edit, Add, Delete. Only Add's question is not a
    // narrow one.
    EXPECT_TRUE(messageBoxes.at(0).narrow && !messageBoxes.at(1).narrow && messageBoxes.at(2).narrow);
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A"}));
    EXPECT_FALSE(HasValueFile(host.NarrowName(), "QVP_0002_Default DevMode"));
    EXPECT_EQ(host.Settings().Get(kAppliedName), "None");
}

TEST_F(Platform, TheNarrowPageFindsItsProfilesAfterThePrinterWasRenamed)
{
    const auto windows = UseNarrowPlatform();
    // The record is the name followed by zero bytes up to 260, since resize fills with zeros. The
    // comparisons below therefore cover the padding as well as the text.
    const auto recordOf = [](const std::string& name) {
        Bytes record(name.begin(), name.end());
        record.resize(260);
        return record;
    };
    const std::string formerName = host.NarrowName() + " before";
    host.options.printerName = ToWide(formerName, CP_ACP);
    VisitPage([&](Dialog page) {
        host.DevMode().Set(kCopies, 3);
        ExpectHeader("A");
        page.Click(kAdd);
    });
    EXPECT_EQ(host.Values().Read("PrinterName"), recordOf(formerName));

    // Drops whatever the first visit left in the user's key, so the second visit has to find the
    // profile without it. The printer then goes by its present name, while the profile was saved
    // under the former one.
    host.UserValues().DeleteKey();
    host.options.printerName = host.Name();
    host.DevMode().Set(kCopies, 4);
    OnPage([&](Dialog page) {
        page.SelectRow(kRows, "A");
        page.Click(IDOK);
    });
    EXPECT_EQ(host.DevMode().Get(kCopies), 3);
    EXPECT_FALSE(HasValueFile(formerName, "QVP_0001_Default DevMode"));
    EXPECT_EQ(host.Values().Read("PrinterName"), recordOf(host.NarrowName()));
}

// The system's code page is a Western one here, so the name survives only if it never goes through that.
TEST_F(Platform, ADoubleByteNameIsSavedAppliedAndDeleted)
{
    // The name 表紙 in code page 932, two bytes to a character.
    const std::string stored = "\x95\x5C\x8E\x86"; // its second byte is a backslash's
    host.options.language = 1041;
    host.texts[562] = L"なし(&N)";
    host.DevMode().Set(kCopies, 3);
    OnPage([&](Dialog page) {
        ExpectHeader("表紙", "日本語");
        page.Click(kAdd);
        EXPECT_EQ(page.Text(kComment), "日本語");
        host.DevMode().Set(kCopies, 4);
        page.Click(IDOK);
    });
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, stored}));
    EXPECT_EQ(host.Settings().Get(kAppliedName), stored);
    EXPECT_EQ(host.DevMode().Get(kCopies), 3);

    // The name that comes back is cut between characters.
    ASSERT_TRUE(SaveAs("Other"));
    // Room for three bytes and the terminating zero. The third byte of the name is the first half
    // of 紙, so only 表, two bytes, is given back.
    char buffer[4];
    ExpectHeader("表紙");
    ExpectMessageBox(IDYES);
    EXPECT_EQ(TheModule().EditProfileDialog(nullptr, host.Collection(), nullptr, "Other", buffer, 4), 1);
    EXPECT_THAT(messageBoxes.at(0).text, testing::HasSubstr("表紙"));
    EXPECT_STREQ(buffer, "\x95\x5C");

    VisitPage([&](Dialog page) {
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
    });
    EXPECT_EQ(host.StoredNames(), Names{kFactory});
    // The bytes of なし in code page 932: the text set above without its "(&N)".
    EXPECT_EQ(host.Settings().Get(kAppliedName), "\x82\xC8\x82\xB5");
}

TEST_F(Platform, QuestionsReadFromTheRightButTheReplaceQuestionsNotInFarsi)
{
    StoreProfiles({"A", "B"});
    for (const u16 language : {1025, 1037, 1065})
    {
        SCOPED_TRACE(language);
        host.options.language = language;
        // Each language starts with an empty record, so that the indexes 0, 1 and 2 below mean
        // this round's Add, Edit and Delete. As every answer is No, the stored list is also the
        // same for the next language.
        messageBoxes.clear();
        VisitPage([&](Dialog page) {
            page.SelectRow(kRows, "B");
            for (const int button : {kAdd, kEdit, kDelete})
            {
                // Deleting asks for no header. The other two get the name A, which is taken, and
                // so lead to the replace question.
                if (button != kDelete)
                    ExpectHeader("A");
                ExpectMessageBox(IDNO);
                page.Click(button);
            }
        });
        const UINT replaceReading = language == 1065 ? 0 : kRightToLeft;
        EXPECT_EQ(messageBoxes.at(0).flags & kRightToLeft, replaceReading);
        EXPECT_EQ(messageBoxes.at(1).flags & kRightToLeft, replaceReading);
        EXPECT_EQ(messageBoxes.at(2).flags & kRightToLeft, kRightToLeft);
    }
}

// A row's name is drawn as it stands in either direction: an "&" in it is a character of the name, not the
// mark of a letter.
TEST_F(Platform, ARowsIconStandsWhereReadingBeginsAndRightToLeftItsNameIsDrawnAsItStands)
{
    constexpr int kWidth = 330;
    constexpr int kHeight = 36;
    // The only row, as the page draws it for a profile of this name and icon.
    const auto picture = [&](const char* name, u32 icon) {
        ProfileHeader header = MakeHeader(name, 1);
        header.nProfileIcon = icon;
        // A count of 1 makes this header the whole list, without a factory default, so the item
        // drawn below as number 0 is the profile itself.
        host.Values().WriteNumber("QvProfileCount", 1);
        host.Values().Write("QvProfileData", BytesOf(header));
        Bytes pixels(kWidth * kHeight * 4);
        VisitPage([&](Dialog page) {
            const UniqueDC dc(CreateCompatibleDC(nullptr));
            const UniqueBitmap bitmap(CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
            // Declared after the bitmap and so destroyed before it: a bitmap has to be out of the
            // device context before it is deleted.
            const Selection selected(dc.get(), bitmap.get());
            const DRAWITEMSTRUCT item{.CtlID = kRows,
                                      .itemAction = ODA_DRAWENTIRE,
                                      .hDC = dc.get(),
                                      .rcItem = {0, 0, kWidth, kHeight}};
            page.Send(WM_DRAWITEM, kRows, AsParam(&item));
            GetBitmapBits(bitmap.get(), static_cast<LONG>(pixels.size()), pixels.data());
        });
        return pixels;
    };
    // The columns, or else the lines, of pixels in which two pictures differ.
    const auto differences = [](const Bytes& one, const Bytes& other, bool lines) {
        std::set<int> found;
        for (int byte = 0; byte < std::ssize(one); ++byte)
            if (one[byte] != other.at(byte))
                found.insert(lines ? byte / 4 / kWidth : byte / 4 % kWidth);
        return found;
    };
    // The name is the same in both pictures, so what differs is the icon alone.
    const auto columnsOfIcon = [&] { return differences(picture("A", 3), picture("A", 20), false); };
    const auto standsAt = [](int left) {
        using namespace testing;
        // Two icons may agree in some columns. The check therefore asks for more than 16 differing
        // columns, all within the 32 from `left`: for 2, columns 2 to 33.
        return AllOf(SizeIs(Gt(16U)), Each(AllOf(Ge(left), Lt(left + 32))));
    };
    EXPECT_THAT(columnsOfIcon(), standsAt(2));
    host.options.language = 1037;
    EXPECT_THAT(columnsOfIcon(), standsAt(205));
    // Were the "&" taken as a mark, only the line under the next letter would tell the two names apart.
    EXPECT_THAT(differences(picture("A&B", 3), picture("AB", 3), true), testing::SizeIs(testing::Gt(1U)));
    host.options.wideRowLayout = true;
    EXPECT_THAT(columnsOfIcon(), standsAt(285));
}

} // namespace
} // namespace qv::test
