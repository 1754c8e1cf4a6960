// The bindings dialog: what it lists, which buttons it offers, and what it stores.
#include "bindings_fixture.h"

namespace qv::test
{
namespace
{

using BindingsDialog = BindingsFixture;

TEST_F(BindingsDialog, ListsByNameAndStoresInThatOrder)
{
    // The names "Werk" and "Alt" belong to number 0. The list shows the host's present texts for
    // the factory default instead, but storing keeps the two names as they were.
    const Binding zeta{"zeta", "z.exe", 0, "Werk", "Alt", 7};
    // Stored out of order on purpose. The list sorts without regard to case, and of two names that
    // differ in case alone the one added later comes second.
    Store({zeta, ToPhoto("Alpha", "a.exe"), {"beta", "b.exe"}});
    InBindingsAlone([&](Dialog bindings) {
        EXPECT_EQ(bindings.Title(), host.Utf8Text(3510));
        EXPECT_EQ(bindings.Text(kNote), host.Utf8Text(3511));
        Open(bindings, kAdd, Typing("BETA", "c.exe"));
        EXPECT_EQ(bindings.Rows(kList),
                  (std::vector<Strings>{{"Alpha", "a.exe", "Photo", "Glossy"},
                                        {"beta", "b.exe", "Draft", "Saves toner"},
                                        {"BETA", "c.exe", "Draft", "Saves toner"},
                                        {"zeta", "z.exe", host.Utf8Text(1940), host.Utf8Text(1941)}}));
        bindings.Click(IDOK);
    });
    ExpectStored({ToPhoto("Alpha", "a.exe"), {"beta", "b.exe"}, {"BETA", "c.exe"}, zeta});
}

TEST_F(BindingsDialog, CancelStoresNothing)
{
    Store({{"Mail", "mail.exe"}});
    InBindings([&](Dialog bindings) {
        Open(bindings, kAdd, Typing("Paint", "paint.exe"));
        // Closing the window counts as Cancel, so the binding just added is dropped.
        bindings.Send(WM_CLOSE);
    });
    ExpectStored({{"Mail", "mail.exe"}});
}

TEST_F(BindingsDialog, DeletesTheSelectedRowsAfterAsking)
{
    // One executable twice, as another writer may have left it.
    Store({{"A", "a.exe"}, {"B", "b.exe"}, {"C", "a.exe"}, {"D", "d.exe"}});
    InBindings([&](Dialog bindings) {
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        // Edit works on a single row, Delete on one or more, which is why Edit goes off again with
        // the second row.
        bindings.SelectRows(kList, {1});
        EXPECT_EQ(EnabledButtons(bindings), "OK Add Edit Delete");
        bindings.SelectRows(kList, {1, 2});
        EXPECT_EQ(EnabledButtons(bindings), "OK Add Delete");

        ExpectMessageBox(IDCANCEL);
        bindings.Click(kDelete);
        ExpectLastMessage(3524, 3510, MB_OKCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(bindings.List(kList).RowCount(), 4);

        ExpectMessageBox(IDOK);
        // Rows 1 and 2 are B and C. A shares its executable with C and must survive, in the list
        // as well as in what OK stores, so it is not enough to delete by executable.
        bindings.Click(kDelete);
        EXPECT_EQ(bindings.Column(kList), (Strings{"A", "D"}));
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        bindings.Click(IDOK);
    });
    ExpectStored({{"A", "a.exe"}, {"D", "d.exe"}});
}

TEST_F(BindingsDialog, TakesNoMoreThan25)
{
    std::vector<Binding> stored;
    // With 24 stored there is room for exactly one more. Once Last is added, Add is off, and it is
    // off from the start when the dialog opens again on 25.
    for (int i = 0; i < 24; ++i)
        stored.push_back({Format("App %02d", i), Format("app%d.exe", i)});
    Store(stored);

    InBindings([&](Dialog bindings) {
        Open(bindings, kAdd, Typing("Last", "last.exe"));
        EXPECT_EQ(EnabledButtons(bindings), "OK");
        bindings.Click(IDOK);
    });
    InBindings([&](Dialog bindings) {
        EXPECT_EQ(EnabledButtons(bindings), "OK");
        bindings.SelectRow(kList, "Last");
        ExpectMessageBox(IDOK);
        bindings.Click(kDelete);
        EXPECT_EQ(EnabledButtons(bindings), "OK Add");
        bindings.Click(IDOK);
    });
    ExpectStored(stored);
}

TEST_F(BindingsDialog, AClientOnlyLooksAtThePrintersBindings)
{
    ConnectAsClient(Place::Printer);
    Store({{"Shared", "shared.exe"}});
    Store({{"Own", "own.exe"}}, Place::PerUser);
    InBindings([&](Dialog bindings) {
        // Forgets what opening the dialog has told the host, so that the check for writes below
        // covers just what happens from here on.
        host.told = {};
        EXPECT_EQ(bindings.Column(kList), Strings{"Shared"});
        EXPECT_EQ(bindings.Text(kNote), host.Utf8Text(3507));
        // No dialog is announced, since a double click must not open the editor on bindings that
        // may not be changed.
        bindings.DoubleClickRow(kList, 0);
        EXPECT_EQ(EnabledButtons(bindings), "");
        // Sent straight to the dialog, because a click on the disabled button would not get there:
        // the command itself has to refuse as well.
        bindings.Send(WM_COMMAND, IDOK);
        EXPECT_THAT(host.told.writes, testing::IsEmpty());
        bindings.Click(IDCANCEL);
    });
}

TEST_F(BindingsDialog, AClientChangesItsOwnBindings)
{
    ConnectAsClient(Place::PerUser);
    // The profile is in the user's own place, so the editor can offer it just when the dialog
    // reads its profiles from there too.
    host.StoreProfile(MakeHeader("Mine", 3), {}, Place::PerUser);
    Store({{"Shared", "shared.exe"}});
    Store({{"Own", "own.exe"}}, Place::PerUser);
    Adding([](Dialog editor) {
        editor.Type(kAppName, "Word");
        editor.SelectRow(kList, "Mine");
        editor.Click(IDOK);
    });
    ExpectStored({{"Own", "own.exe"}, {"Word", "WINWORD.exe", 3, "Mine", ""}}, Place::PerUser);
    // The printer's bindings lie beside the user's and must not be touched.
    ExpectStored({{"Shared", "shared.exe"}});
}

TEST_F(BindingsDialog, NeverOverwritesBindingsThatItCouldNotLoad)
{
    Store({{"Mail", "mail.exe"}});
    // A list needs all of these values: the profiles, the number of bindings and the bindings
    // themselves. If one cannot be read, an empty list must not pass for the stored one.
    for (const char* unreadable : {"QvProfileData", "QvProfileAppCount", "QvProfileAppData"})
    {
        SCOPED_TRACE(unreadable);
        host.refuseRead = Named(unreadable);
        InBindingsAlone([&](Dialog bindings) {
            // Reading works again from here on, so nothing but the failure remembered from opening
            // keeps the command below from storing.
            host.refuseRead = {};
            EXPECT_EQ(EnabledButtons(bindings), "");
            bindings.Send(WM_COMMAND, IDOK);
            bindings.Click(IDCANCEL);
        });
        ExpectStored({{"Mail", "mail.exe"}});
    }
}

TEST_F(BindingsDialog, BelievesOnlyWholeRecordsAndEndsTextsWithTheirFields)
{
    // Fills the text fields to the last byte and leaves no null: 32 bytes each for the name, the
    // executable and the profile, and 32 + 480 = 512 for the comment.
    const auto endless = [](std::size_t size) {
        return Binding{std::string(size, 'a'), std::string(size, 'x'), 1, std::string(size, 'p'),
                       std::string(size + 480, 'c')};
    };
    Bytes data = BindingRecords({endless(32), {"Cut off", "cut.exe"}});
    // The second record now lacks its last byte and must be left out, although the count below
    // claims far more than two.
    data.pop_back();
    host.Values().Write("QvProfileAppData", data);
    host.Values().WriteNumber("QvProfileAppCount", 0xFFFFFFFF);

    InBindingsAlone([](Dialog bindings) {
        EXPECT_EQ(bindings.Column(kList), Strings{std::string(31, 'a')});
        bindings.Click(IDOK);
    });
    // Each text has lost its last byte to the null that ends it: 31 characters in the short fields
    // and 31 + 480 = 511 in the comment.
    ExpectStored({endless(31)});
}

// What another program does while the dialog is open: an import over Draft gives it the number 3, its relink
// moves Draft's bindings along, and Photo is deleted with its bindings.
void ImportOverDraftAndDeletePhoto(BindingsFixture& test, const std::vector<Binding>& relinked)
{
    // Number 1 is gone with this list: Draft is now 3, and Photo with its number 2 is missing.
    // Both the count and the data are written, so the list is whole when the dialog reads it
    // again.
    const std::vector<ProfileHeader> headers{MakeHeader("Factory Default", 0), MakeHeader("Draft", 3, "New")};
    test.host.Values().WriteNumber("QvProfileCount", static_cast<u32>(headers.size()));
    test.host.Values().Write("QvProfileData", BytesOf(headers));
    test.Store(relinked);
}

TEST_F(BindingsDialog, OkPutsTheUsersChangesOnWhatAnotherProgramStoredMeanwhile)
{
    const Binding mail{"Mail", "mail.exe", 3, "Draft", "New"};
    Store({{"Mail", "mail.exe"}, ToPhoto("Paint", "paint.exe"), {"Zip", "zip.exe"}});
    InBindingsAlone([&](Dialog bindings) {
        bindings.SelectRow(kList, "Zip");
        ExpectMessageBox(IDOK);
        bindings.Click(kDelete);
        // The editor shows Draft under the number 1, which the import frees.
        Open(bindings, kAdd, [&](Dialog editor) {
            // Happens while the editor is open, after both dialogs have loaded their lists. What
            // the user sees is out of date from here on, and OK has to read the store again.
            ImportOverDraftAndDeletePhoto(
                *this, {mail, {"Zip", "zip.exe", 3, "Draft", "New"}, {"Web", "web.exe", 3}});
            Typing("Word", "word.exe")(editor);
        });
        // Paint is not in the result either: the user left it alone, so its removal by the other
        // program stands.
        bindings.Click(IDOK);
    });
    // Mail stays on the new number, the deleted Zip stays deleted, Web, which the other program added, stays,
    // and the new binding follows Draft to its new number.
    ExpectStored({mail, {"Web", "web.exe", 3}, {"Word", "word.exe", 3, "Draft", "New"}});
}

// Another program's import over Draft ends after the list names Draft's new number 3 and before the bindings
// follow it: OK keeps Mail on 1, which the next change moves to 3 as the note says.
TEST_F(BindingsDialog, OkKeepsTheBindingsThatAChangeThatEndedLeftToTheNext)
{
    using namespace handmade;
    const Binding mail{"Mail", "mail.exe"};
    Store({mail});
    InBindingsAlone([&](Dialog bindings) {
        Open(bindings, kAdd, [&](Dialog editor) {
            const std::vector<ProfileHeader> headers{MakeHeader("Factory Default", 0),
                                                     MakeHeader("Draft", 3, "New"), MakeHeader("Photo", 2)};
            host.Values().Write("QvProfileData", BytesOf(headers));
            // The note ends with the old number 1 and the new number 3. It is what saves Mail:
            // without it, OK would drop a binding on 1 as one that no header names.
            host.Values().Write("QvProfilePending", Join({Dword(3), Dword(0), Dword(1), Dword(3)}));
            Typing("Word", "word.exe")(editor);
        });
        bindings.Click(IDOK);
    });
    ExpectStored({mail, {"Word", "word.exe", 3, "Draft", "New"}});
}

// A list whose count claims more headers than its data holds whole, as a process leaves it that ended
// between the two writes of a growing list, may lack the very headers that bindings name; so may one whose
// last header is cut off. OK is refused then, and the bindings stay as stored.
TEST_F(BindingsDialog, OkKeepsTheBindingsOnAListCutShort)
{
    // Paint is the one at risk: Photo is missing from the shortened list, so a merge with that
    // list would take its binding for an orphan and drop it.
    const std::vector<Binding> stored{{"Mail", "mail.exe"}, ToPhoto("Paint", "paint.exe")};
    Store(stored);
    const std::vector<ProfileHeader> headers{MakeHeader("Factory Default", 0), MakeHeader("Draft", 1)};
    const ByteSpan bytes = BytesOf(headers);
    const Bytes whole(bytes.begin(), bytes.end());
    const struct
    {
        const char* what;
        // Without a value the count is deleted from the store, and the length of the data alone
        // has to show that a header is incomplete.
        std::optional<u32> count;
        Bytes data;
    } cases[] = {
        {"a count beyond the data", 3, whole},
        {"a header cut off, without a count", std::nullopt, handmade::Join({whole, Bytes(300, 0)})},
    };
    for (const auto& [what, count, data] : cases)
    {
        SCOPED_TRACE(what);
        // Emptied for each case, as the check below expects exactly one box.
        messageBoxes.clear();
        InBindingsAlone([&](Dialog bindings) {
            Open(bindings, kAdd, [&](Dialog editor) {
                // The list is damaged after the dialog has loaded it whole, so it is the reading
                // on OK that has to notice.
                if (count)
                    host.Values().WriteNumber("QvProfileCount", *count);
                else
                    host.Values().Delete("QvProfileCount");
                host.Values().Write("QvProfileData", data);
                Typing("Word", "word.exe")(editor);
            });
            ExpectMessageBox();
            bindings.Click(IDOK);
        });
        ExpectStored(stored);
        ASSERT_EQ(messageBoxes.size(), 1U);
        EXPECT_EQ(messageBoxes[0].text, ToNarrow(SystemErrorText(ERROR_READ_FAULT), CP_UTF8));
        EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(3510));
    }
}

TEST_F(BindingsDialog, MergesTheUsersChangesByExecutableWhateverItsCase)
{
    const std::vector<ProfileHeader> profiles{MakeHeader("Factory Default", 0), MakeHeader("Draft", 3, "New"),
                                              MakeHeader("", 4)};
    // Turns the short form of the cases into the list type of the dialog. Each entry starts
    // zeroed, because the results are compared byte by byte, including what follows the end of a
    // text.
    const auto list = [](const std::vector<Binding>& bindings) {
        AppProfileList entries;
        for (const Binding& binding : bindings)
        {
            AppProfileEntry entry{};
            SetText(entry.strAppName, binding.app);
            SetText(entry.strAppExe, binding.executable);
            SetText(entry.strProfileName, binding.profile);
            SetText(entry.strProfileInfo, binding.comment);
            entry.nProfRegNum = binding.number;
            entry.bFlag = binding.flag;
            entries.InsertAppProfile(entry);
        }
        return entries;
    };
    // The same binding before and after another program's import: first on Draft's old number 1,
    // then on its new number 3.
    const Binding onDraft{"A", "a.exe"};
    const Binding movedOn{"A", "a.exe", 3, "Draft", "New"};
    // `loaded` is what the dialog read on opening, `edited` what the user made of it, and `stored`
    // what the store holds on OK. The difference between the first two is the user's change, which
    // is applied to the third.
    struct Case
    {
        const char* what;
        std::vector<Binding> loaded, edited, stored, merged;
    };
    // With one executable twice, the user has deleted C and kept A. As both go by a.exe, the
    // stored pair gives way to the user's single entry, in the user's spelling and on Draft's
    // present number 3.
    const Case cases[] = {
        {"left alone: as stored", {onDraft}, {onDraft}, {movedOn}, {movedOn}},
        {"an edit of the case alone is the user's",
         {onDraft},
         {{"A", "A.EXE"}},
         {movedOn},
         {{"A", "A.EXE", 3, "Draft", "New"}}},
        {"edited: the user's, on the number that its name has now",
         {onDraft},
         {{"B", "a.exe"}},
         {movedOn},
         {{"B", "a.exe", 3, "Draft", "New"}}},
        {"deleted where another program moved it", {onDraft}, {}, {movedOn}, {}},
        {"added under a name that is gone", {}, {ToPhoto("P", "p.exe")}, {}, {}},
        {"added to the factory default",
         {},
         {{"F", "f.exe", 0, "Werk", "Alt"}},
         {},
         {{"F", "f.exe", 0, "Werk", "Alt"}}},
        {"stored on a number that no header names, or a nameless one",
         {},
         {},
         {{"G", "g.exe", 1}, {"N", "n.exe", 4}, movedOn},
         {movedOn}},
        {"stored on a noted number, which the next change moves",
         {},
         {},
         {{"G", "g.exe", 5}, movedOn},
         {movedOn, {"G", "g.exe", 5}}},
        {"one executable twice, one of them deleted",
         {{"A", "a.exe"}, {"C", "a.exe"}},
         {{"A", "a.exe"}},
         {{"A", "A.exe", 3}, {"C", "a.exe", 3}},
         {{"A", "a.exe", 3, "Draft", "New"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The last argument holds the noted numbers. No header has the number 5, but a stored
        // binding on it is kept, while one on 1, which is neither noted nor named, is dropped.
        const AppProfileList merged =
            MergeAppProfiles(list(c.loaded), list(c.edited), list(c.stored), profiles, {5});
        // Compares whole records, so the order of the entries counts as well as their contents.
        const ByteSpan bytes = BytesOf(merged.Entries());
        EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), BindingRecords(c.merged));
    }
}

TEST_F(BindingsDialog, TellsOfARefusedWriteAndKeepsWhatWasStored)
{
    Store({{"Mail", "mail.exe"}});
    // Either write may fail, and in both cases count and data must still belong together
    // afterwards: a count of 2 beside the data of one binding would not do.
    for (const char* refused : {"QvProfileAppCount", "QvProfileAppData"})
    {
        SCOPED_TRACE(refused);
        host.refuseWrite = Named(refused);
        ExpectMessageBox();
        Adding(Typing("Atlas", "atlas.exe"));
        ExpectStored({{"Mail", "mail.exe"}});
    }
    // Stops the test here if a box is missing, since the lines below index into the list.
    ASSERT_EQ(messageBoxes.size(), 2);
    EXPECT_EQ(messageBoxes[0].text, ToNarrow(SystemErrorText(ERROR_WRITE_FAULT), CP_UTF8));
    EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(3510));
}

} // namespace
} // namespace qv::test
