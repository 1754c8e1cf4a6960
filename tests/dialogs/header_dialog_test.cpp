// The profile-header dialog on its own. What the page does with its result is tested with the page.
#include "dialogs/add_profile_dlg.h"
#include "harness/handmade_file.h"
#include "harness/host_test.h"

namespace qv::test
{
namespace
{

constexpr int kName = 1038;
constexpr int kComment = 1037;
constexpr int kIcons = 1042;
constexpr int kColors = 181;
constexpr int kSummary = 1074;
// An entry of the color list, not a control: the last one, behind the sixteen listed colors at 0
// to 15.
constexpr int kCustom = 16;

// Repeats bytes, not characters: fifteen times the two bytes of one Japanese character gives 30
// bytes.
std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

// Header, code page and dialog object outlive a single Run, so a second Run opens on what the
// first one left, and the dialog object has to cope with being used again.
class HeaderDialog : public HostTest
{
public:
    // Returns true when the dialog was left with OK and false after Cancel. The steps are
    // announced first, because DoModal comes back only once they have closed the dialog. The list
    // is loaded anew each time, so changes to the store and to codePage count if they are made
    // before the call.
    bool Run(Steps steps, const ProfileHeader* summaryProfile = nullptr)
    {
        CProfilLinkFromToReg list(host.Bridge(), codePage);
        list.Load();
        ExpectDialog(std::move(steps));
        return m_dialog.DoModal(nullptr, host.Bridge(), header, codePage, list, summaryProfile);
    }

    // Goes into the dialog and comes back changed only by OK. Left zeroed, it has an empty name,
    // and the dialog starts with OK disabled.
    ProfileHeader header{};
    UINT codePage = 1252;

private:
    CAddProfileDlg m_dialog;
};

TEST_F(HeaderDialog, HandsBackTheEntriesAndShowsThemAgain)
{
    // The dialog shows this number nowhere, yet it has to come back unchanged, as the last field
    // of the expected bytes.
    header.nProfRegNum = 7;
    EXPECT_TRUE(Run([&](Dialog dialog) {
        EXPECT_EQ(dialog.TemplateId(), 11147);
        EXPECT_EQ(dialog.Title(), host.Utf8Text(3506));
        EXPECT_EQ(dialog.Text(1040), host.Utf8Text(1932));
        EXPECT_EQ(dialog.Text(1041), host.Utf8Text(1933));
        dialog.Type(kName, "Café");
        dialog.Type(kComment, "Menu cards");
        dialog.Choose(kColors, 13);
        ShowWindow(dialog.Item(kIcons), SW_HIDE); // the icon counts without ever being drawn
        // LB_SETCURSEL sends the dialog no selection notification, so the icon arrives in the
        // header only if the list is asked for its selection.
        SendMessageW(dialog.Item(kIcons), LB_SETCURSEL, 44, 0);
        dialog.Click(IDOK);
    }));
    using namespace handmade;
    // The whole record is compared, 32 + 512 + 3 * 4 = 556 bytes, so the padding behind the texts
    // counts too. In code page 1252 the é is the single byte E9, and color entry 13 is 0x808000.
    const Bytes entered =
        Join({Padded("Caf\xE9", 32), Padded("Menu cards", 512), Dword(44), Dword(0x808000), Dword(7)});
    EXPECT_EQ(ConstView(BytesOf(header)).ToBytes(), entered);

    EXPECT_FALSE(Run([&](Dialog dialog) {
        EXPECT_EQ(dialog.Title(), host.Utf8Text(1930));
        EXPECT_EQ(dialog.Text(kName), "Café");
        EXPECT_EQ(dialog.Text(kComment), "Menu cards");
        EXPECT_EQ(dialog.Choice(kIcons), 44);
        EXPECT_EQ(dialog.Choice(kColors), 13);
        EXPECT_TRUE(dialog.IsEnabled(IDOK));
        EXPECT_GT(dialog.List(kSummary).RowCount(), 0);
        dialog.Type(kName, "Other");
        dialog.Choose(kIcons, 1);
        dialog.Click(IDCANCEL);
    }));
    // The name and icon changed before Cancel must not have reached the header, not even in part.
    EXPECT_EQ(ConstView(BytesOf(header)).ToBytes(), entered);
}

TEST_F(HeaderDialog, LogsTheFontForEachLabelAndForBothTitles)
{
    const DebugOutput log;
    EXPECT_FALSE(Run([&](Dialog dialog) { dialog.Click(IDCANCEL); }));
    std::vector<std::string> fontLines;
    // Keeps what stands before the marker and ignores the value behind it. The order of the lines
    // counts: eight for the labels, then two for the titles.
    for (const std::string& line : log.lines)
        if (line.find("m_hSmallFont = ") != std::string::npos)
            fontLines.push_back(line.substr(0, line.find("m_hSmallFont = ")));
    std::vector<std::string> expected(8, "Hv User  : ");
    expected.insert(expected.end(), 2, "Hv User  : ????");
    EXPECT_EQ(fontLines, expected);
}

TEST_F(HeaderDialog, RefusesOnlyTheEmptyNameAndTheFactoryDefaults)
{
    // Text 1940 is the factory default's name in the current language. Both it and the English
    // name are refused, and the lower-case spelling passes because the comparison heeds case.
    // Draft is already stored and still accepted: a name in use does not disable OK.
    host.texts[1940] = L"Werk";
    host.StoreProfile(MakeHeader("Draft", 1));
    Run([](Dialog dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        for (const auto& [name, accepted] : {std::pair{"Draft", true},
                                             {"Werk", false},
                                             {"Factory Default", false},
                                             {"factory default", true},
                                             {"", false}})
        {
            dialog.Type(kName, name);
            EXPECT_EQ(dialog.IsEnabled(IDOK), accepted) << name;
        }
        // The last name typed was the empty one, so OK is disabled and Return must leave the
        // dialog open for the Cancel that follows.
        dialog.Press(VK_RETURN);
        dialog.Click(IDCANCEL);
    });
}

TEST_F(HeaderDialog, GivesAnEmptyListTheFactoryDefaultOnce)
{
    host.Values().Delete("QvProfileCount");
    host.Values().Delete("QvProfileData");
    // The first run finds no list and stores the factory default; the second finds that one and
    // must not add another.
    for (int run = 0; run < 2; ++run)
        Run([](Dialog dialog) { dialog.Click(IDCANCEL); });
    EXPECT_EQ(host.StoredNames(), std::vector{host.Utf8Text(1940)});
}

TEST_F(HeaderDialog, LimitsAndEncodesItsTexts)
{
    const struct
    {
        u16 language;
        UINT codePage;
        u32 platform;
        const char* typed;
        const char* stored;
        // In characters. A name has 32 bytes with its terminator, which leaves 31 single-byte or
        // 15 double-byte characters. A comment is held to 255 bytes when typed, so to 127
        // double-byte characters, although its field has 512.
        int nameLength, commentLength;
    } cases[] = {
        {LANG_ENGLISH, 1252, 2, "a", "a", 31, 255},       {LANG_ENGLISH, 1252, 3, "é", "\xE9", 31, 255},
        {192, 936, 2, "中", "\xD6\xD0", 15, 127},         {LANG_JAPANESE, 932, 2, "あ", "\x82\xA0", 15, 127},
        {LANG_KOREAN, 949, 2, "가", "\xB0\xA1", 15, 127}, {193, 950, 2, "中", "\xA4\xA4", 15, 127},
        {LANG_RUSSIAN, 1252, 2, "ж", "\xE6", 31, 255}, // Russian brings its own code page
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        host.options.language = c.language;
        host.options.platformKind = c.platform;
        codePage = c.codePage;
        Run([&](Dialog dialog) {
            EXPECT_EQ(!IsWindowUnicode(dialog.Window()), c.platform == 3);
            // 300 characters are more than any of the limits, so it is the edits that cut the
            // text. The header carries over from case to case, and typing replaces the texts of
            // the case before.
            dialog.Type(kName, Repeated(c.typed, 300));
            dialog.Type(kComment, Repeated(c.typed, 300));
            dialog.Click(IDOK);
        });
        EXPECT_EQ(header.strProfileName, Repeated(c.stored, c.nameLength));
        EXPECT_EQ(header.strProfileInfo, Repeated(c.stored, c.commentLength));
    }
}

TEST_F(HeaderDialog, CutsOverlongTextsBetweenCharacters)
{
    codePage = 932;
    Run([](Dialog dialog) {
        // A text that is set, and not typed, passes the edits' limits.
        SetWindowTextW(dialog.Item(kName), std::wstring(16, L'あ').c_str());
        SetWindowTextW(dialog.Item(kComment), std::wstring(256, L'あ').c_str());
        dialog.Click(IDOK);
    });
    // Sixteen characters are 32 bytes and leave no room for the terminator. Cutting at 31 bytes
    // would split the last character, so 15 whole ones remain. The comment likewise goes from 256
    // characters, 512 bytes, to 255.
    EXPECT_EQ(header.strProfileName, Repeated("\x82\xA0", 15));
    EXPECT_EQ(header.strProfileInfo, Repeated("\x82\xA0", 255));
}

TEST_F(HeaderDialog, ListsTheColorsAndKeepsAnUnlistedOne)
{
    // In the order of the list's entries, as 0x00BBGGRR, so 0x0000FF is red. The last one matches
    // none of the sixteen before it and therefore has to show up as the custom entry.
    const COLORREF colors[] = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00,
                               0x00FFFF, 0xFF00FF, 0xC0C0C0, 0x808080, 0x000080, 0x008000,
                               0x800000, 0x808000, 0x800080, 0x008080, 0x123456};
    header = MakeHeader("Draft", 1);
    for (int entry = 0; entry <= kCustom; ++entry)
    {
        header.rgbIconColor = colors[entry];
        Run([&](Dialog dialog) {
            EXPECT_EQ(dialog.Choice(kColors), entry);
            EXPECT_EQ(dialog.Choices(kColors).at(entry), host.Utf8Text(2101 + entry));
            // OK without a new choice has to return the same color, also for the custom entry,
            // whose color stands in no list.
            dialog.Click(IDOK);
        });
        EXPECT_EQ(header.rgbIconColor, colors[entry]);
    }
}

TEST_F(HeaderDialog, LoadsEachColorsNameOnceHoweverOftenItIsDrawn)
{
    header = MakeHeader("Draft", 1);
    Run([&](Dialog dialog) {
        for (const int entry : {3, 12, 3})
        {
            dialog.Choose(kColors, entry);
            // Dropping the list down makes it draw its entries, and Settle lets that happen before
            // it closes again. Entry 3 is chosen twice so that a name already loaded is needed
            // once more.
            SendMessageW(dialog.Item(kColors), CB_SHOWDROPDOWN, TRUE, 0);
            dialog.Settle();
            SendMessageW(dialog.Item(kColors), CB_SHOWDROPDOWN, FALSE, 0);
        }
        dialog.Click(IDOK);
    });
    for (u32 name = 2101; name <= 2117; ++name)
        EXPECT_EQ(std::ranges::count(host.told.textLoads, name), 1) << name;
}

TEST_F(HeaderDialog, TakesACustomColorAndRemembersThePalette)
{
    header = MakeHeader("Draft", 1);
    header.rgbIconColor = 0x0000FF;
    // Only the first of the sixteen palette colors is stored. The others are filled from the
    // listed colors, which is why custom[15] is 0x008080, entry 15 of the list.
    host.Values().Write("ProfileCustomColor", handmade::Dword(0x111111));
    Run([&](Dialog dialog) {
        // Without a color the color dialog counts as cancelled, so its change to custom[0] must be
        // forgotten: the store keeps its four bytes, and the palette saved later still begins with
        // 0x111111.
        ExpectColorDialog(std::nullopt, [](COLORREF proposed, std::span<COLORREF> custom) {
            EXPECT_EQ(proposed, 0x0000FF);
            EXPECT_EQ(custom[0], 0x111111);
            EXPECT_EQ(custom[15], 0x008080);
            custom[0] = 0x999999;
        });
        dialog.Choose(kColors, kCustom);
        EXPECT_EQ(host.Values().Read("ProfileCustomColor"), handmade::Dword(0x111111));

        ExpectColorDialog(0x654321, [](COLORREF, std::span<COLORREF> custom) { custom[1] = 0x222222; });
        dialog.Choose(kColors, kCustom);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(header.rgbIconColor, 0x654321);
    const auto palette = RecordsOf<u32>(host.Values().Read("ProfileCustomColor").value());
    ASSERT_EQ(palette.size(), 16);
    // The first color was stored before, the second comes from the accepted color dialog, and the
    // third is still the listed red.
    EXPECT_THAT(std::vector(palette.begin(), palette.begin() + 3),
                testing::ElementsAre(0x111111, 0x222222, 0xFF));
}

TEST_F(HeaderDialog, SummarizesTheGivenProfileOrElseTheCurrentSettings)
{
    // The offset of dmCopies in a DEVMODEW: 64 bytes of device name, 12 up to the end of dmFields,
    // and five 16-bit fields. The stored profile gets 77 copies and the current settings 55, so
    // the number in the summary tells its source.
    constexpr Field<u16> kCopies{86};
    Bytes stored = host.DefaultDevMode();
    View(stored).Set(kCopies, 77);
    host.DevMode().Set(kCopies, 55);
    const ProfileHeader profile = MakeHeader("Draft", 1);
    host.StoreProfile(profile, {{"Default DevMode", stored}});

    const auto showing = [](const char* copies) {
        return [=](Dialog dialog) {
            EXPECT_THAT(dialog.Column(kSummary, 1), testing::Contains(copies));
            dialog.Click(IDCANCEL);
        };
    };
    Run(showing("77"), &profile);
    Run(showing("55"));
}

TEST_F(HeaderDialog, DecodesEachIconOnce)
{
    int loads = 0;
    const auto counter = REPLACE_IMPORT(LoadResource, [&](HMODULE module, HRSRC resource) {
        ++loads;
        return REAL_IMPORT(LoadResource)(module, resource);
    });
    Run([](Dialog dialog) {
        for (const int icon : {3, 44, 0})
            dialog.Choose(kIcons, icon);
        dialog.Click(IDCANCEL);
    });
    // One load for each of the icons 0 to 44, however often choosing one makes the list draw
    // again.
    EXPECT_EQ(loads, 45);
}

} // namespace
} // namespace qv::test
