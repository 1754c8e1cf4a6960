// The binding editor, and the list of known applications behind it.
#include "bindings_fixture.h"

namespace qv::test
{
namespace
{

// The length is one more than that of the text, which makes room for the null that ends a REG_SZ
// value.
Bytes RegistryText(const std::string& text)
{
    return handmade::Padded(text, text.size() + 1);
}

class BindingEditor : public BindingsFixture
{
public:
    // The printer's name becomes a single level of the path, so a caller must pass it without
    // backslashes, which would open further levels.
    standin::RegistryKey KnownAppsKey(const std::string& printer)
    {
        return {HKEY_CURRENT_USER, R"(SOFTWARE\Halvern Osel\)" + printer + R"(\ABPAppList)"};
    }

    // Works the editor for the first row, and then closes the bindings dialog with OK.
    void EditingFirst(const Steps& steps)
    {
        InBindingsAlone([&](Dialog bindings) {
            // Edit is offered for exactly one selected row, so the selection has to come before
            // the button.
            bindings.SelectRows(kList, {0});
            Open(bindings, kEdit, steps);
            bindings.Click(IDOK);
        });
    }
};

// Begins with the state of a fresh editor: the factory default is selected and a known application
// is the chosen source, but OK stays off because there is no name yet.
TEST_F(BindingEditor, BindsAKnownApplication)
{
    Adding([&](Dialog editor) {
        EXPECT_EQ(editor.Title(), host.Utf8Text(3522));
        EXPECT_EQ(editor.Column(kList), (Strings{host.Utf8Text(1940), "Draft", "Photo"}));
        EXPECT_EQ(editor.SelectedRows(kList), std::vector{0});
        EXPECT_TRUE(editor.IsChecked(kUseKnown));
        EXPECT_FALSE(editor.IsEnabled(IDOK) || editor.IsEnabled(kExecutable) || editor.IsEnabled(kBrowse));
        EXPECT_FALSE(editor.IsVisible(1338));

        // Choices count from 0, so 6 is the seventh of the applications that the editor creates by
        // default, Notepad with notepad.exe.
        editor.Choose(kKnownApps, 6);
        editor.SelectRow(kList, "Photo");
        // The blanks at both ends are dropped on storing, while the one inside the name stays.
        // Enter then does the work of OK.
        editor.Type(kAppName, "  My notes ");
        editor.Press(VK_RETURN);
    });
    ExpectStored({ToPhoto("My notes", "notepad.exe")});
}

TEST_F(BindingEditor, OffersOkOnlyForANameAProfileAndAnExecutable)
{
    Adding([](Dialog editor) {
        editor.Click(kUseTyped);
        EXPECT_FALSE(editor.IsEnabled(kKnownApps) || editor.IsEnabled(kKnownAppsHint));
        editor.Click(kUseKnown);
        EXPECT_TRUE(editor.IsEnabled(kKnownApps) && editor.IsEnabled(kKnownAppsHint));
        editor.Click(kUseTyped);
        // The executable needs at least one character before ".exe", in either case. Blanks round
        // it do not count, and a name of blanks alone is no name.
        const std::tuple<const char*, const char*, bool> cases[] = {
            {"Paint", "", false},         {"Paint", ".exe", false},    {"Paint", "paint.ex", false},
            {"Paint", "paintexe", false}, {"   ", "paint.exe", false}, {"Paint", "p.exe", true},
            {"Paint", " p.EXE ", true},
        };
        // The cases run in one editor, so OK must go off as well as on while the user types. The
        // last one leaves " p.EXE " behind, which is stored below as "p.EXE".
        for (const auto& [name, executable, accepted] : cases)
        {
            editor.Type(kAppName, name);
            editor.Type(kExecutable, executable);
            EXPECT_EQ(editor.IsEnabled(IDOK), accepted) << name << '|' << executable;
        }
        // Name and executable are still good here, so it is the missing profile alone that
        // switches OK off.
        editor.SelectRows(kList, {});
        EXPECT_FALSE(editor.IsEnabled(IDOK));
        editor.SelectRow(kList, "Draft");
        editor.Click(IDOK);
    });
    ExpectStored({{"Paint", "p.EXE"}});
}

TEST_F(BindingEditor, TakesABrowsedExecutableOnlyWhenItsNameFits)
{
    // 27 + 4 = 31 characters, the most that the executable's field takes beside its null.
    const std::string longest = std::string(27, 'x') + ".exe";
    host.texts = {{3513, L"Programs"}, {1720, L"All"}};
    Adding([&](Dialog editor) {
        const auto browse = [&](const std::string& answer) {
            ExpectFileDialog(answer);
            editor.Click(kBrowse);
        };
        editor.Type(kAppName, "Tool");
        editor.SelectRow(kList, "Draft");
        editor.Click(kUseTyped);

        // With the "y" in front the file name has 32 characters, one too many. It is not taken
        // over, so the field stays empty and OK stays off.
        browse(R"(C:\tools\y)" + longest);
        EXPECT_FALSE(editor.IsEnabled(IDOK));
        browse(R"(C:\tools\)" + longest);
        // An empty answer from the file dialog leaves the executable that was taken before it.
        browse("");
        editor.Click(IDOK);
    });
    ExpectStored({{"Tool", longest}});
    EXPECT_EQ(fileDialogs.at(0).filter, (Strings{"Programs", "*.exe", "All (*.*)", "*.*"}));
    EXPECT_EQ(fileDialogs.at(0).initialDirectory, R"(C:\)");
    EXPECT_EQ(fileDialogs.at(0).flags, 0x201800);
}

TEST_F(BindingEditor, AsksBeforeANewBindingReplacesThatOfItsExecutable)
{
    // Stored in capitals and typed in small letters below: executables are compared without regard
    // to case.
    Store({ToPhoto("Old", "PAINT.exe")});
    ExpectMessageBox(IDCANCEL);
    Adding(Typing("New", "paint.exe"));
    ExpectLastMessage(3526, 3522, MB_OKCANCEL | MB_ICONQUESTION);
    ExpectStored({ToPhoto("Old", "PAINT.exe")});

    // After OK the new binding stands in place of the old one as a whole, with Draft instead of
    // Photo, and no second row for the executable remains.
    ExpectMessageBox(IDOK);
    Adding(Typing("New", "paint.exe"));
    ExpectStored({{"New", "paint.exe"}});
}

TEST_F(BindingEditor, EditsABindingButNotOntoAnotherOnesExecutable)
{
    Store({{"Atlas", "atlas.exe", 2, "Photo", "Glossy", 1}, {"Sheets", "EXCEL.exe"}});
    InBindings([&](Dialog bindings) {
        // Announced first, because the double click further down opens the editor and runs these
        // steps before it returns.
        ExpectDialog([&](Dialog editor) {
            EXPECT_EQ(editor.Title(), host.Utf8Text(3523));
            EXPECT_EQ(editor.Text(kAppName), "Atlas");
            EXPECT_EQ(editor.Text(kExecutable), "atlas.exe");
            EXPECT_TRUE(editor.IsChecked(kUseTyped));
            EXPECT_EQ(editor.SelectedRows(kList), std::vector{2});

            // This is the executable of Sheets in another case. Unlike adding, editing does not
            // offer to replace the other binding: it shows a message and leaves the editor open
            // with the user's input.
            editor.Type(kExecutable, "excel.exe");
            ExpectMessageBox();
            editor.Click(IDOK);
            ExpectLastMessage(3525, 3523, MB_ICONEXCLAMATION);
            // A change of case in the binding's own executable is no clash with itself, so this is
            // accepted.
            Typing("Travel", "ATLAS.EXE")(editor);
        });
        bindings.DoubleClickRow(kList, 0);

        // Selected by name, as the renamed row has moved: Sheets now comes before Travel.
        bindings.SelectRow(kList, "Sheets");
        Open(bindings, kEdit, [](Dialog editor) {
            // EXCEL.exe is among the known applications, so the editor opens on that source with
            // entry 1 chosen, whereas atlas.exe had to be shown as typed.
            EXPECT_TRUE(editor.IsChecked(kUseKnown));
            EXPECT_EQ(editor.Choice(kKnownApps), 1);
            editor.Choose(kKnownApps, 0);
            editor.Click(IDOK);
        });
        // After an edit no row is selected, which leaves Edit and Delete off, and the focus is on
        // OK.
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        EXPECT_EQ(GetFocus(), bindings.Item(IDOK));
        bindings.Click(IDOK);
    });
    // Travel has moved from Photo to Draft but keeps the flag 1 that Atlas was stored with: an
    // edit changes the stored entry and does not build a new one.
    ExpectStored({{"Sheets", "WINWORD.exe"}, {"Travel", "ATLAS.EXE", 1, "Draft", "Saves toner", 1}});
}

TEST_F(BindingEditor, ReplacesABindingWhoseProfileIsGone)
{
    // No profile has the number 9, so the editor falls back on its first row, the factory default.
    // OK without any change then stores the number 0 with the texts 1940 and 1941.
    Store({{"Atlas", "atlas.exe", 9, "Gone"}});
    EditingFirst([](Dialog editor) { editor.Click(IDOK); });
    ExpectStored({{"Atlas", "atlas.exe", 0, host.Utf8Text(1940), host.Utf8Text(1941)}});
}

TEST_F(BindingEditor, TellsAProfileFromAFactoryDefaultOfTheSameName)
{
    // Two rows now read "Photo": the factory default with number 0 and the profile with number 2.
    // A search by name would stop at the first and move the binding to 0, so the number has to
    // decide.
    host.texts[1940] = L"Photo";
    Store({ToPhoto("Atlas", "atlas.exe")});
    EditingFirst([](Dialog editor) { editor.Click(IDOK); });
    ExpectStored({ToPhoto("Atlas", "atlas.exe")});
}

TEST_F(BindingEditor, DoesNotOfferAHiddenFactoryDefault)
{
    HideFactoryDefault();
    Adding([](Dialog editor) {
        EXPECT_EQ(editor.Column(kList), (Strings{"Draft", "Photo"}));
        // A name is enough here: without the factory default the first row, Draft, is preselected,
        // as is the first known application, WINWORD.exe.
        editor.Type(kAppName, "Word");
        editor.Click(IDOK);
    });
    ExpectStored({{"Word", "WINWORD.exe"}});
}

TEST_F(BindingEditor, StoresJapaneseInItsCodePageAndWithinItsField)
{
    host.options.language = 0x0411;
    Adding(Typing("ああああああああああああああああ", "a.exe"));
    std::string fifteen;
    // In the Japanese code page the character takes the two bytes 0x82 0xA0. The field has room
    // for 31 bytes and a null, so 15 characters or 30 bytes fit; byte 31 would hold half a
    // character and stays unused.
    while (fifteen.size() < 30)
        fifteen += "\x82\xA0";
    ExpectStored({{fifteen, "a.exe"}});
}

TEST_F(BindingEditor, CreatesTheKnownApplicationsOnceForEachPrinter)
{
    const Strings names{
        "MS Office Word", "MS Office Excel", "MS Office PowerPoint", "MS Office Outlook", "Internet Explorer",
        "Adobe Reader",   "Notepad"};
    const Strings executables{"WINWORD.exe",  "EXCEL.exe",    "POWERPNT.exe", "OUTLOOK.exe",
                              "iexplore.exe", "AcroRd32.exe", "notepad.exe"};
    host.options.printerName = LR"(\\server\)" + host.Name();
    // The second opening finds the key of the first and must add nothing to it, which is why the
    // total below is 7 and not 14.
    for (int opening = 0; opening < 2; ++opening)
        InBindingsAlone([&](Dialog bindings) {
            Open(bindings, kAdd, [&](Dialog editor) {
                EXPECT_EQ(editor.Choices(kKnownApps), names);
                editor.Click(IDCANCEL);
            });
            bindings.Click(IDCANCEL);
        });

    // The backslashes of the network name have become commas, since in a registry path a backslash
    // separates keys.
    const standin::RegistryKey key = KnownAppsKey(",,server," + host.NarrowName());
    EXPECT_EQ(key.ReadNumber("Total"), 7);
    EXPECT_EQ(key.Type("007_ABP_APP"), REG_SZ);
    // The values count from 001 while the lists here count from 0.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(key.Read(Format("00%d_ABP_APP", i + 1)),
                  RegistryText("<AppName>" + names[i] + "</AppName><AppExe>" + executables[i] + "</AppExe>"));
}

TEST_F(BindingEditor, SkipsKnownApplicationsThatMakeNoSense)
{
    const standin::RegistryKey key = KnownAppsKey(host.NarrowName());
    // Long is listed although its executable has 28 + 4 = 32 characters, one more than fits. A
    // missing tag, tags in the wrong order or a name of 5000 characters drops the entry, but the
    // executable may come before the name, as in Maps.
    const std::pair<const char*, std::string> entries[] = {
        {"001_ABP_APP", "<AppName>Long</AppName><AppExe>" + std::string(28, 'x') + ".exe</AppExe>"},
        {"002_ABP_APP", "<AppName>No executable</AppName>"},
        {"003_ABP_APP", "</AppName>Backwards<AppName><AppExe>b.exe</AppExe>"},
        {"004_ABP_APP", "<AppName>" + std::string(5000, 'h') + "</AppName><AppExe>huge.exe</AppExe>"},
        {"005_ABP_APP", "<AppName>Script</AppName><AppExe>run.cmd</AppExe>"},
        {"012_ABP_APP", "<AppExe>maps.exe</AppExe><AppName>Maps</AppName>"},
        {"013_ABP_APP", "<AppName>Not counted</AppName><AppExe>n.exe</AppExe>"},
    };
    for (const auto& [name, text] : entries)
        key.Write(name, RegistryText(text), REG_SZ);
    // Total is the highest number looked at, not a count of the values present: 006 to 011 are
    // missing and passed over, 012 is read, and 013 lies beyond it.
    key.WriteNumber("Total", 12);

    Adding([](Dialog editor) {
        EXPECT_EQ(editor.Choices(kKnownApps), (Strings{"Long", "Script", "Maps"}));
        editor.Type(kAppName, "Atlas");
        editor.SelectRow(kList, "Draft");
        // Name and profile are given, but the preselected application is Long, whose executable
        // does not fit.
        EXPECT_FALSE(editor.IsEnabled(IDOK));
        editor.Choose(kKnownApps, 1); // a known application need not end in .exe
        editor.Click(IDOK);
    });
    ExpectStored({{"Atlas", "run.cmd"}});
    // Just three entries were usable, yet the key is left as it was found.
    EXPECT_EQ(key.ReadNumber("Total"), 12);
}

TEST_F(BindingEditor, BindsNoKnownApplicationFromAnEmptyList)
{
    // A total of 0 is a list all the same: it is not filled with the default applications, as a
    // missing key would be.
    KnownAppsKey(host.NarrowName()).WriteNumber("Total", 0);
    Adding([](Dialog editor) {
        EXPECT_TRUE(editor.Choices(kKnownApps).empty());
        editor.Type(kAppName, "Atlas");
        editor.SelectRow(kList, "Draft");
        EXPECT_FALSE(editor.IsEnabled(IDOK));
        // Enter must not get past the disabled OK button, so the editor has to be open still.
        editor.Press(VK_RETURN);
        EXPECT_TRUE(editor.IsOpen());
        editor.Click(kUseTyped);
        editor.Type(kExecutable, "atlas.exe");
        editor.Click(IDOK);
    });
    ExpectStored({{"Atlas", "atlas.exe"}});
}

} // namespace
} // namespace qv::test
