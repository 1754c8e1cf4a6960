// The page on a client connection, which has the printer's shared profiles and the user's own.
#include "page/page_fixture.h"

namespace qv::test
{
namespace
{

// Drives the profile page as a client connection sees it, and checks which of two stores it reads,
// writes and reports to the host: the printer's shared one or the user's own. The fixture fills
// the shared store before it connects with that store in use, so a test that wants the user's
// store clicks over to it or connects anew. Results are read back from the host as stored values,
// recorded calls and snapshots. A snapshot taken before an action and compared after it shows that
// the shared profiles stayed as they were.
class Client : public PageFixture
{
protected:
    Client()
    {
        StoreProfiles({"Shared A", "Shared B"});
        host.ConnectAsClient(Place::Printer);
    }

    // Call this once after each switch. The exchange empties the record of reported modes and
    // ElementsAre wants exactly one entry, so a missing or a second report fails. The stored
    // choice is the inverse of the flag: 0 for the shared store, 1 for the user's own.
    void ExpectStoreInUse(const Dialog& page, bool shared)
    {
        EXPECT_THAT(std::exchange(host.told.profileModes, {}), ElementsAre(shared));
        EXPECT_EQ(host.UserValues().Read("QvClientProfile"), Bytes{!shared});
        EXPECT_EQ(page.Text(kStoreLabel), host.Utf8Text(shared ? 3501 : 3502));
        EXPECT_EQ(page.SelectedRows(kRows), Ids{0});
    }
};

TEST_F(Client, TheSharedProfilesCanOnlyBeAppliedAndExported)
{
    const auto shared = host.Snapshot();
    VisitPage([&](Dialog page) {
        EXPECT_EQ(page.Text(kStoreLabel), host.Utf8Text(3501));
        EXPECT_FALSE(page.IsEnabled(kBindings));
        page.SelectRows(kRows, {2});
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kApply, kExport}));
        EXPECT_FALSE(page.IsEnabled(kEditingHint));
        // No dialog is announced for these two keys, and the snapshot at the end shows that they
        // neither added nor deleted a profile.
        page.Press(VK_INSERT);
        page.Press(VK_DELETE);

        BeginDrag(page);
        EXPECT_EQ(GetCapture(), nullptr);
        page.Send(WM_LBUTTONUP, 0, PointOnRow(page, 0));
        // Nothing else in this visit applies a profile, so the 12 copies expected below, those of
        // Shared B in row 2, must come from this key.
        page.Press(VK_SPACE);
    });
    EXPECT_EQ(host.DevMode().Get(kCopies), 12);

    ExpectMessageBox();
    EXPECT_EQ(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr), 0U);
    ExpectLastError(ERROR_ACCESS_DENIED, 3506);
    ExpectMessageBox();
    EXPECT_EQ(TheModule().EditProfileDialog(nullptr, host.Collection(), nullptr, "Shared A", nullptr, 0), 0);
    ExpectLastError(ERROR_ACCESS_DENIED, 1930);
    EXPECT_TRUE(host.Snapshot() == shared);
}

TEST_F(Client, OnANetworkPortTheButtonsAreEnabledButTheSharedProfilesStay)
{
    const auto shared = host.Snapshot();
    for (const char* port : {R"(\\server\share)", "http://printer", "ipp://printer"})
    {
        SCOPED_TRACE(port);
        const ServerPrinter server(host, port);
        VisitPage([&](Dialog page) {
            page.SelectRows(kRows, {1});
            ExpectMessageBox();
            page.Click(kAdd);
            ExpectLastError(ERROR_ACCESS_DENIED, 3506);

            ExpectMessageBox();
            page.Click(kEdit);
            ExpectLastError(ERROR_ACCESS_DENIED, 1930);

            ExpectFileDialog("any.qvp");
            ExpectMessageBox();
            page.Click(kImport);
            ExpectLastError(ERROR_ACCESS_DENIED, 1936);

            // A deletion asks first, so two boxes are announced in the order in which they come:
            // the question, answered with yes, then the refusal.
            ExpectMessageBox(IDYES);
            ExpectMessageBox();
            page.Click(kDelete);
            ExpectLastError(ERROR_ACCESS_DENIED, 11);
            EXPECT_EQ(page.Column(kRows), (Names{kFactory, "Shared A", "Shared B"}));
        });
        EXPECT_TRUE(host.Snapshot() == shared);
    }
}

TEST_F(Client, AfterASwitchEverythingComesFromTheOnePlace)
{
    StoreProfiles({"Own A", "Own B"}, Place::PerUser);
    BindApplications({1, 2});
    BindApplications({1, 2}, Place::PerUser);
    VisitPage([&](Dialog page) {
        const auto shared = host.Snapshot();
        // This click must report no mode, or the check after the next click would find two entries
        // instead of one.
        page.Click(kSharedStore); // in use already
        page.Click(kOwnStore);
        ExpectStoreInUse(page, false);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "Own A", "Own B"}));

        // Both stores have a profile 2, so the place in the recorded access tells whose values the
        // selection read. Emptying the record first leaves out the reads of the opening and the
        // switch.
        host.told = {};
        page.SelectRows(kRows, {2});
        EXPECT_THAT(host.told.reads, testing::Contains(Access{Place::PerUser, "QVP_0002_Default DevMode"}));
        page.Click(kApply);
        EXPECT_EQ(host.DevMode().Get(kCopies), 22);

        ExpectMessageBox(IDYES);
        page.Click(kDelete);
        EXPECT_THAT(StoredValuesOf(2, Place::PerUser), IsEmpty());
        EXPECT_EQ(StoredBindings(Place::PerUser).size(), 1U);
        ExpectHeader("Own C");
        page.Click(kAdd);
        EXPECT_EQ(host.StoredNames(Place::PerUser), (Names{kFactory, "Own A", "Own C"}));
        EXPECT_TRUE(host.Snapshot() == shared);

        page.Click(kSharedStore);
        ExpectStoreInUse(page, true);
        page.SelectRow(kRows, "Shared B");
        page.Click(kApply);
        EXPECT_EQ(host.DevMode().Get(kCopies), 12);
    });
}

TEST_F(Client, TheSwitchControlLeadsToAnEmptyListWithoutTheOthersHeaders)
{
    VisitPage([&](Dialog page) {
        const auto notify = [&](int item) {
            const NMLISTVIEW notification{.hdr = {page.Item(1063), 1063, LVN_ITEMCHANGED}, .iItem = item};
            page.Send(WM_NOTIFY, 1063, AsParam(&notification));
        };
        // These two notifications together may cause one report only, for the user's own store;
        // item 0 further down leads back to the shared one.
        notify(2);
        notify(1);
        ExpectStoreInUse(page, false);
        EXPECT_EQ(page.Column(kRows), Names{kFactory});
        EXPECT_EQ(host.StoredNames(Place::PerUser), Names{kFactory});
        EXPECT_EQ(EnabledButtonsOf(page), (Ids{kAdd, kImport, kApply}));

        notify(0);
        ExpectStoreInUse(page, true);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "Shared A", "Shared B"}));
    });
}

TEST_F(Client, AChoiceThatCannotBeStoredIsNoSwitch)
{
    host.refuseWrite = Named("QvClientProfile");
    VisitPage([&](Dialog page) {
        ExpectMessageBox();
        page.Click(kOwnStore);
        ExpectLastError(ERROR_WRITE_FAULT, 8524);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "Shared A", "Shared B"}));
    });
    // Checked after the page has closed, so closing it must not report the refused choice either.
    EXPECT_THAT(host.told.profileModes, IsEmpty());
}

TEST_F(Client, TheFirstOpeningOfTheUsersListIsMarked)
{
    host.ConnectAsClient(Place::PerUser);
    host.ModelInfo().Set(Flag<u32>{4448, Bit{1}}, true);
    VisitPage([&](Dialog page) {
        EXPECT_EQ(page.Text(kStoreLabel), host.Utf8Text(3502));
        EXPECT_TRUE(page.IsEnabled(kBindings));
    });
    EXPECT_EQ(host.UserValues().ReadNumber("QvClientData"), 1U);
    EXPECT_EQ(host.UserValues().Type("QvClientData"), 4U);
}

} // namespace
} // namespace qv::test
