// What the page shows when it opens, in every language and on every platform, and what opening it costs.
#include "harness/gdi_objects.h"
#include "page/page_fixture.h"

namespace qv::test
{
namespace
{

constexpr Flag<u32> kHideFactoryDefault{4448, Bit{0}};
constexpr Field<u8> kModelType{193};
constexpr int kCommentLabel = 1057;
constexpr Flag<u8> kHotKeyButton{206, Bit{7}}; // of the capabilities

using Opening = PageFixture;

LOGFONTA FontOf(HWND control)
{
    LOGFONTA font{};
    GetObjectA(std::bit_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}

// The summary's rows and the space around them.
bool SummaryHasButtonFace(const Dialog& page)
{
    const auto face = static_cast<LRESULT>(GetSysColor(COLOR_BTNFACE));
    return SendMessageW(page.Item(kSummary), LVM_GETBKCOLOR, 0, 0) == face &&
           SendMessageW(page.Item(kSummary), LVM_GETTEXTBKCOLOR, 0, 0) == face;
}

TEST_F(Opening, ANewPrinterGetsItsFactoryDefault)
{
    VisitPage([&](Dialog page) {
        EXPECT_EQ(page.Title(), host.Utf8Text(8524));
        const std::pair<int, u32> texts[] = {
            {1010, 1921}, {106, 3505},  {107, 1925}, {108, 1923}, {110, 919},   {109, 1926},  {111, 1927},
            {1057, 1949}, {1895, 2708}, {1, 915},    {2, 1999},   {1061, 3503}, {5103, 3518}, {1037, 1941},
        };
        for (const auto& [control, text] : texts)
            EXPECT_EQ(page.Text(control), host.Utf8Text(text)) << control;
        EXPECT_EQ(page.Column(kRows), Names{kFactory});
        EXPECT_EQ(page.SelectedRows(kRows), Ids{0});
        EXPECT_THAT(page.Column(kSummary, 1), testing::Contains(testing::HasSubstr("A4")));
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kAdd, kImport, kApply}));
        EXPECT_FALSE(page.IsVisible(kRenewHotKeys) || page.IsVisible(kOwnStore));
        EXPECT_TRUE(SummaryHasButtonFace(page));
        EXPECT_EQ(GetFocus(), page.Item(IDOK));
    });
    EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 1U);
    EXPECT_EQ(host.StoredHeaders().at(0).nProfRegNum, 0U);
    EXPECT_EQ(host.UserValues().Read("QvClientProfile"), Bytes{0});
    EXPECT_EQ(host.told.sheetUpdates, 1);
    EXPECT_EQ(host.told.devModeResets, 0);
}

TEST_F(Opening, TheModelMayHideTheFactoryDefault)
{
    host.ModelInfo().Set(kHideFactoryDefault, true);
    VisitPage([&](Dialog page) {
        EXPECT_THAT(page.Column(kRows), IsEmpty());
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kAdd, kImport}));
        ExpectHeader("A");
        page.Click(kAdd);
        EXPECT_EQ(page.Column(kRows), Names{"A"});
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
    });
    EXPECT_EQ(host.StoredNames(), Names{kFactory});
}

TEST_F(Opening, SelectsTheAppliedProfile)
{
    host.texts[1940] = L"Werkseinstellung";
    host.StoreProfile(MakeHeader("First", 1, "One"));
    host.StoreProfile(MakeHeader("Second", 2, "Two"));
    const struct
    {
        const char* applied;
        Ids selected;
        std::string comment;
        Ids enabled;
    } cases[] = {
        {"Second", {2}, "Two", {kAdd, kDelete, kEdit, kImport, kApply, kExport}},
        {kFactory, {0}, host.Utf8Text(1941), {kAdd, kImport, kApply}},
        {"Gone", {}, host.Utf8Text(2123), {kAdd, kImport}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.applied);
        host.Settings().Set(kAppliedName, each.applied);
        VisitPage([&](Dialog page) {
            EXPECT_EQ(page.Cell(kRows, 0, 0), "Werkseinstellung");
            EXPECT_EQ(page.SelectedRows(kRows), each.selected);
            EXPECT_EQ(page.Text(kComment), each.comment);
            EXPECT_EQ(page.Rows(kSummary).empty(), each.selected.empty());
            EXPECT_EQ(EnabledButtonsOf(page), each.enabled);
        });
    }
}

TEST_F(Opening, WithNoRowSelectedTheDetailsShowNoProfile)
{
    StoreProfiles({"A", "B"});
    host.Settings().Set(kAppliedName, "B");
    VisitPage([&](Dialog page) {
        ASSERT_THAT(page.Rows(kSummary), testing::Not(IsEmpty()));
        page.SelectRows(kRows, {});
        EXPECT_EQ(page.Text(kComment), host.Utf8Text(2123));
        EXPECT_THAT(page.Rows(kSummary), IsEmpty());

        page.SelectRow(kRows, "B");
        EXPECT_EQ(page.Text(kComment), "About B");
        EXPECT_THAT(page.Rows(kSummary), testing::Not(IsEmpty()));
    });
}

// A page is set up once: a repeated WM_INITDIALOG must not reload the list or move the selection.
TEST_F(Opening, ASecondInitialisationChangesNothing)
{
    StoreProfiles({"A", "B"});
    VisitPage([&](Dialog page) {
        page.SelectRow(kRows, "B");
        host.told = {};
        page.Send(WM_INITDIALOG, 0, 0);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "A", "B"}));
        EXPECT_EQ(page.SelectedRows(kRows), Ids{2});
        EXPECT_EQ(page.Text(kComment), "About B");
        EXPECT_EQ(host.told.sheetUpdates, 0);
        EXPECT_THAT(host.told.reads, IsEmpty());
        EXPECT_THAT(host.told.writes, IsEmpty());
    });
}

TEST_F(Opening, ASummaryWithoutColumnsEndsTheInitialisationAfterRowsAndBindings)
{
    StoreProfiles({"A"});
    BindApplications({1, 7});
    const auto refusal =
        REPLACE_IMPORT(SendMessageW, [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == LVM_INSERTCOLUMNW && GetDlgCtrlID(window) == kSummary)
                return -1;
            return REAL_IMPORT(SendMessageW)(window, message, wParam, lParam);
        });
    // Only the capability hides the hot key's button on this way out.
    for (const bool hotKeyButton : {false, true})
    {
        SCOPED_TRACE(hotKeyButton);
        host.Capabilities().Set(kHotKeyButton, hotKeyButton);
        host.told = {};
        VisitPage([&](Dialog page) {
            EXPECT_EQ(page.Column(kRows), (Names{kFactory, "A"}));
            EXPECT_TRUE(page.IsEnabled(kComment) && page.IsEnabled(kCommentLabel));
            EXPECT_EQ(page.IsVisible(kRenewHotKeys), hotKeyButton);
            EXPECT_FALSE(SummaryHasButtonFace(page));
            EXPECT_NE(GetFocus(), page.Item(IDOK));
        });
        ASSERT_EQ(StoredBindings().size(), 1U);
        EXPECT_EQ(StoredBindings()[0].nProfRegNum, 1U);
        EXPECT_EQ(host.told.sheetUpdates, 1);
    }
}

// A fax is read-only, and only some printer languages let a profile be edited, deleted or exported.
TEST_F(Opening, TheRightAndThePrinterLanguageDecideWhatMayChange)
{
    // Without the factory default the applied profile is the first row, which is selected at once: no later
    // change of selection sets the buttons again.
    host.ModelInfo().Set(kHideFactoryDefault, true);
    StoreProfiles({"A", "B"});
    host.Settings().Set(kAppliedName, "A");
    const Ids everything = {kAdd, kDelete, kEdit, kImport, kApply, kExport};
    const Ids unchangeable = {kAdd, kImport, kApply};
    const struct
    {
        bool mayChange;
        u8 type;
        Ids enabled; // none: the page is read-only
        // The early platform restricts only a client, and the narrow one goes by the language alone.
        u32 platform = 2;
    } cases[] = {
        {false, 0, {}},
        {true, 4, {}},
        {true, 0, everything},
        {true, 1, everything},
        {true, 2, everything},
        {true, 3, everything},
        {true, 13, everything},
        {true, 7, unchangeable},
        {true, 9, unchangeable},
        {true, 11, unchangeable},
        {true, 0, everything, 1},
        {true, 0, everything, 3},
        {true, 7, unchangeable, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Format("type %d on platform %u", c.type, c.platform));
        host.options.canChangeSettings = c.mayChange;
        host.options.platformKind = c.platform;
        host.ModelInfo().Set(kModelType, c.type);
        VisitPage([&](Dialog page) {
            EXPECT_EQ(EnabledButtonsOf(page), c.enabled);
            EXPECT_EQ(page.IsEnabled(kRows), !c.enabled.empty());
            EXPECT_EQ(page.IsEnabled(kEditingHint), !c.enabled.empty());
            EXPECT_TRUE(page.IsEnabled(IDOK) && page.IsEnabled(kBindings));
            EXPECT_EQ(page.Text(kComment), "About A");
        });
    }
}

TEST_F(Opening, IsRefusedSilentlyWhenBlockedOrWithoutARecord)
{
    const auto expectRefusal = [&] {
        EXPECT_EQ(TheModule().RunProfile(nullptr, host.Collection(), nullptr, nullptr), 0);
        EXPECT_EQ(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr), 0U);
        EXPECT_THAT(host.told.writes, IsEmpty());
    };
    for (const Record record : {Record::DevMode, Record::Settings, Record::ModelInfo, Record::PrinterHandle})
    {
        host.withheld = {record};
        expectRefusal();
    }
    host.withheld = {};
    host.options.commandBlocked = true;
    expectRefusal();
}

TEST_F(Opening, ResetsTheSettingsForANewUserAndForAFactoryDefaultOfAnotherSize)
{
    constexpr Field<u8> kAlwaysKept{1836};
    host.UserValues().Delete("QvProfileCount");
    VisitPage();
    EXPECT_EQ(host.UserValues().Read("QvProfileCount"), Bytes());
    EXPECT_EQ(host.told.devModeResets, 1);
    EXPECT_EQ(host.told.devModeUpdates, 1);

    standin::StoreProfileValue(host.Values(), 0, "Default DevMode", Bytes(4000));
    standin::StoreProfileValue(host.Values(), 0, "HvOld", Bytes{1});
    host.DevMode().Set(kCopies, 5);
    host.Settings().Set(kAlwaysKept, 7);
    VisitPage();
    EXPECT_EQ(host.DevMode().Get(kCopies), 1);
    EXPECT_EQ(host.Settings().Get(kAlwaysKept), 7);
    EXPECT_EQ(host.Values().Read("QVP_0000").value().size(), 268U); // the host's new entry alone
}

TEST_F(Opening, TheHostsRefreshDoesNotSwitchAKeptBookletOn)
{
    static constexpr Flag<u16> kBooklet{64, Bit{0}};
    struct BookletHost : TestHost
    {
        void UpdateSheet() override { Settings().Set(kBooklet, true); }
    } eager;
    for (const bool kept : {true, false})
    {
        eager.Settings().Set(Flag<u32>{1816, Bit{6}}, kept);
        ExpectDialog([](Dialog page) { page.Click(IDCANCEL); });
        TheModule().RunProfile(nullptr, eager.Collection(), nullptr, nullptr);
        EXPECT_EQ(eager.Settings().Get(kBooklet), !kept);
    }
}

TEST_F(Opening, TemplateAndFontGoByLanguageAndWindows)
{
    constexpr char kSans[] = "Microsoft Sans Serif";
    const struct
    {
        u16 language;
        WindowsRelease windows;
        u16 templateId;
        const char* face;
        int points;
        BYTE charSet;
    } cases[] = {
        {1033, kWindowsVista, 11123, "Segoe UI", 8, 1},
        {1033, kWindowsXP, 11124, kSans, 8, 1},
        {1033, kWindowsNT4, 11125, kSans, 8, 1},
        {3084, kWindowsVista, 11124, kSans, 8, 1},
        {1032, kWindowsVista, 11124, kSans, 9, 161},
        {1049, kWindowsVista, 11124, kSans, 8, 204},
        {1054, kWindowsVista, 11124, kSans, 9, 222},
        {1025, kWindowsVista, 11128, kSans, 9, 178},
        {1065, kWindowsVista, 11128, kSans, 9, 178},
        {1037, kWindowsVista, 11128, kSans, 9, 177},
        {1041, kWindowsVista, 11126, "Ms UI Gothic", 9, 128},
        {1042, kWindowsVista, 11127, "Gulim", 9, 129},
        {192, kWindowsVista, 11129, "Simsun", 9, 134},
        {193, kWindowsVista, 11130, "PMingliu", 9, 136},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.language);
        const auto windows = PretendWindows(each.windows);
        host.options.language = each.language;
        VisitPage([&](Dialog page) {
            const LOGFONTA font = FontOf(page.Item(kRows));
            EXPECT_EQ(page.TemplateId(), each.templateId);
            EXPECT_STREQ(font.lfFaceName, each.face);
            EXPECT_EQ(font.lfHeight, -MulDiv(each.points, GetDeviceCaps(WindowDC(), LOGPIXELSY), 72));
            EXPECT_EQ(font.lfCharSet, each.charSet);
        });
    }
}

TEST_F(Opening, ALongNameWidensTheColumn)
{
    const std::string name(31, 'W');
    host.StoreProfile(MakeHeader(name, 1));
    VisitPage([&](Dialog page) {
        const ListView rows = page.List(kRows);
        EXPECT_EQ(rows.Send(LVM_GETCOLUMNWIDTH), rows.Send(LVM_GETSTRINGWIDTHA, 0, AsParam(name.c_str())) +
                                                     60 - GetSystemMetrics(SM_CXVSCROLL));
    });
}

TEST_F(Opening, OneChangeOfSelectionBuildsOneSummary)
{
    StoreProfiles({"A", "B", "C"});
    host.Settings().Set(kAppliedName, "B");
    const auto takeSummarized = [&] {
        Names profiles;
        for (const Access& read : std::exchange(host.told.reads, {}))
            if (read.name.ends_with("DevMode") && !read.name.starts_with("QVP_0000"))
                profiles.push_back(read.name.substr(0, 8));
        return profiles;
    };
    VisitPage([&](Dialog page) {
        EXPECT_EQ(takeSummarized(), Names{"QVP_0002"});
        page.SelectRows(kRows, {1});
        EXPECT_EQ(takeSummarized(), Names{"QVP_0001"});
        page.Press(VK_END);
        EXPECT_EQ(takeSummarized(), Names{"QVP_0003"});
        EXPECT_EQ(page.Text(kComment), "About C");
        ExpectHeader("D");
        page.Click(kAdd);
        EXPECT_EQ(takeSummarized(), Names{"QVP_0004"});
    });
    EXPECT_THAT(takeSummarized(), IsEmpty());
}

TEST_F(Opening, EachIconIsDecodedOnceAndNoGdiObjectIsLeft)
{
    StoreProfiles({"A", "B"});
    std::multiset<int> pictures;
    const auto counter =
        REPLACE_IMPORT(FindResourceA, [&](HMODULE module, const char* name, const char* type) {
            pictures.insert(LOWORD(name));
            return REAL_IMPORT(FindResourceA)(module, name, type);
        });
    const auto work = [&](Dialog page) {
        DragRows(page, {1, 2}, 0);
        RedrawWindow(page.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    };
    VisitPage(work);
    for (int icon = 50813; icon <= 50857; ++icon)
        EXPECT_EQ(pictures.count(icon), 1U) << icon;

    const int objects = CountGdiObjects();
    VisitPage(work);
    EXPECT_LE(CountGdiObjects(), objects);
}

} // namespace
} // namespace qv::test
