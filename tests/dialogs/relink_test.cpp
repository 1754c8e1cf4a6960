// How the stored bindings follow the profiles.
#include "bindings_fixture.h"

#include "store/store_lock.h"

#include <future>
#include <thread>

namespace qv::test
{
namespace
{

using Relink = BindingsFixture;

// Of the profile-header dialog that the page opens for Add and Edit.
constexpr int kProfileName = 1038;
constexpr int kProfileComment = 1037;

DialogDriver::Steps Naming(std::string name, std::string comment)
{
    // Captures copies, because the steps run only after this function has returned.
    return [=](Dialog header) {
        header.Type(kProfileName, name);
        header.Type(kProfileComment, comment);
        header.Click(IDOK);
    };
}

TEST_F(Relink, OpeningThePageRefreshesSortsAndDrops)
{
    // One binding for each rule. Zeta takes the name and comment of profile 2 and keeps its flag,
    // and Gone is dropped because there is no profile 9. Sorting ignores case: a plain byte order
    // would put BETA before beta, but the two keep their stored order.
    Store({{"zeta", "z.exe", 2, "Old name", "Old comment", 1},
           {"Gone", "gone.exe", 9},
           {"beta", "b.exe"},
           {"BETA", "c.exe"}});
    OnPage([](Dialog) {});
    ExpectStored({{"beta", "b.exe"}, {"BETA", "c.exe"}, {"zeta", "z.exe", 2, "Photo", "Glossy", 1}});
}

// The relink only tidies, so the page's opening does not wait for another program's change.
TEST_F(Relink, OpeningThePageLeavesTheRelinkToTheNextWhileTheStoreIsBusy)
{
    // A relink would drop the first binding and rename the second, so finding both unchanged shows
    // that none took place.
    Store({{"Gone", "gone.exe", 9}, {"Mail", "mail.exe", 1, "Old name"}});
    std::promise<void> held;
    std::promise<void> done;
    // Its change ends in the end, and a page that waited that long would relink then.
    std::thread otherChange([&] {
        const StoreLock lock(host.Bridge(), Place::Printer);
        held.set_value();
        done.get_future().wait_for(std::chrono::seconds(5));
    });
    // Without this wait the page could open before the other thread has the lock, and would then
    // relink at once.
    held.get_future().wait();
    OnPage([](Dialog) {});
    ExpectStored({{"Gone", "gone.exe", 9}, {"Mail", "mail.exe", 1, "Old name"}});
    done.set_value();
    // The lock is released when the thread's function ends, so the thread has to be finished
    // before the next page can count on relinking.
    otherChange.join();

    OnPage([](Dialog) {});
    ExpectStored({{"Mail", "mail.exe"}});
}

TEST_F(Relink, BindingsFollowAnEditedProfile)
{
    Store({{"Mail", "mail.exe"}, ToPhoto("Paint", "paint.exe")});
    OnPage([&](Dialog page) {
        page.SelectRow(kProfileRows, "Draft");
        Open(page, kEdit, Naming("Quick", "Fast"));
        // Checked while the page is still open: the bindings are rewritten by the edit itself, not
        // by a later relink. They follow the profile's number, so a new name does not lose them.
        ExpectStored({{"Mail", "mail.exe", 1, "Quick", "Fast"}, ToPhoto("Paint", "paint.exe")});

        ExpectDialog(Naming("Print", "Matte"));
        // Row 2 is Photo, behind the factory default at 0 and the renamed Draft at 1. A double
        // click opens the same dialog as the Edit button.
        page.DoubleClickRow(kProfileRows, 2);
        ExpectStored({{"Mail", "mail.exe", 1, "Quick", "Fast"}, {"Paint", "paint.exe", 2, "Print", "Matte"}});
    });
}

TEST_F(Relink, BindingsGoWithADeletedProfile)
{
    Store({{"Mail", "mail.exe"}, ToPhoto("Paint", "paint.exe")});
    OnPage([&](Dialog page) {
        const auto remove = [&](const char* profile) {
            page.SelectRow(kProfileRows, profile);
            ExpectMessageBox(IDYES);
            page.Click(kDelete);
        };
        remove("Draft");
        ExpectStored({ToPhoto("Paint", "paint.exe")});
        remove("Photo");
        // With the last binding gone both values are still there, a count of zero and empty data.
        ExpectStored({});
    });
}

// Another window of this user has switched to the printer's profiles meanwhile; this page's change goes on
// with the user's own, and so do the bindings that it drops.
TEST_F(Relink, ADeleteDropsTheBindingsOfItsOwnPlace)
{
    ConnectAsClient(Place::PerUser);
    Store({{"Mail", "mail.exe"}});
    Store({{"Mine", "mine.exe"}, ToPhoto("Paint", "paint.exe")}, Place::PerUser);
    OnPage([&](Dialog page) {
        host.UserValues().Write("QvClientProfile", Bytes{0});
        page.SelectRow(kProfileRows, "Draft");
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
    });
    ExpectStored({ToPhoto("Paint", "paint.exe")}, Place::PerUser);
    // Mail is bound to number 1 just as Mine was, so a delete that went by the place now switched
    // to would have dropped it.
    ExpectStored({{"Mail", "mail.exe"}});
}

TEST_F(Relink, BindingsGoWithAProfileThatAddReplaces)
{
    Store({{"Mail", "mail.exe"}, ToPhoto("Paint", "paint.exe")});
    OnPage([&](Dialog page) {
        // The first box agrees to replace Draft, the second reports the failed write. As the old
        // profile is then still stored, its bindings must stay too.
        host.refuseWrite = Named("QvProfileData");
        ExpectMessageBox(IDYES);
        ExpectMessageBox(IDOK);
        Open(page, kAdd, Naming("Draft", "Refused"));
        ExpectStored({{"Mail", "mail.exe"}, ToPhoto("Paint", "paint.exe")});

        host.refuseWrite = {};
        ExpectMessageBox(IDYES);
        Open(page, kAdd, Naming("Draft", "New"));
        // Mail is dropped and not handed on to the new Draft, although the name is the same.
        ExpectStored({ToPhoto("Paint", "paint.exe")});
    });
}

TEST_F(Relink, DropsBindingsOfANamelessProfileAndOfAHiddenFactoryDefault)
{
    host.StoreProfile(MakeHeader("", 3));
    const ProfileHeader factory = host.StoredHeaders().at(0);
    // Number 0 is the factory default, so A takes its name and comment. B is dropped although
    // profile 3 exists, because that profile has no name. Once the factory default is hidden, A
    // goes as well.
    Store({{"A", "a.exe", 0}, {"B", "b.exe", 3}});
    SyncAppProfiles(host.Bridge(), Place::Printer, StoreLock::Wait::ForChange);
    ExpectStored({{"A", "a.exe", 0, factory.strProfileName, factory.strProfileInfo}});

    HideFactoryDefault();
    SyncAppProfiles(host.Bridge(), Place::Printer, StoreLock::Wait::ForChange);
    ExpectStored({});
}

TEST_F(Relink, KeepsToThePlaceThatItIsGiven)
{
    ConnectAsClient(Place::PerUser);
    host.StoreProfile(MakeHeader("Mine", 3), {}, Place::PerUser);
    // No profile has number 9, so a relink of the printer's place would drop this binding. That it
    // survives shows that only the user's place was touched.
    Store({{"Shared", "shared.exe", 9}});
    Store({{"Own", "own.exe", 3}}, Place::PerUser);
    SyncAppProfiles(host.Bridge(), Place::PerUser, StoreLock::Wait::ForChange);
    ExpectStored({{"Own", "own.exe", 3, "Mine", ""}}, Place::PerUser);
    ExpectStored({{"Shared", "shared.exe", 9}});
}

// Nor on a profile list cut short, whose missing headers may be the ones that the bindings name.
TEST_F(Relink, WritesNothingUnlessItCanReadBindingsAndProfiles)
{
    // Nothing is stored yet, and a relink must not create an empty set of bindings.
    SyncAppProfiles(host.Bridge(), Place::Printer, StoreLock::Wait::ForChange);
    EXPECT_FALSE(host.Values().Has("QvProfileAppCount"));

    // Any relink that writes would drop this binding, so it serves as the witness for all the
    // cases below.
    Store({{"Gone", "gone.exe", 9}});
    // Without the note it cannot tell which bindings a change that ended left to the next.
    host.Values().Write("QvProfilePending", handmade::Join({handmade::Dword(5), handmade::Dword(0)}));
    for (const char* unreadable :
         {"QvProfileData", "QvProfileAppCount", "QvProfileAppData", "QvProfilePending"})
    {
        host.refuseRead = Named(unreadable);
        SyncAppProfiles(host.Bridge(), Place::Printer, StoreLock::Wait::ForChange);
    }
    host.refuseRead = {};
    // Announces one header more than the data holds, which makes the list look cut short.
    host.Values().WriteNumber("QvProfileCount", static_cast<u32>(host.StoredHeaders().size() + 1));
    SyncAppProfiles(host.Bridge(), Place::Printer, StoreLock::Wait::ForChange);
    ExpectStored({{"Gone", "gone.exe", 9}});
}

// After a change, only the bindings of what it changed move; a stale one elsewhere waits for the next relink.
TEST_F(Relink, AChangeMovesOnlyTheBindingsOfWhatItChanged)
{
    const Binding z{"Z", "z.exe", 1};
    const Binding stale{"Gone", "gone.exe", 9};
    const Binding photo = ToPhoto("P", "p.exe");
    const Binding a{"A", "a.exe", 1};
    // Neither sorted nor tidy on purpose. The expected results keep this order and the stale
    // entry, unlike those of a full relink.
    const std::vector<AppProfileEntry> stored =
        RecordsOf<AppProfileEntry>(BindingRecords({z, stale, photo, a}));
    // Profile 1 is missing, as after a change that removed it; 2 has a new name and 4 is new.
    const std::vector<ProfileHeader> listed = {MakeHeader("Matte", 2, "Soft"), MakeHeader("New", 4, "Fresh")};
    const struct
    {
        const char* what;
        // Each pair in gone leads from a removed number to the one that takes its bindings, or to
        // none. With {1, 4} both Z and A move to New; with {1, 5} they are dropped, since 5 is not
        // listed. The numbers in renamed only have their texts refreshed.
        BindingMoves moves;
        std::optional<std::vector<Binding>> expected;
    } cases[] = {
        {"none of theirs", {.gone = {{3, std::nullopt}}, .renamed = {7}}, std::nullopt},
        {"followed",
         {.gone = {{1, 4}}},
         std::vector<Binding>{
             {"Z", "z.exe", 4, "New", "Fresh"}, stale, photo, {"A", "a.exe", 4, "New", "Fresh"}}},
        {"dropped", {.gone = {{1, std::nullopt}}}, std::vector<Binding>{stale, photo}},
        {"followed to none", {.gone = {{1, 5}}}, std::vector<Binding>{stale, photo}},
        {"renamed", {.renamed = {2}}, std::vector<Binding>{z, stale, {"P", "p.exe", 2, "Matte", "Soft"}, a}},
    };
    for (const auto& [what, moves, expected] : cases)
    {
        SCOPED_TRACE(what);
        const std::optional<std::vector<AppProfileEntry>> moved = MovedBindings(stored, listed, moves, false);
        // No result means that no binding was concerned, as with 3 and 7, which differs from an
        // empty list. The test must stop here on a mismatch, because the expected value is read
        // next.
        ASSERT_EQ(moved.has_value(), expected.has_value());
        if (moved)
        {
            EXPECT_EQ(Bytes(BytesOf(*moved).begin(), BytesOf(*moved).end()), BindingRecords(*expected));
        }
    }
}

} // namespace
} // namespace qv::test
