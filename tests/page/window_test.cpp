// The page as a window among the host's: keys, help, its file dialogs, and the modeless page.
#include "page/page_fixture.h"

namespace qv::test
{
namespace
{

// Takes the commands that the page posts to itself, in place of their being carried out.
class PostedCommands
{
public:
    Ids Take() { return std::exchange(m_commands, {}); }

private:
    Ids m_commands;
    ImportPatch m_patch = REPLACE_IMPORT(PostMessageW, [this](HWND to, UINT message, WPARAM id, LPARAM data) {
        if (message != WM_COMMAND)
            return REAL_IMPORT(PostMessageW)(to, message, id, data);
        m_commands.push_back(static_cast<int>(id));
        return TRUE;
    });
};

// Whether Alt and that letter are somebody's hot key.
bool IsHotKeyTaken(char letter)
{
    const bool free = RegisterHotKey(nullptr, 1, MOD_ALT, letter);
    UnregisterHotKey(nullptr, 1);
    return !free;
}

using Keys = PageFixture;

TEST_F(Keys, TheRowsKeysPressEnabledButtonsOnly)
{
    StoreProfiles({"A"});
    PostedCommands posted;
    VisitPage([&](Dialog page) {
        const auto pressAll = [&](const Ids& rows) {
            page.SelectRows(kRows, rows);
            for (const UINT key : {VK_INSERT, VK_DELETE, VK_SPACE})
                page.Press(key);
            return posted.Take();
        };
        EXPECT_EQ(pressAll({1}), (Ids{kAdd, kDelete, kApply}));
        EXPECT_EQ(pressAll({0}), (Ids{kAdd, kApply}));
    });
}

TEST_F(Keys, HotKeysGoByTheLanguage)
{
    StoreProfiles({"A"});
    host.Capabilities().Set(Flag<u8>{206, Bit{7}}, true);
    const struct
    {
        u16 language;
        std::string letters;
        Ids ids;
        Ids buttons;
    } cases[] = {
        {1033,
         "AEDUIXNP",
         {49253, 49257, 49256, 49285, 49267, 49288, 49272, 49280},
         {kAdd, kEdit, kDelete, kApply, kImport, kExport, kRenewHotKeys, kApply}},
        {1031,
         "HBLIEZNR",
         {49266, 49254, 76, 49267, 49257, 49242, 49272, 49282},
         {kAdd, kEdit, kDelete, kImport, kExport, kApply, kRenewHotKeys, kApply}},
        {1034,
         "GELIEP",
         {49265, 49257, 76, 49267, 49257, 49280},
         {kAdd, kEdit, kDelete, kImport, kEdit, kApply}},
        {1036,
         "JMSIEP",
         {49268, 49271, 49283, 49267, 49257, 49280},
         {kAdd, kEdit, kDelete, kImport, kExport, kApply}},
        {1053,
         "LRTIEV",
         {76, 49282, 49284, 49267, 49257, 49286},
         {kAdd, kEdit, kDelete, kImport, kExport, kApply}},
    };
    PostedCommands posted;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.language);
        std::string letters;
        Ids ids;
        const auto recorder = REPLACE_IMPORT(RegisterHotKey, [&](HWND, int id, UINT modifiers, UINT key) {
            EXPECT_EQ(modifiers, UINT{MOD_ALT});
            letters += static_cast<char>(key);
            ids.push_back(id);
            return FALSE; // a key that is refused still counts when its id arrives
        });
        host.options.language = each.language;
        VisitPage([&](Dialog page) {
            page.SelectRow(kRows, "A");
            page.Send(WM_COMMAND, kRenewHotKeys);
            for (const int id : each.ids)
                page.Send(WM_HOTKEY, id);
        });
        EXPECT_EQ(letters, each.letters);
        EXPECT_EQ(ids, each.ids);
        EXPECT_EQ(posted.Take(), each.buttons);
    }
}

TEST_F(Keys, HotKeysLastFromTheirCommandToTheWindowsEndAndPressEnabledButtonsOnly)
{
    constexpr int kAddKey = 49253;
    VisitPage([&](Dialog page) {
        EXPECT_FALSE(IsHotKeyTaken('A'));
        page.Send(WM_HOTKEY, kAddKey);
        page.Send(WM_COMMAND, kRenewHotKeys);
        EXPECT_TRUE(IsHotKeyTaken('A'));

        ExpectDialog([&](Dialog header) {
            page.Send(WM_HOTKEY, kAddKey); // no second dialog comes over the first
            header.Click(IDCANCEL);
        });
        page.Send(WM_HOTKEY, kAddKey);

        PostedCommands posted;
        page.Send(WM_HOTKEY, 49256); // Delete, with the factory default selected
        page.Send(WM_HOTKEY, 49272); // the renewal, which this model does not offer
        EXPECT_THAT(posted.Take(), IsEmpty());
    });
    EXPECT_FALSE(IsHotKeyTaken('A'));
}

class Help : public PageFixture
{
protected:
    static void AskForHelp(const Dialog& page, int control)
    {
        const HELPINFO request{.cbSize = sizeof(request), .iCtrlId = control};
        page.Send(WM_HELP, 0, AsParam(&request));
    }
};

// The stand-in's help is a message box, whose text goes by the page's help id and the control.
TEST_F(Help, ComesFromTheHostAndOnTheNarrowPlatformOnlyForARightClick)
{
    const auto ask = [&](Dialog page) {
        ExpectMessageBox();
        page.Send(WM_CONTEXTMENU, AsParam(page.Item(kAdd)));
        EXPECT_THAT(messageBoxes.back().text, testing::StartsWith("Saves the current settings"));
        AskForHelp(page, kDelete);
    };
    ExpectMessageBox();
    VisitPage(ask);
    EXPECT_THAT(messageBoxes.at(1).text, testing::StartsWith("Deletes"));

    const auto windows = UseNarrowPlatform();
    VisitPage(ask);
}

TEST_F(Help, IsNotShownForAFileDialogFromVistaOn)
{
    VisitPage([&](Dialog page) {
        const auto dialog = REPLACE_IMPORT(GetOpenFileNameW, [&](OPENFILENAMEW*) {
            AskForHelp(page, kImport);
            return FALSE;
        });
        page.Click(kImport);
        ExpectMessageBox();
        AskForHelp(page, kImport);

        const auto windows = PretendWindows(kWindowsXP);
        ExpectMessageBox();
        page.Click(kImport);
    });
}

using FileDialogs = PageFixture;

TEST_F(FileDialogs, AskForProfileFilesInThePlatformsText)
{
    StoreProfiles({"A"});
    for (const bool narrow : {false, true})
    {
        host.options.platformKind = narrow ? 3 : 2;
        fileDialogs.clear();
        VisitPage([&](Dialog page) {
            page.SelectRow(kRows, "A");
            for (const int button : {kImport, kExport})
            {
                ExpectFileDialog({});
                page.Click(button);
            }
        });
        for (const ShownFileDialog& shown : fileDialogs)
        {
            EXPECT_EQ(shown.narrow, narrow);
            EXPECT_EQ(shown.save, &shown == &fileDialogs.back());
            EXPECT_EQ(shown.title, host.Utf8Text(shown.save ? 1937 : 1936));
            EXPECT_EQ(shown.filter, (Names{"Profile files (*.qvp)", "*.qvp", "All files (*.*)", "*.*"}));
            EXPECT_EQ(shown.defaultExtension, shown.save ? "*.txt" : "*.qvp");
            EXPECT_EQ(shown.flags, DWORD{OFN_LONGNAMES | OFN_PATHMUSTEXIST} |
                                       (shown.save ? OFN_NOREADONLYRETURN : OFN_FILEMUSTEXIST));
        }
    }
}

class Modeless : public PageFixture
{
protected:
    Modeless()
    {
        StoreProfiles({"A"});
        collection->SetUIManager(&host);
        collection->SetDriverUIManager(&host);
    }

    CApiControlSet& Item() const { return *collection->GetItem(0, 0x10000); }

    // The module does not tell its window, so a host looks for it.
    Dialog CreatePage()
    {
        SIZE size{};
        EXPECT_EQ(Item().CreatePage(&size), &size);
        const Dialog page(FindWindowW(L"#32770", host.Text(8524).c_str()));
        RECT place{};
        EXPECT_TRUE(GetWindowRect(page.Window(), &place));
        EXPECT_EQ(size.cx, place.right - place.left);
        EXPECT_EQ(size.cy, place.bottom - place.top);
        ShowWindow(page.Window(), SW_SHOWNORMAL);
        page.Settle();
        return page;
    }

    std::unique_ptr<CApiCtrlSetCollection> collection =
        TheModule().Make<CApiCtrlSetCollection>("CControlSetProfil");
};

TEST_F(Modeless, IsMadeOnceWorksAndGoesWithTheCollection)
{
    const Dialog page = CreatePage();
    EXPECT_EQ(CreatePage().Window(), page.Window());
    page.SelectRow(kRows, "A");
    page.Click(kApply);
    EXPECT_EQ(host.DevMode().Get(kCopies), 11);
    page.Send(WM_COMMAND, kRenewHotKeys);
    page.Click(kApply);

    EXPECT_TRUE(Item().StorePrinterName(0));
    EXPECT_TRUE(page.IsEnabled(kApply));
    EXPECT_FALSE(IsHotKeyTaken('A'));
    page.Click(kApply);
    Item().SyncPrinterBinding(0);
    EXPECT_TRUE(page.IsEnabled(kApply));

    collection.reset();
    EXPECT_FALSE(IsWindow(page.Window()));
}

TEST_F(Modeless, CanBeMadeAgainAfterTheHostHasDestroyedIt)
{
    DestroyWindow(CreatePage().Window());
    Item().SyncPrinterBinding(0);
    EXPECT_TRUE(Item().StorePrinterName(0));
    host.StoreProfile(MakeHeader("B", 2));
    EXPECT_EQ(CreatePage().Column(kRows), (Names{kFactory, "A", "B"}));
}

TEST_F(Modeless, StaysEmptyAndHarmlessWithoutTheHostsRecords)
{
    host.withheld = {Record::Settings};
    const Dialog page = CreatePage();
    EXPECT_THAT(page.Column(kRows), IsEmpty());
    for (const int command : {kAdd, kApply, kDelete, kOwnStore, kBindings})
        page.Send(WM_COMMAND, command);
    page.Click(IDOK);
    EXPECT_FALSE(page.IsOpen());
    EXPECT_THAT(host.told.writes, IsEmpty());
}

// The host keeps its page for the life of its sheet, and saves and edits through the exports meanwhile.
TEST_F(Modeless, DoesNotOverwriteAProfileThatWasSavedBesideIt)
{
    const Dialog page = CreatePage();
    ASSERT_TRUE(SaveAs("Beside"));
    ExpectHeader("On the page");
    page.Click(kAdd);
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "Beside", "On the page"}));
    EXPECT_EQ(page.Column(kRows), host.StoredNames());

    host.StoreProfile(MakeHeader("1", 11));
    DragRows(page, {3}, 1);
    host.StoreProfile(MakeHeader("2", 12));
    page.SelectRow(kRows, "A");
    ExpectHeader("Edited");
    page.Click(kEdit);
    host.StoreProfile(MakeHeader("3", 13));
    page.SelectRow(kRows, "Beside");
    ExpectMessageBox(IDYES);
    page.Click(kDelete);
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "On the page", "Edited", "1", "2", "3"}));
}

} // namespace
} // namespace qv::test
