// The administrator's lock on the bindings dialog, and the password prompt that lifts it.
#include "bindings_fixture.h"

#include <fstream>

namespace qv::test
{
namespace
{

// Of the password prompt. The editor's edit for the executable has the same id.
constexpr int kEntry = 1061;

constexpr Field<u32> kLockFlags{16};
constexpr Field<u32> kSecondFlags{1920};
// A bit of the same word as kLockFlags, so setting that whole word also sets or lifts the lock.
constexpr Flag<u32> kLocked{16, Bit{17}};
constexpr Text<char, 32> kHeldPassword{1324};
constexpr Text<char, 32> kEnteredPassword{1356};
constexpr Field<u8> kJobUnlocked{901};

// Every test starts with one stored binding, Mail to Draft, under a lock with the password Sesame.
// Tests that need another state change it in their body, before or while the dialog is open.
class Lock : public BindingsFixture
{
public:
    Lock()
    {
        Store({{"Mail", "mail.exe"}});
        host.Lock("Sesame");
    }

    // With the Enter key, so that the edit never loses the focus.
    void Enter(Dialog bindings, const std::string& password)
    {
        Open(bindings, kLock, [&](Dialog prompt) {
            prompt.Type(kEntry, password);
            prompt.Press(VK_RETURN);
        });
    }

    // The password is typed in full before Cancel, so a test can tell that the text alone unlocks
    // nothing.
    void EnterAndCancel(Dialog bindings, const std::string& password)
    {
        Open(bindings, kLock, [&](Dialog prompt) {
            prompt.Type(kEntry, password);
            prompt.Click(IDCANCEL);
        });
    }

    // Needs a row in the list. The double click must open no editor, since none is announced, and
    // it picks the row, so Edit and Delete are disabled by the lock and not for want of a
    // selection.
    void ExpectStillLocked(Dialog bindings)
    {
        EXPECT_TRUE(host.ModelInfo().Get(kLocked));
        EXPECT_TRUE(bindings.Item(kLock));
        bindings.DoubleClickRow(kList, 0);
        EXPECT_EQ(EnabledButtons(bindings), "OK");
    }

    // Every flag of both words is set before.
    void UnlockEverything()
    {
        InBindings([&](Dialog bindings) {
            // Set only once the dialog is open and right before the password, so that the flags
            // missing afterwards are those that unlocking cleared. The Cancel that follows does
            // not bring them back.
            host.ModelInfo().Set(kLockFlags, 0xFFFFFFFF);
            host.ModelInfo().Set(kSecondFlags, 0xFFFFFFFF);
            Enter(bindings, "Sesame");
            bindings.Click(IDCANCEL);
        });
    }
};

TEST_F(Lock, TheRightPasswordMakesTheListEditable)
{
    const DebugOutput log;
    const std::optional<Bytes> storedPassword = host.Values().Read("IDTPassword");
    InBindings([&](Dialog bindings) {
        ExpectStillLocked(bindings);
        Enter(bindings, "Sesame");
        EXPECT_FALSE(bindings.Item(kLock));
        Open(bindings, kAdd, Typing("Paint", "paint.exe"));
        // Edit and Delete also need a selected row, so one is picked before the buttons are
        // compared.
        bindings.SelectRows(kList, {0});
        EXPECT_EQ(EnabledButtons(bindings), "OK Add Edit Delete");
        bindings.Click(IDOK);
    });
    ExpectStored({{"Mail", "mail.exe"}, {"Paint", "paint.exe"}});
    EXPECT_EQ(host.ModelInfo().Get(kEnteredPassword), "");
    EXPECT_EQ(host.Values().Read("IDTPassword"), storedPassword);
    // Shows that the log was captured at all; the check below for the password would also pass on
    // an empty log.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("m_hSmallFont = ")));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("Sesame"))));
}

TEST_F(Lock, UnlockingInAnApplicationFreesTheJob)
{
    UnlockEverything();
    // Unlocking cleared bits 7, 14 to 20 and 23, the lock itself being bit 17. In the second word
    // only bit 1 went.
    EXPECT_EQ(host.ModelInfo().Get(kLockFlags), 0xFF603F7F);
    EXPECT_EQ(host.ModelInfo().Get(kSecondFlags), 0xFFFFFFFD);
    EXPECT_EQ(host.Settings().Get(kJobUnlocked), 1);
}

TEST_F(Lock, UnlockingInThePrintersFolderLeavesTheSettings)
{
    const auto explorer = PretendExplorer();
    UnlockEverything();
    // Unlike in an application, bit 7 survives here: 0xFF603FFF against 0xFF603F7F.
    EXPECT_EQ(host.ModelInfo().Get(kLockFlags), 0xFF603FFF);
    EXPECT_EQ(host.Settings().Get(kJobUnlocked), 0);
}

TEST_F(Lock, AWrongPasswordIsToldAndACancelledOneIsNot)
{
    InBindings([&](Dialog bindings) {
        ExpectMessageBox();
        Enter(bindings, "sesame and then some more");
        ExpectLastMessage(3424, 8957, MB_ICONEXCLAMATION);
        // The entry is cut to 16 characters, and a refused one stays in the model information
        // until the next prompt. Cancelling that prompt empties it, without a message.
        EXPECT_EQ(host.ModelInfo().Get(kEnteredPassword), "sesame and then ");

        EnterAndCancel(bindings, "Sesame");
        EXPECT_EQ(host.ModelInfo().Get(kEnteredPassword), "");
        ExpectStillLocked(bindings);
        bindings.Click(IDCANCEL);
    });
}

TEST_F(Lock, ThePasswordMustMatchBothTheStoredAndTheHeldOne)
{
    host.ModelInfo().Set(kHeldPassword, "Other");
    InBindings([&](Dialog bindings) {
        // The stored password is Sesame and the held one Other, so no entry can match both. The
        // four entries match only the stored one, only the held one, neither because of case, and
        // neither because nothing was typed.
        for (const char* password : {"Sesame", "Other", "sesame", ""})
        {
            host.options.dialogId = 0;
            ExpectMessageBox();
            Enter(bindings, password);

            // In unlock mode both the prompt and the dialog object.
            host.options.dialogId = 9999;
            ExpectMessageBox();
            ExpectMessageBox();
            Enter(bindings, password);
        }
        ExpectStillLocked(bindings);
        bindings.Click(IDCANCEL);
    });
}

TEST_F(Lock, InUnlockModeTheRightPasswordIsRemoved)
{
    host.options.dialogId = 9999;
    InBindings([&](Dialog bindings) {
        ExpectMessageBox();
        ExpectMessageBox();
        Enter(bindings, "sesame");
        ExpectStillLocked(bindings);

        Enter(bindings, "Sesame");
        // Unlocking leaves no row selected, although the check before clicked one, so Edit and
        // Delete remain disabled.
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        bindings.Click(IDCANCEL);
    });
    // Both boxes belong to the wrong password; the right one brought none.
    ASSERT_EQ(messageBoxes.size(), 2);
    EXPECT_EQ(messageBoxes[0].text, host.Utf8Text(3424));
    // The value is blanked at its full 32 bytes and not deleted, and the held copy is emptied with
    // it.
    EXPECT_EQ(host.Values().Read("IDTPassword"), Bytes(32));
    EXPECT_EQ(host.Values().Type("IDTPassword"), REG_SZ);
    EXPECT_EQ(host.ModelInfo().Get(kHeldPassword), "");
}

TEST_F(Lock, InUnlockModeCancelNeverUnlocks)
{
    host.options.dialogId = 9999;
    host.ModelInfo().Set(kEnteredPassword, "Sesame"); // left over from another of the host's prompts
    InBindings([&](Dialog bindings) {
        EnterAndCancel(bindings, "Sesame");
        ExpectStillLocked(bindings);
        bindings.Click(IDCANCEL);
    });
}

TEST_F(Lock, InUnlockModeARefusedWriteKeepsThePasswordUsable)
{
    host.options.dialogId = 9999;
    InBindings([&](Dialog bindings) {
        // The password cannot be removed from the store, so the lock has to stay as well. The held
        // password must survive the failure, or the second attempt could not match it.
        host.refuseWrite = Always();
        ExpectMessageBox();
        Enter(bindings, "Sesame");
        ExpectStillLocked(bindings);

        host.refuseWrite = {};
        Enter(bindings, "Sesame");
        EXPECT_FALSE(host.ModelInfo().Get(kLocked));
        bindings.Click(IDCANCEL);
    });
}

TEST_F(Lock, ALockedClientSeesThePrintersBindingsUntilItUnlocks)
{
    ConnectAsClient(Place::PerUser);
    Store({{"Own", "own.exe"}}, Place::PerUser);
    // With this word at zero a lock otherwise still allows adding, as the next test shows. For a
    // client that sees the printer's bindings even OK is disabled.
    host.ModelInfo().Set(kSecondFlags, 0);
    InBindings([&](Dialog bindings) {
        EXPECT_EQ(bindings.Column(kList), Strings{"Mail"});
        EXPECT_EQ(bindings.Text(kNote), host.Utf8Text(3507));
        EXPECT_EQ(EnabledButtons(bindings), "");

        Enter(bindings, "Sesame");
        // Unlocking swaps the list for the user's own bindings, and OK then writes to that place
        // alone; the printer's Mail stays as it was.
        EXPECT_EQ(bindings.Column(kList), Strings{"Own"});
        EXPECT_EQ(bindings.Text(kNote), host.Utf8Text(3511));
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        bindings.Click(IDOK);
    });
    ExpectStored({{"Own", "own.exe"}}, Place::PerUser);
    ExpectStored({{"Mail", "mail.exe"}});
}

TEST_F(Lock, ALockThatSparesTheBindingsStillAllowsOnlyAdding)
{
    host.ModelInfo().Set(kSecondFlags, 0);
    InBindings([](Dialog bindings) {
        // The double click selects the row and opens nothing, so it is the lock that keeps Edit
        // and Delete disabled here.
        bindings.DoubleClickRow(kList, 0);
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        bindings.Click(IDCANCEL);
    });
}

TEST_F(Lock, ThereIsNoPromptWithoutAPasswordALockAndAnOffer)
{
    const std::function<void()> changes[] = {
        [&] { host.Values().Write("IDTPassword", Bytes(32)); },
        [&] { host.Lock(""); },
        [&] { host.ModelInfo().Set(kLocked, false); },
        [&] {
            host.ModelInfo().Set(Flag<u32>{16, Bit{20}}, false);
        },
    };
    for (const auto& change : changes)
    {
        // Locks afresh, so that each case lacks only what its own change takes away.
        host.Lock("Sesame");
        change();
        InBindingsAlone([](Dialog bindings) {
            // Sent straight to the dialog, so that the command arrives whether or not the button
            // is there. A prompt would come unannounced.
            bindings.Send(WM_COMMAND, kLock, AsParam(bindings.Item(kLock)));
            bindings.Click(IDCANCEL);
        });
    }
}

TEST_F(Lock, ThePointerOverTheLockGetsATooltip)
{
    host.texts[8034] = L"&Unlock";
    InBindingsAlone([](Dialog bindings) {
        SendMessageW(bindings.Item(kLock), WM_MOUSEMOVE, 0, 0);
        wchar_t tip[80]{};
        // The V2 size leaves out the last member of the structure, which older common controls do
        // not accept.
        TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = tip};
        // Tooltips are top-level windows, so this walks through all of them on the desktop and
        // keeps to those that the dialog owns and that have a tool.
        for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr));)
            if (GetWindow(window, GW_OWNER) == bindings.Window() &&
                SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0))
                SendMessageW(window, TTM_ENUMTOOLSW, 0, AsParam(&tool));
        EXPECT_STREQ(tip, L"Unlock");
        EXPECT_EQ(tool.hwnd, bindings.Item(kLock));
        bindings.Click(IDCANCEL);
    });
}

TEST_F(Lock, ThePromptsHelpIsInItsLanguageOrInEnglish)
{
    // The empty last part makes the path end in a separator.
    const auto folder = std::filesystem::temp_directory_path() / host.Name() / "";
    std::filesystem::create_directory(folder);
    host.options.helpDirectory = folder.wstring();
    Strings opened;
    const auto viewer = REPLACE_IMPORT(WinHelpA, [&](HWND, const char* path, UINT, ULONG_PTR) {
        opened.push_back(std::filesystem::path(path).filename().string());
        return TRUE;
    });

    InBindingsAlone([&](Dialog bindings) {
        Open(bindings, kLock, [&](Dialog prompt) {
            const auto askIn = [&](u16 language) {
                host.options.language = language;
                prompt.Send(WM_CONTEXTMENU, AsParam(prompt.Item(kEntry)));
            };
            // No help file exists yet, so this request opens nothing: four requests, three files
            // opened. Each file is created just before the request that should find it, and Dutch,
            // which has none, gets the English one.
            askIn(LANG_POLISH);
            std::ofstream(folder / "VTWTEN43.HLP").put('x');
            askIn(LANG_POLISH);
            std::ofstream(folder / "VTWTPL43.HLP").put('x');
            askIn(LANG_POLISH);
            askIn(LANG_DUTCH);
            prompt.Click(IDCANCEL);
        });
        bindings.Click(IDCANCEL);
    });
    EXPECT_EQ(opened, (Strings{"VTWTEN43.HLP", "VTWTPL43.HLP", "VTWTEN43.HLP"}));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace qv::test
