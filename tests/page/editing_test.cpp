// Editing, deleting and reordering profiles, on the page and by EditProfileDialog.
#include "page/page_fixture.h"

#include "abi/foreign_list.h"
#include "host/module_classes.h"

namespace qv::test
{
namespace
{

// Checks that renaming, replacing, deleting and dragging profiles change the rows, the stored
// headers, the values and the application bindings together, or change nothing when the user
// declines or the host refuses a write. The same edits run through the page and through the
// exported EditProfileDialog, with and without a list that the host holds. Answers to dialogs and
// message boxes are announced before the action that opens them, in the order in which they
// appear. A profile's number names its values and is what its bindings follow, so several tests
// check the number as well as the name.
constexpr u32 kDeleteTitle = 11;
constexpr u32 kEditTitle = 1930;
// A failed drop is reported under this title, unlike a failed edit or deletion, which have titles
// of their own.
constexpr u32 kPageTitle = 8524;

class Editing : public PageFixture
{
protected:
    // A to D get the numbers 1 to 4, so with the factory default in row 0 a row equals its
    // profile's number until a test reorders, replaces or deletes something.
    Editing() { StoreProfiles({"A", "B", "C", "D"}); }

    // The buffer's length is passed along with it, so an empty span means no buffer at all.
    // Without a list the module has to work on one of its own.
    int EditByExport(const char* name, std::span<char> buffer, CApiProfilLinkFromToReg* list = nullptr)
    {
        return TheModule().EditProfileDialog(nullptr, host.Collection(), list, name, buffer.data(),
                                             static_cast<int>(buffer.size()));
    }

    // The list holds what the store in use contains at this moment. Store profiles and choose the
    // connection before calling it; later changes made elsewhere are not loaded again here.
    std::unique_ptr<CApiProfilLinkFromToReg> LoadHostList()
    {
        auto list = TheModule().Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
        list->Init(host.GetSettings(), host.GetDevMode(), &host, host.Collection(), 1252);
        EXPECT_TRUE(list->Load());
        return list;
    }

    // Takes the name kept in each binding record rather than looking it up by number, so it shows
    // whether a rename rewrote the bindings too.
    Names BoundProfiles() const
    {
        Names names;
        for (const AppProfileEntry& binding : StoredBindings())
            names.emplace_back(binding.strProfileName);
        return names;
    }

    // Compares the rows and the stored list with the same names, which catches a page that shows
    // an order it did not save, or saves one it does not show.
    void ExpectOrder(const Dialog& page, const Names& names) const
    {
        EXPECT_EQ(page.Column(kRows), names);
        EXPECT_EQ(host.StoredNames(), names);
    }
};

TEST_F(Editing, ARenamedProfileKeepsItsPlaceItsValuesAndItsBindings)
{
    BindApplications({2});
    const auto values = host.Values().Read("QVP_0002_Default DevMode");
    VisitPage([&](Dialog page) {
        page.SelectRow(kRows, "B");
        ExpectHeader("Bee", "Busy");
        page.Click(kEdit);
        ExpectOrder(page, {kFactory, "A", "Bee", "C", "D"});
        EXPECT_EQ(page.SelectedRows(kRows), Ids{2});
        EXPECT_EQ(page.Text(kComment), "Busy");
        EXPECT_EQ(GetFocus(), page.Item(kEdit));

        page.DoubleClickRow(kRows, 0); // the factory default has no dialog
        ExpectHeader("C", "By a double click");
        page.DoubleClickRow(kRows, 3);
        ExpectHeader("C", "By a command of the list");
        page.Send(WM_COMMAND, MAKEWPARAM(kRows, 2));
    });
    // The renamed profile is still number 2, which is why its values are found under the same
    // QVP_0002 names as before.
    EXPECT_EQ(host.StoredHeaders().at(2).nProfRegNum, 2U);
    EXPECT_STREQ(host.StoredHeaders().at(3).strProfileInfo, "By a command of the list");
    EXPECT_EQ(host.Values().Read("QVP_0002_Default DevMode"), values);
    EXPECT_EQ(BoundProfiles(), Names{"Bee"});
}

TEST_F(Editing, AnotherProfilesNameReplacesThatProfileOnceTheUserAgrees)
{
    BindApplications({1, 3});
    VisitPage([&](Dialog page) {
        page.SelectRow(kRows, "C");
        ExpectHeader("A", "Not kept");
        ExpectMessageBox(IDNO);
        page.Click(kEdit);
        ExpectOrder(page, {kFactory, "A", "B", "C", "D"});
        EXPECT_EQ(page.Text(kComment), "About C");

        ExpectHeader("A");
        ExpectMessageBox(IDYES);
        page.Click(kEdit);
        // C, now called A, stays behind B where it was, and the row of the former A is gone.
        ExpectOrder(page, {kFactory, "B", "A", "D"});
        EXPECT_EQ(page.SelectedRows(kRows), Ids{2});
    });
    EXPECT_EQ(messageBoxes.at(0).caption, host.Utf8Text(kEditTitle));
    EXPECT_EQ(messageBoxes.at(0).flags, UINT{MB_YESNO | MB_ICONEXCLAMATION});
    EXPECT_EQ(host.StoredHeaders().at(2).nProfRegNum, 3U);
    EXPECT_THAT(StoredValuesOf(1), IsEmpty());
    // The name alone would also fit the binding of the replaced A. The application, app3.exe,
    // shows that the one left is that of profile 3. The ASSERT guards the index in the next line.
    ASSERT_EQ(BoundProfiles(), Names{"A"});
    EXPECT_STREQ(StoredBindings()[0].strAppExe, "app3.exe");
}

TEST_F(Editing, TheExportSavesAListOfItsOwn)
{
    char buffer[8] = "stale";
    EXPECT_EQ(EditByExport("Unknown", buffer), 0);
    EXPECT_STREQ(buffer, "");
    ExpectDialog([](Dialog header) {
        header.Type(kName, "Not kept");
        header.Click(IDCANCEL);
    });
    EXPECT_EQ(EditByExport("A", buffer), 0);

    ExpectHeader("Bee");
    EXPECT_EQ(EditByExport("B", buffer), 1);
    // The call succeeds, yet without a host's list the new name is not handed back. The next test
    // passes a list and gets it.
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "Bee", "C", "D"}));
}

TEST_F(Editing, TheExportEditsTheHostsListAndKeepsWithinTheBuffer)
{
    host.StoreProfile(MakeHeader("A long name", 5), {{"HvMark", Bytes{1}}});
    BindApplications({5});
    const auto list = LoadHostList();
    // The ten marks are longer than the seven characters offered below, so a write past the end of
    // the buffer would show in the last three.
    std::string memory(10, '#');

    ExpectHeader("A long name");
    ExpectMessageBox(IDYES);
    EXPECT_EQ(EditByExport("B", std::span(memory).first(7), list.get()), 1);

    // Seven characters hold the six of "A long" and the terminator, and the three marks behind
    // them stay. The explicit length of 10 keeps the comparison from stopping at the embedded
    // null.
    EXPECT_EQ(memory, std::string("A long\0###", 10));
    EXPECT_EQ(list->Find("B"), nullptr);
    ASSERT_NE(list->Find("A long name"), nullptr);
    // The edited profile keeps its number 2 and takes the name. The former owner, number 5, goes
    // with its values, and its binding is dropped rather than passed on to number 2.
    EXPECT_EQ(list->Find("A long name")->nProfRegNum, 2U);
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "A long name", "C", "D"}));
    EXPECT_THAT(StoredValuesOf(5), IsEmpty());
    EXPECT_THAT(StoredBindings(), IsEmpty());
}

TEST_F(Editing, TheExportRefusesAListThatTheModuleDidNotMake)
{
    ForeignList list;
    char buffer[32] = "#";
    EXPECT_EQ(EditByExport("B", buffer, &list), 0);
    // The refusal must come before any call into the foreign object, but the buffer is emptied all
    // the same.
    EXPECT_EQ(list.calls, 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B", "C", "D"}));
}

TEST_F(Editing, AHostsListFromBeforeASwitchOfStoresDoesNotReachTheOtherStore)
{
    StoreProfiles({"Mine"}, Place::PerUser);
    host.ConnectAsClient(Place::Printer);
    // Loaded while the shared store is in use, so this list knows A to D and not "Mine".
    const auto list = LoadHostList();
    host.ConnectAsClient(Place::PerUser);

    // A is in the host's list but not in the store now in use, so no dialog opens. "Mine" is the
    // reverse case and can be edited; none of A to D may turn up in the user's store afterwards.
    EXPECT_EQ(EditByExport("A", {}, list.get()), 0);
    ExpectHeader("My own");
    EXPECT_EQ(EditByExport("Mine", {}, list.get()), 1);
    EXPECT_EQ(host.StoredNames(Place::PerUser), (Names{kFactory, "My own"}));
}

TEST_F(Editing, DeleteTakesHeadersValuesAndBindingsButNeverTheFactoryDefault)
{
    BindApplications({1, 2});
    VisitPage([&](Dialog page) {
        page.SelectRows(kRows, {1, 3});
        ExpectMessageBox(IDNO);
        page.Click(kDelete);
        ExpectOrder(page, {kFactory, "A", "B", "C", "D"});

        page.SelectRows(kRows, {0, 1, 3});
        ExpectMessageBox(IDYES);
        // Sent as a command instead of a click, so that it reaches the page whatever state the
        // button has while the factory default is among the selected rows.
        page.Send(WM_COMMAND, kDelete);
        ExpectOrder(page, {kFactory, "B", "D"});
        EXPECT_THAT(page.Rows(kSummary), IsEmpty());
        EXPECT_EQ(page.Text(kComment), host.Utf8Text(2123));
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kAdd, kImport}));
    });
    EXPECT_EQ(messageBoxes.at(0).text, host.Utf8Text(1948));
    EXPECT_EQ(messageBoxes.at(0).caption, host.Utf8Text(kDeleteTitle));
    EXPECT_EQ(messageBoxes.at(0).flags, UINT{MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2});
    EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 3U);
    // The odd numbers 1 and 3 were deleted and have no values left; 0, 2 and 4 keep their two
    // each.
    for (const u32 number : {0, 1, 2, 3, 4})
        EXPECT_EQ(StoredValuesOf(number).size(), number % 2 ? 0U : 2U) << number;
    EXPECT_EQ(BoundProfiles(), Names{"B"});
    EXPECT_EQ(host.Settings().Get(kAppliedName), kFactory);
}

TEST_F(Editing, DeletingTheAppliedProfileLeavesNoneApplied)
{
    host.Settings().Set(kAppliedName, "C");
    // The ampersand marks an access key and must not get into the stored name, as the result below
    // shows.
    host.texts[562] = L"N&othing";
    VisitPage([&](Dialog page) {
        host.told = {};
        ExpectMessageBox(IDYES);
        // No row is selected by the test: the page opens with the applied profile, C, selected.
        page.Click(kDelete);
    });
    EXPECT_EQ(host.Settings().Get(kAppliedName), "Nothing");
    EXPECT_EQ(host.told.sheetUpdates, 1);
}

TEST_F(Editing, AListThatCannotBeSavedCostsNoValueAndTheRowsShowWhatIsStored)
{
    BindApplications({1, 2});
    host.Settings().Set(kAppliedName, "B");
    VisitPage([&](Dialog page) {
        const auto stored = host.Snapshot();
        // The snapshot was taken after the page had opened, so it isolates the failed change. It
        // covers values and bindings as well as the list, none of which may be lost when the list
        // is not saved.
        const auto expectUnchanged = [&](u32 title) {
            ExpectLastError(ERROR_WRITE_FAULT, title);
            ExpectOrder(page, {kFactory, "A", "B", "C", "D"});
            EXPECT_TRUE(host.Snapshot() == stored);
        };
        for (const char* refused : {"QvProfileCount", "QvProfileData"})
        {
            SCOPED_TRACE(refused);
            host.refuseWrite = Named(refused);
            page.SelectRow(kRows, "B");
            ExpectHeader("A");
            ExpectMessageBox(IDYES);
            ExpectMessageBox();
            page.Click(kEdit);
            expectUnchanged(kEditTitle);

            // B is still selected after the failed edit, so the deletion needs no new selection.
            ExpectMessageBox(IDYES);
            ExpectMessageBox();
            page.Click(kDelete);
            expectUnchanged(kDeleteTitle);
        }
        ExpectMessageBox();
        // The refusal of QvProfileData from the last round is still in force, here and for the
        // export after the page has closed.
        DragRows(page, {1}, 3);
        expectUnchanged(kPageTitle);
    });
    EXPECT_EQ(host.Settings().Get(kAppliedName), "B");

    ExpectHeader("Bee");
    ExpectMessageBox();
    EXPECT_EQ(EditByExport("B", {}), 0);
}

TEST_F(Editing, ADropReordersTheRowsAndTheStoredListAlike)
{
    host.options.pageId = 5999;
    VisitPage([&](Dialog page) {
        // Dragged upwards, D lands before the row it is dropped on.
        DragRows(page, {4}, 1);
        ExpectOrder(page, {kFactory, "D", "A", "B", "C"});
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kAdd, kImport}));
        EXPECT_EQ(GetCapture(), nullptr);

        // D and B start above row 4, so they land behind C and keep their order between them.
        DragRows(page, {1, 3}, 4);
        ExpectOrder(page, {kFactory, "A", "C", "D", "B"});
        DragRows(page, {2, 4}, 0);
        // The factory default is not tied to the first row: C and B go before it.
        ExpectOrder(page, {"C", "B", kFactory, "A", "D"});

        page.SelectRows(kRows, {0});
        page.Click(kApply);
    });
    // Row 0 now holds C, so 13 copies show that Apply goes by the profile's number and not by its
    // row. The three drops together account for a single notification.
    EXPECT_EQ(host.DevMode().Get(kCopies), 13);
    EXPECT_EQ(host.told.notifications.size(), 2U); // for Apply, and for the changed list
}

TEST_F(Editing, OnlyAReleaseOnARowsNameDuringADragIsADrop)
{
    VisitPage([&](Dialog page) {
        // Before the release a mark shows where the dragged rows would land: before a row that is not below
        // the first of them, else behind it.
        page.SelectRows(kRows, {2, 3});
        BeginDrag(page);
        const struct
        {
            LPARAM point;
            int row;
            bool behind;
        } marks[] = {{PointOnRow(page, 1), 1, false},
                     {PointOnRow(page, 2), 2, false},
                     {PointOnRow(page, 3), 3, true},
                     {PointOnRow(page, 4), 4, true},
                     {MAKELPARAM(1, 1), -1, false}};
        {
            // Wine's list keeps no mark: it is read from the message.
            LVINSERTMARK mark{};
            // The mark is copied during the call, since the pointer in the message belongs to the
            // sender. The enclosing block ends the replacement before the drops are tried.
            const auto marking = REPLACE_IMPORT(SendMessageW, [&](HWND to, UINT message, WPARAM w, LPARAM l) {
                if (message == LVM_SETINSERTMARK)
                    mark = *std::bit_cast<const LVINSERTMARK*>(l);
                return REAL_IMPORT(SendMessageW)(to, message, w, l);
            });
            for (const auto& m : marks)
            {
                // The value -2 stands for no message received, which keeps it apart from the -1
                // that the page sends where there is no row.
                mark = {.iItem = -2};
                page.Send(WM_MOUSEMOVE, MK_LBUTTON, m.point);
                EXPECT_EQ(mark.iItem, m.row);
                EXPECT_EQ((mark.dwFlags & LVIM_AFTER) != 0, m.behind) << m.row;
            }
        }
        page.Send(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));

        host.told = {};
        page.SelectRows(kRows, {1});
        // A release without a drag before it. Row 1 is selected, so a page that took it for a drop
        // would move A.
        page.Send(WM_LBUTTONUP, 0, PointOnRow(page, 3));

        for (const LPARAM beside : {PointOnRow(page, 3, 16), PointOnRow(page, 3, 400), MAKELPARAM(1, 1)})
        {
            BeginDrag(page);
            EXPECT_EQ(GetCapture(), page.Window());
            page.Send(WM_LBUTTONUP, 0, beside);
            EXPECT_EQ(GetCapture(), nullptr);
        }

        BeginDrag(page);
        // Losing the capture ends the drag, so the release that follows on a row's name moves
        // nothing.
        ReleaseCapture();
        page.Send(WM_LBUTTONUP, 0, PointOnRow(page, 3));

        ExpectOrder(page, {kFactory, "A", "B", "C", "D"});
        EXPECT_THAT(host.told.writes, IsEmpty());
        // A drop would have cleared the selection and with it disabled Edit.
        EXPECT_TRUE(page.IsEnabled(kEdit));
    });
}

using LongList = PageFixture;

TEST_F(LongList, ShowsTheSelectedRowAndStaysWhereItWasScrolledTo)
{
    StoreManyProfiles(24);
    host.Settings().Set(kAppliedName, "P15");
    VisitPage([&](Dialog page) {
        const auto topRow = [&] { return static_cast<int>(page.List(kRows).Send(LVM_GETTOPINDEX)); };
        // With row 10 on top and 8 rows to a page, for example, rows 10 to 17 count as shown.
        const auto shows = [&](int row) {
            return row >= topRow() && row < topRow() + page.List(kRows).Send(LVM_GETCOUNTPERPAGE);
        };
        EXPECT_TRUE(shows(15));

        const int top = topRow();
        DragRows(page, {top + 3}, top + 1);
        // Row n holds Pn before the drag, and an upward drag lands before its target, so P(top +
        // 3) is now in row top + 1.
        EXPECT_EQ(host.StoredNames().at(top + 1), Format("P%d", top + 3));
        EXPECT_EQ(topRow(), top);

        ExpectHeader("New");
        page.Click(kAdd);
        // Rows 0 to 24 were taken by the factory default and 24 profiles, so the new one is row 25
        // and the page has to scroll to it.
        EXPECT_TRUE(shows(25));
    });
}

} // namespace
} // namespace qv::test
