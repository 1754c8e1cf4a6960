// Another program changes the store at the worst moment: while a dialog is open, or just before this one
// takes the store's lock. Each change then works on the list as stored, and leaves no value that no header
// names.
#include "harness/handmade_file.h"
#include "harness/lock_waits.h"
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include <fstream>

namespace qv::test
{
namespace
{

namespace fs = std::filesystem;
using namespace handmade;

constexpr u32 kTooManyText = 2122;
constexpr Field<u8> kHidesFactoryDefault{4448};
constexpr u32 kDriverVersion = 0x0100;

class Races : public PageFixture
{
protected:
    Races() { fs::create_directories(folder); }
    ~Races() override { fs::remove_all(folder); }

    // What another program does to the stored list; its profiles' values are not touched.
    void StoreList(const std::vector<ProfileHeader>& headers, Place place = Place::Printer) const
    {
        host.Values(place).WriteNumber("QvProfileCount", static_cast<u32>(headers.size()));
        host.Values(place).Write("QvProfileData", BytesOf(headers));
    }

    // What another program stores as its own profile.
    void StoreTheirs(std::string_view name, u32 number, Place place = Place::Printer)
    {
        host.StoreProfile(MakeHeader(name, number),
                          {{"Default DevMode", host.DefaultDevMode()}, {"HvTheirs", {1}}}, place);
    }

    // Puts every value of the printer back as it was.
    void Restore(const std::map<std::string, Bytes>& values) const
    {
        for (const std::string& name : host.Values().Names())
            host.Values().Delete(name);
        for (const auto& [name, data] : values)
            host.Values().Write(name, data);
    }

    // The next header dialog gets this name, after `meanwhile` has run.
    void ExpectHeaderAfter(std::string name, std::function<void()> meanwhile)
    {
        ExpectDialog([name, meanwhile](Dialog header) {
            meanwhile();
            header.Type(kName, name);
            header.Click(IDOK);
        });
    }

    // A file of this model whose profiles can be told by their one value.
    void PutFile(const Names& names) const
    {
        Bytes records;
        for (const std::string& name : names)
            Append(records, FileRecord({.name = name, .values = Value("HvMark", {7})}));
        const Bytes contents =
            Join({Header(static_cast<u32>(names.size()), "Sample Color", kDriverVersion), records});
        std::ofstream file(path, std::ios::binary);
        std::ranges::copy(contents, std::ostreambuf_iterator(file));
    }

    bool HasValue(const std::string& profile, const char* value) const
    {
        for (const ProfileHeader& header : ListedHeaders(host))
            if (TextOf(header.strProfileName) == profile)
                return host.Values().Has(Format("QVP_%04u_%s", header.nProfRegNum, value));
        return false;
    }

    const fs::path folder = fs::temp_directory_path() / host.Name();
    const fs::path path = folder / "profiles.qvp";
};

TEST_F(Races, ASaveSaysTooManyWhereAnotherProgramFilledTheListWhileTheDialogWasOpen)
{
    StoreManyProfiles(24);
    host.texts[kTooManyText] = L"At most %d";
    VisitPage([&](Dialog page) {
        ExpectHeaderAfter("New", [&] { StoreTheirs("Theirs", 30); });
        ExpectMessageBox();
        page.Click(kAdd);
    });

    ASSERT_EQ(messageBoxes.size(), 1U);
    EXPECT_EQ(messageBoxes.back().text, "At most 25");
    EXPECT_EQ(host.StoredNames().size(), kMostListed);
    EXPECT_EQ(host.StoredNames().back(), "Theirs");
    EXPECT_THAT(UnlistedValues(host), IsEmpty());
}

TEST_F(Races, ARenameFollowsWhatAnotherProgramDidToTheProfileWhileTheDialogWasOpen)
{
    StoreProfiles({"A", "B"});
    const auto before = host.Snapshot();
    const struct
    {
        const char* what;
        std::function<void()> meanwhile;
        Names stored;
        std::optional<u32> renamedNumber; // none where there was nothing left to rename
    } cases[] = {
        {"stored anew under another number",
         [&] {
             StoreList({MakeHeader(kFactory, 0), MakeHeader("A", 3), MakeHeader("B", 2)});
             standin::StoreProfileValue(host.Values(), 3, "HvTheirs", Bytes{1});
         },
         {kFactory, "Z", "B"},
         3},
        {"deleted",
         [&] {
             StoreList({MakeHeader(kFactory, 0), MakeHeader("B", 2)});
         },
         {kFactory, "B"},
         {}},
    };
    for (const auto& [what, meanwhile, stored, renamedNumber] : cases)
    {
        SCOPED_TRACE(what);
        Restore(before);
        messageBoxes.clear();
        VisitPage([&](Dialog page) {
            page.SelectRow(kRows, "A");
            ExpectHeaderAfter("Z", meanwhile);
            if (!renamedNumber)
                ExpectMessageBox();
            page.Click(kEdit);
            EXPECT_EQ(page.Column(kRows), stored);
        });
        EXPECT_EQ(host.StoredNames(), stored);
        EXPECT_EQ(messageBoxes.size(), renamedNumber ? 0U : 1U);
        if (renamedNumber)
        {
            EXPECT_EQ(host.StoredHeaders().at(1).nProfRegNum, *renamedNumber);
            EXPECT_TRUE(HasValue("Z", "HvTheirs"));
        }
        EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
    }
}

// The list that another program left while the dialog was open has no header that the change could keep:
// the change gives it the factory default's, or writes nothing where it cannot read it.
TEST_F(Races, ASaveKeepsTheFactoryDefaultOnAListThatAnotherProgramEmptiedOrDamaged)
{
    StoreProfiles({"A"});
    const auto before = host.Snapshot();
    const struct
    {
        const char* what;
        std::function<void()> meanwhile;
        Names stored; // none: as the other program left it
    } cases[] = {
        {"emptied", [&] { StoreList({}); }, {kFactory, "B"}},
        {"damaged", [&] { host.Values().Write("QvProfileData", Bytes(10, 1)); }, {kFactory, "B"}},
        {"unreadable", [&] { host.refuseRead = Named("QvProfileData"); }, {}},
    };
    for (const auto& [what, meanwhile, stored] : cases)
    {
        SCOPED_TRACE(what);
        Restore(before);
        messageBoxes.clear();
        std::map<std::string, Bytes> left;
        VisitPage([&](Dialog page) {
            ExpectHeaderAfter("B", [&] {
                meanwhile();
                left = host.Snapshot();
            });
            if (stored.empty())
                ExpectMessageBox();
            page.Click(kAdd);
            EXPECT_EQ(page.Column(kRows), stored.empty() ? Names{kFactory} : stored);
        });
        host.refuseRead = {};
        if (stored.empty())
            EXPECT_TRUE(host.Snapshot() == left);
        else
        {
            EXPECT_EQ(host.StoredNames(), stored);
            EXPECT_EQ(host.StoredHeaders().at(0).nProfRegNum, 0U);
            EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
        }
    }
}

// A process that ended between the list's two writes leaves headers without a count.
TEST_F(Races, HeadersWithoutACountAreReadNoFurtherThanAListHoldsAndNotWrittenOver)
{
    Bytes many;
    Names first;
    for (u32 number = 0; number < 30; ++number)
    {
        const std::string name = number == 0 ? kFactory : Format("P%u", number);
        Append(many, BytesOf(MakeHeader(name, number)));
        if (number < kMostListed)
            first.push_back(name);
    }
    const struct
    {
        const char* what;
        Bytes data;
        Names rows;
    } cases[] = {
        {"more headers than a list holds", many, first},
        {"a few bytes", Bytes(10, 1), {kFactory}},
    };
    for (const auto& [what, data, rows] : cases)
    {
        SCOPED_TRACE(what);
        host.Values().Delete("QvProfileCount");
        host.Values().Write("QvProfileData", data);
        const auto stored = host.Snapshot();
        VisitPage([&](Dialog page) { EXPECT_EQ(page.Column(kRows), rows); });
        EXPECT_TRUE(host.Snapshot() == stored);
    }
}

// The first look at a store without a list gives it one, but not over the first profile that another program
// stored in the moment before the lock.
TEST_F(Races, TheFirstOpeningKeepsAProfileThatAnotherProgramStoredJustBeforeTheLock)
{
    for (const Place place : {Place::Printer, Place::PerUser})
    {
        SCOPED_TRACE(place == Place::Printer ? "the printer's" : "a user's own");
        if (place == Place::PerUser)
            host.ConnectAsClient(Place::PerUser);
        // As a store that nobody has used: the page before may have given the user's its empty list.
        for (const char* name : {"QvProfileCount", "QvProfileData"})
            host.Values(place).Delete(name);
        host.told = {};
        LockWaits waits;
        waits.OtherProgramChanges([&] { StoreTheirs("X", 1, place); },
                                  [&] {
                                      // Once this one has found no list.
                                      const auto looked = [&](const std::vector<Access>& calls) {
                                          return std::ranges::any_of(calls, [&](const Access& access) {
                                              return access.place == place &&
                                                     access.name.starts_with("QvProfile");
                                          });
                                      };
                                      return looked(host.told.reads) || looked(host.told.sizeQueries);
                                  });
        VisitPage([&](Dialog page) { EXPECT_EQ(page.Column(kRows), (Names{kFactory, "X"})); });
        EXPECT_EQ(waits.changesMade, 1);
        EXPECT_EQ(host.StoredNames(place), (Names{kFactory, "X"}));
        EXPECT_THAT(FaultsOfListedProfiles(host, place), IsEmpty());
    }
}

TEST_F(Races, AnImportGoesOnPastANameThatAnotherProgramStoredAndTheUserKeeps)
{
    PutFile({"I1", "I2", "I3"});
    LockWaits waits;
    // Just before the import takes the lock to store I2, which the list lacked when the import looked.
    waits.OtherProgramChanges([&] { StoreTheirs("I2", 5); },
                              [&] { return std::ranges::count(host.StoredNames(), "I1") == 1; });
    VisitPage([&](Dialog page) {
        ExpectFileDialog(path);
        ExpectMessageBox(IDNO);
        page.Click(kImport);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "I1", "I2", "I3"}));
    });
    EXPECT_EQ(waits.changesMade, 1);
    EXPECT_EQ(messageBoxes.size(), 1U);
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "I1", "I2", "I3"}));
    EXPECT_TRUE(HasValue("I2", "HvTheirs"));
    EXPECT_FALSE(HasValue("I2", "HvMark"));
    EXPECT_TRUE(HasValue("I3", "HvMark"));
    EXPECT_THAT(UnlistedValues(host), IsEmpty());
}

// Where the factory default is hidden, the list is as full once it shows one row fewer.
TEST_F(Races, AnImportWithTheFactoryDefaultHiddenStopsAtTheLimitBeforeANameThatExists)
{
    for (u32 number = 1; number <= 23; ++number)
        host.StoreProfile(MakeHeader(Format("P%u", number), number));
    host.ModelInfo().Set(kHidesFactoryDefault, 1);
    host.texts[kTooManyText] = L"At most %d";
    PutFile({"A", "B", "P2", "C"});
    VisitPage([&](Dialog page) {
        ExpectFileDialog(path);
        ExpectMessageBox();
        page.Click(kImport);
    });
    ASSERT_EQ(messageBoxes.size(), 1U);
    EXPECT_EQ(messageBoxes.back().text, "At most 25");
    EXPECT_EQ(host.StoredNames().size(), kMostListed);
    EXPECT_EQ(host.StoredNames().back(), "B");
    EXPECT_FALSE(HasValue("P2", "HvMark"));
}

// The summary enlarges a profile's device mode of an earlier size and stores it back, but not after another
// program has deleted the profile. The pane looks the profile up under the lock that the enlarging takes
// again, so the other program's moment is just before it: the user is told, and nothing comes back.
TEST_F(Races, TheSummaryStoresNoDeviceModeOfAProfileThatAnotherProgramDeleted)
{
    Bytes earlier = host.DevMode().First(2268).ToBytes();
    View(earlier).Set(Field<u16>{70}, 2048);       // its private part
    View(earlier).Set(Field<u32>{220 + 12}, 2048); // the size of its one block
    host.StoreProfile(MakeHeader("Old", 3), {{"Default DevMode", earlier}});

    LockWaits waits;
    VisitPage([&](Dialog page) {
        waits.OtherProgramChanges([&] {
            StoreList({MakeHeader(kFactory, 0)});
            for (const std::string& name : StoredValuesOf(3))
                host.Values().Delete(name);
        });
        ExpectMessageBox(IDOK);
        page.SelectRow(kRows, "Old");
    });
    EXPECT_EQ(waits.changesMade, 1);
    ASSERT_EQ(messageBoxes.size(), 1U);
    EXPECT_THAT(messageBoxes.back().text, testing::HasSubstr("deleted"));
    EXPECT_THAT(StoredValuesOf(3), IsEmpty());
}

} // namespace
} // namespace qv::test
