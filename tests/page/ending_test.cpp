// A process that ends in the middle of a change to the profiles, just before each of its writes in turn,
// leaves every listed profile whole: as it was before the change, or as the change made it. The next change
// finishes what it left: no values of a profile that is gone, and no binding of one.
#include "harness/handmade_file.h"
#include "harness/second_process.h"
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include <fstream>
#include <set>

namespace qv::test
{
namespace
{

namespace fs = std::filesystem;
using namespace handmade;

// Which write the child ends before.
constexpr char kEndAt[] = "QV_END_AT";
// More than any of these changes makes.
constexpr int kMostWrites = 80;
constexpr u32 kAddTitle = 3506;

std::string EndingLine(const std::string& output)
{
    const std::size_t start = output.find("Ending before");
    return start == std::string::npos ? "ran to the end"
                                      : output.substr(start, output.find('\n', start) - start);
}

class Ending : public PageFixture
{
protected:
    Ending()
    {
        // A save copies them from the printer, so they mark what a save stored.
        if (!host.IsAdopted())
        {
            host.Values().Write("HvMark", Bytes{2});
            host.Values().Write("HvNew", Bytes{1});
            // What a host stored itself, under a number that no header names: no change of ours touches it.
            standin::StoreProfileValue(host.Values(), 9, "HvHost", Bytes{1});
        }
    }

    ~Ending() override
    {
        if (!host.IsAdopted())
            fs::remove(file);
    }

    // Profile n prints 10 + n copies, and has the mark 1 and a value HvOld of its own.
    void StoreOldProfiles(const Names& names)
    {
        u32 number = 0;
        for (const std::string& name : names)
        {
            Bytes devMode = host.DefaultDevMode();
            View(devMode).Set(kCopies, static_cast<i16>(10 + ++number));
            host.StoreProfile(MakeHeader(name, number),
                              {{"Default DevMode", devMode}, {"HvMark", {1}}, {"HvOld", {1}}});
        }
    }

    // Each listed profile but the factory default as "name copies mark", and "old" or "new" where its
    // directory lists HvOld or HvNew. Sorted.
    Names Profiles() const
    {
        Names profiles;
        for (const ProfileHeader& header : ListedHeaders(host))
        {
            const u32 number = header.nProfRegNum;
            if (number == 0)
                continue;
            const auto value = [&](const std::string& name) {
                return host.Values().Read(Format("QVP_%04u_%s", number, name.c_str())).value_or(Bytes());
            };
            const Bytes mark = value("HvMark");
            std::string described =
                Format("%s %d %d", std::string(TextOf(header.strProfileName)).c_str(),
                       ConstView(value("Default DevMode")).Get(kCopies), mark.empty() ? 0 : mark[0]);
            const auto directory = RecordsOf<ProfileValueHeader>(
                host.Values().Read(Format("QVP_%04u", number)).value_or(Bytes()));
            for (const auto& [own, word] : {std::pair{"HvOld", " old"}, {"HvNew", " new"}})
                if (std::ranges::any_of(
                        directory, [own](const auto& entry) { return TextOf(entry.strValueName) == own; }))
                    described += word;
            profiles.push_back(described);
        }
        std::ranges::sort(profiles);
        return profiles;
    }

    // Each stored binding as the name of the listed profile with its number, or "unlisted" and the number.
    // Sorted.
    Names BoundProfiles() const
    {
        const std::vector<ProfileHeader> listed = ListedHeaders(host);
        Names bound;
        for (const AppProfileEntry& binding : StoredBindings())
        {
            const auto profile = std::ranges::find(listed, binding.nProfRegNum, &ProfileHeader::nProfRegNum);
            bound.push_back(profile == listed.end() ? Format("unlisted %u", binding.nProfRegNum)
                                                    : std::string(TextOf(profile->strProfileName)));
        }
        std::ranges::sort(bound);
        return bound;
    }

    // Numbers are given out again once nothing is left of what had them: the profile has the lowest number
    // that no other header, no binding and no directory of the host's own has.
    void ExpectLowestNumber(std::string_view name) const
    {
        std::set<u32> taken{9};
        u32 number = 0;
        for (const ProfileHeader& header : ListedHeaders(host))
        {
            if (TextOf(header.strProfileName) == name)
                number = header.nProfRegNum;
            else
                taken.insert(header.nProfRegNum);
        }
        for (const AppProfileEntry& binding : StoredBindings())
            if (binding.nProfRegNum != number)
                taken.insert(binding.nProfRegNum);
        u32 lowest = 1;
        while (taken.contains(lowest))
            ++lowest;
        EXPECT_EQ(number, lowest) << name;
    }

    // Profiles, and the profiles that applications are bound to.
    struct State
    {
        Names profiles;
        Names bound;
    };

    // What comes after a process that ended: a save, or the page's opening, which relinks the bindings, and
    // then a save.
    enum class Next
    {
        Save,
        PageThenSave,
    };

    // Runs the child test once for each of its writes, ending it just before that write, and once more to its
    // end. After an end the listed profiles are whole and either those `before` or those `after`. The next
    // change, a save, then leaves nothing of what is gone, and the bindings of that state, none of them on
    // the new profile's number; the page opens. After the run to the end the profiles are `after`. Through
    // all of it the host's own values stay.
    void EndAtEachWrite(const std::string& test, State before, State after, Next next = Next::Save)
    {
        for (State* state : {&before, &after})
        {
            std::ranges::sort(state->profiles);
            std::ranges::sort(state->bound);
        }
        const Names hostsOwn{"QVP_0009", "QVP_0009_HvHost"};
        const auto stored = KeepValues();
        for (int k = 1; k <= kMostWrites; ++k)
        {
            RestoreValues(stored);
            const ChildRun run = RunChild(test, host, {{kEndAt, std::to_string(k)}});
            SCOPED_TRACE(Format("write %d: %s", k, EndingLine(run.output).c_str()));
            if (run.exitCode != kEndedItself)
            {
                ASSERT_EQ(run.exitCode, 0U) << run.output;
                EXPECT_GT(k, 1) << "The change wrote nothing";
                EXPECT_EQ(Profiles(), after.profiles);
                EXPECT_EQ(BoundProfiles(), after.bound);
                EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
                EXPECT_EQ(UnlistedValues(host), hostsOwn);
                EXPECT_FALSE(host.Values().Has("QvProfilePending"));
                return;
            }

            const Names left = Profiles();
            const bool isBefore = left == before.profiles;
            EXPECT_TRUE(isBefore || left == after.profiles) << testing::PrintToString(left);
            EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());

            if (next == Next::PageThenSave)
                VisitPage();
            EXPECT_TRUE(SaveAs("Later"));
            Names later = left;
            later.push_back(Format("Later %d 2 new", host.DevMode().Get(kCopies)));
            std::ranges::sort(later);
            EXPECT_EQ(Profiles(), later);
            EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
            EXPECT_EQ(UnlistedValues(host), hostsOwn);
            EXPECT_EQ(BoundProfiles(), isBefore ? before.bound : after.bound);
            EXPECT_FALSE(host.Values().Has("QvProfilePending"));
            ExpectLowestNumber("Later");
            VisitPage();
        }
        ADD_FAILURE() << test << " did not come to its end";
    }

    const fs::path file = fs::temp_directory_path() / (host.NarrowName() + ".qvp");

    // An import of one profile "A" over the stored one.
    void PutFileOfA() const
    {
        const Bytes contents =
            Join({Header(1, "Sample Color", 0x0100),
                  FileRecord({.name = "A",
                              .numbers = Number(11, 5),
                              .values = Join({Value("HvMark", {2}), Value("HvNew", {1})})})});
        std::ofstream(file, std::ios::binary) << std::string(contents.begin(), contents.end());
    }

    struct Kept
    {
        u32 type;
        Bytes data;
    };

    using KeptValues = std::map<std::pair<Place, std::string>, Kept>;

    // Of both places, since the first change of a printer also writes to the user's.
    KeptValues KeepValues() const
    {
        KeptValues kept;
        for (const Place place : {Place::Printer, Place::PerUser})
            for (const std::string& name : host.Values(place).Names())
                kept[{place, name}] = {host.Values(place).Type(name).value(),
                                       host.Values(place).Read(name).value()};
        return kept;
    }

    void RestoreValues(const KeptValues& kept) const
    {
        for (const Place place : {Place::Printer, Place::PerUser})
            for (const std::string& name : host.Values(place).Names())
                host.Values(place).Delete(name);
        for (const auto& [where, value] : kept)
            host.Values(where.first).Write(where.second, value.data, value.type);
    }
};

// What processes that ended left, as the note that the next change finds: profile numbers, each with the
// number that its bindings follow.
Bytes Note(std::initializer_list<std::pair<u32, u32>> entries)
{
    Bytes note;
    for (const auto& [number, successor] : entries)
        Append(note, Join({Dword(number), Dword(successor)}));
    return note;
}

TEST_F(Ending, TheNextChangeFinishesOnlyWhatIsNoted)
{
    StoreOldProfiles({"A", "B"});
    // 3 never got its header; 4 lost its header to the replacement 2 before its bindings followed it.
    standin::StoreProfileValue(host.Values(), 3, "HvOld", Bytes{1});
    standin::StoreProfileValue(host.Values(), 4, "HvOld", Bytes{1});
    BindApplications({1, 3, 4});
    host.Values().Write("QvProfilePending", Note({{2, 0}, {3, 0}, {4, 2}, {5, 0}}));

    host.DevMode().Set(kCopies, 7);
    EXPECT_TRUE(SaveAs("C"));
    EXPECT_EQ(Profiles(), (Names{"A 11 1 old", "B 12 1 old", "C 7 2 new"}));
    EXPECT_EQ(UnlistedValues(host), (Names{"QVP_0009", "QVP_0009_HvHost"}));
    EXPECT_EQ(BoundProfiles(), (Names{"A", "B"}));
    EXPECT_EQ(host.StoredHeaders().at(3).nProfRegNum, 3U);
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
}

// An import over A that ended after the list named A's new number: the page's opening keeps the binding that
// the note says follows A, and the next change moves it.
TEST_F(Ending, TheOpeningOfThePageLeavesTheNotedBindingsToTheNextChange)
{
    StoreOldProfiles({"A", "B"});
    std::vector<ProfileHeader> headers = host.StoredHeaders();
    headers.at(1).nProfRegNum = 3;
    host.Values().Write("QvProfileData", BytesOf(headers));
    standin::StoreProfileValue(host.Values(), 3, "HvNew", Bytes{1});
    BindApplications({1, 2});
    host.Values().Write("QvProfilePending", Note({{3, 0}, {1, 3}}));

    VisitPage();
    EXPECT_TRUE(SaveAs("C"));
    EXPECT_EQ(BoundProfiles(), (Names{"A", "B"}));
    EXPECT_EQ(UnlistedValues(host), (Names{"QVP_0009", "QVP_0009_HvHost"}));
}

// A number whose directory is gone is finished even where the host calls deleting an absent value a refusal.
TEST_F(Ending, ANotedNumberWithoutADirectoryIsFinished)
{
    host.ConnectAsClient(Place::PerUser);
    host.StoreProfile(MakeHeader("A", 1), {{"HvOld", {1}}}, Place::PerUser);
    host.Values(Place::PerUser).Write("QvProfilePending", Note({{5, 0}}));
    host.refuseDeletion = Named("QVP_0005");
    EXPECT_TRUE(SaveAs("C"));
    EXPECT_FALSE(host.Values(Place::PerUser).Has("QvProfilePending"));
}

// A delete whose count the host refuses, and then the old data too: readers find the shorter list, and the
// next change finishes the delete from it.
TEST_F(Ending, AFailedChangeWhoseListTookEffectIsFinishedByTheNext)
{
    StoreOldProfiles({"A", "B", "C"});
    BindApplications({1, 2, 3});
    OnPage([&](Dialog page) {
        page.SelectRows(kRows, {1, 3});
        host.refuseWrite = [formerData = FromNth(2)](const Access& access) mutable {
            return access.name == "QvProfileCount" || (access.name == "QvProfileData" && formerData(access));
        };
        ExpectMessageBox(IDYES);
        ExpectMessageBox(IDOK);
        page.Click(kDelete);
        host.refuseWrite = {};
        page.Click(IDCANCEL);
    });
    EXPECT_EQ(Profiles(), (Names{"B 12 1 old"}));

    EXPECT_TRUE(SaveAs("Later"));
    EXPECT_EQ(UnlistedValues(host), (Names{"QVP_0009", "QVP_0009_HvHost"}));
    EXPECT_EQ(BoundProfiles(), (Names{"B"}));
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
}

// Bindings that cannot be read may name what a change deleted or renamed, and bindings that the host refuses
// to write still do: the numbers stay noted, and the next change moves the bindings. No later profile
// inherits one.
TEST_F(Ending, BindingsThatCannotBeReadOrWrittenAreMovedByTheNextChange)
{
    StoreOldProfiles({"A", "B"});
    BindApplications({1, 2});
    host.refuseRead = Named("QvProfileAppData");
    OnPage([&](Dialog page) {
        page.SelectRow(kRows, "A");
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
        page.Click(IDCANCEL);
    });
    host.refuseRead = {};
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "B"}));
    EXPECT_EQ(host.Values().Read("QvProfilePending"), Note({{1, 0}}));
    EXPECT_THAT(StoredValuesOf(1), testing::Not(IsEmpty()));

    host.refuseWrite = Named("QvProfileAppData");
    ExpectHeader("B2");
    char name[32]{};
    EXPECT_EQ(TheModule().EditProfileDialog(nullptr, host.Collection(), nullptr, "B", name, sizeof(name)), 1);
    host.refuseWrite = {};

    EXPECT_TRUE(SaveAs("Later"));
    EXPECT_EQ(BoundProfiles(), (Names{"B2"}));
    const std::vector<AppProfileEntry> bindings = StoredBindings();
    ASSERT_EQ(bindings.size(), 1U);
    EXPECT_EQ(TextOf(bindings[0].strProfileName), "B2");
    EXPECT_EQ(UnlistedValues(host), (Names{"QVP_0009", "QVP_0009_HvHost"}));
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
}

// Where the note or the list cannot be read, nothing is healed, and nothing written over either.
TEST_F(Ending, NothingIsFinishedOnAnUnreadableNoteOrList)
{
    StoreOldProfiles({"A"});
    standin::StoreProfileValue(host.Values(), 3, "HvOld", Bytes{1});
    const Bytes note = Note({{3, 0}});
    host.Values().Write("QvProfilePending", note);

    host.refuseRead = Named("QvProfilePending");
    ExpectMessageBox(IDOK);
    EXPECT_FALSE(SaveAs("C"));
    host.refuseRead = {};
    // A count that claims a header that its data lacks.
    host.Values().WriteNumber("QvProfileCount", 2);
    host.Values().Write("QvProfileData", Bytes{});
    EXPECT_TRUE(SaveAs("C"));
    EXPECT_EQ(host.Values().Read("QvProfilePending"), note);
    EXPECT_EQ(StoredValuesOf(3), (Names{"QVP_0003", "QVP_0003_HvOld"}));
}

// A number that a deletion was refused for while healing stays noted, and the next change deletes its values.
// Its bindings went, and stay noted to follow no number: that of the replacement that never got its header is
// given out again.
TEST_F(Ending, ANumberWhoseDeletionWasRefusedWhileHealingStaysNoted)
{
    host.ConnectAsClient(Place::PerUser);
    StoreProfiles({"A", "B"}, Place::PerUser);
    standin::StoreProfileValue(host.Values(Place::PerUser), 3, "HvOld", Bytes{1});
    standin::StoreProfileValue(host.Values(Place::PerUser), 4, "HvNew", Bytes{1});
    BindApplications({3}, Place::PerUser);
    host.Values(Place::PerUser).Write("QvProfilePending", Note({{3, 4}, {4, 0}}));

    host.refuseDeletion = Named("QVP_0003_HvOld");
    EXPECT_TRUE(SaveAs("C"));
    EXPECT_EQ(host.StoredHeaders(Place::PerUser).at(3).nProfRegNum, 4U);
    EXPECT_EQ(host.Values(Place::PerUser).Read("QvProfilePending"), Note({{3, 0}}));
    EXPECT_THAT(StoredBindings(Place::PerUser), IsEmpty());
    host.refuseDeletion = {};
    EXPECT_TRUE(SaveAs("D"));
    EXPECT_THAT(UnlistedValues(host, Place::PerUser), IsEmpty());
    EXPECT_FALSE(host.Values(Place::PerUser).Has("QVP_0003_HvOld"));
    EXPECT_FALSE(host.Values(Place::PerUser).Has("QvProfilePending"));
}

// A new profile takes no number that a binding may name. Of damaged bindings, those numbers are taken that
// their whole records name and no others, so that a damaged value does not refuse every later save; a noted
// number is taken whatever the bindings say. Bindings that the host refuses to read may name any number:
// nothing is stored then, and the user is told.
TEST_F(Ending, ANewProfileTakesNoNumberThatABindingMayName)
{
    StoreOldProfiles({"A"});
    const AppProfileEntry binding{.nProfRegNum = 2};
    const ByteSpan bytes = BytesOf(binding);
    const Bytes onTwo(bytes.begin(), bytes.end());
    const struct
    {
        const char* what;
        u32 count;
        Bytes data;
        Bytes note;
        const char* unreadable;
        u32 number; // 0: refused
    } cases[] = {
        {"whole", 1, onTwo, {}, nullptr, 3},
        {"a count beyond the data", 3, Join({onTwo, Bytes(100, 1)}), {}, nullptr, 3},
        {"no whole record", 1, Bytes(10, 1), {}, nullptr, 2},
        {"no whole record, and 2 noted", 1, Bytes(10, 1), Note({{2, 0}}), nullptr, 3},
        {"the data unreadable", 1, onTwo, {}, "QvProfileAppData", 0},
        {"the count unreadable", 1, onTwo, {}, "QvProfileAppCount", 0},
    };
    const auto stored = KeepValues();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RestoreValues(stored);
        messageBoxes.clear();
        host.Values().WriteNumber("QvProfileAppCount", c.count);
        host.Values().Write("QvProfileAppData", c.data);
        if (!c.note.empty())
            host.Values().Write("QvProfilePending", c.note);
        const auto before = host.Snapshot();
        host.refuseRead = c.unreadable ? Named(c.unreadable) : Refusal();
        if (c.number == 0)
            ExpectMessageBox(IDOK);
        EXPECT_EQ(SaveAs("C"), c.number != 0);
        host.refuseRead = {};
        if (c.number == 0)
        {
            EXPECT_TRUE(host.Snapshot() == before);
            ASSERT_EQ(messageBoxes.size(), 1U);
            EXPECT_THAT(messageBoxes[0].text, testing::HasSubstr("applications"));
            EXPECT_THAT(messageBoxes[0].text, testing::HasSubstr("cannot be read"));
            EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(kAddTitle));
            continue;
        }
        EXPECT_THAT(messageBoxes, IsEmpty());
        const std::vector<ProfileHeader> listed = ListedHeaders(host);
        ASSERT_EQ(listed.size(), 3U);
        EXPECT_EQ(listed[2].nProfRegNum, c.number);
        EXPECT_EQ(host.Values().Read("QvProfilePending").value_or(Bytes()), c.note);
    }
}

// Replacing a number that the note names already, for bindings that a heal could not write, records its
// successor: the import's bindings follow it.
TEST_F(Ending, AnImportOverANotedNumberKeepsItsBindings)
{
    StoreOldProfiles({"A", "B"});
    BindApplications({1, 2});
    host.Values().Write("QvProfilePending", Note({{1, 0}}));
    PutFileOfA();
    // Until the import writes the new profile's values: the heal leaves 1 noted.
    bool valuesWritten = false;
    // What a process that ended at the list's write would leave for the next change: the new profile, 3, the
    // lowest number that neither the list, the note nor a binding names, and its predecessor 1 with it.
    std::optional<Bytes> noteAtList;
    host.refuseWrite = [&](const Access& access) {
        valuesWritten = valuesWritten || access.name.starts_with("QVP_");
        if (access.name == "QvProfileData" && !noteAtList)
            noteAtList = host.Values().Read("QvProfilePending");
        return access.name.starts_with("QvProfileApp") && !valuesWritten;
    };
    OnPage([&](Dialog page) {
        ExpectFileDialog(file);
        ExpectMessageBox(IDYES);
        page.Click(kImport);
        page.Click(IDCANCEL);
    });
    host.refuseWrite = {};
    EXPECT_EQ(Profiles(), (Names{"A 5 2 new", "B 12 1 old"}));
    EXPECT_EQ(BoundProfiles(), (Names{"A", "B"}));
    EXPECT_EQ(noteAtList, Note({{1, 3}, {3, 0}})) << "the replaced number's bindings follow no successor";

    EXPECT_TRUE(SaveAs("Later"));
    EXPECT_EQ(BoundProfiles(), (Names{"A", "B"}));
    EXPECT_EQ(UnlistedValues(host), (Names{"QVP_0009", "QVP_0009_HvHost"}));
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
}

// A save whose list the host takes half-way, and then refuses to put back, leaves readers the new list: the
// new profile's values stay with its header, though the user is told of the failure.
TEST_F(Ending, AListWriteThatTookEffectKeepsTheValuesThatItNames)
{
    StoreOldProfiles({"A"});
    // Data without a count, as the first writes of a list leave it: the list's data is written first.
    host.Values().Delete("QvProfileCount");
    host.refuseWrite = [formerData = FromNth(2)](const Access& access) mutable {
        return access.name == "QvProfileCount" || (access.name == "QvProfileData" && formerData(access));
    };
    host.DevMode().Set(kCopies, 7);
    ExpectMessageBox(IDOK);
    EXPECT_FALSE(SaveAs("B"));
    host.refuseWrite = {};
    ExpectLastError(ERROR_WRITE_FAULT, kAddTitle);
    EXPECT_EQ(Profiles(), (Names{"A 11 1 old", "B 7 2 new"}));
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());

    EXPECT_TRUE(SaveAs("Later"));
    EXPECT_EQ(Profiles(), (Names{"A 11 1 old", "B 7 2 new", "Later 7 2 new"}));
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
    EXPECT_EQ(UnlistedValues(host), (Names{"QVP_0009", "QVP_0009_HvHost"}));
    EXPECT_FALSE(host.Values().Has("QvProfilePending"));
}

// The changes, each in a process of its own, which the parent tells where to end.

TEST_F(Ending, DISABLED_SaveOver)
{
    const EndBeforeWrite end(host, ParentsNumber(kEndAt));
    host.DevMode().Set(kCopies, 7);
    ExpectMessageBox(IDYES);
    EXPECT_TRUE(SaveAs("A"));
}

TEST_F(Ending, DISABLED_ImportOver)
{
    const EndBeforeWrite end(host, ParentsNumber(kEndAt));
    OnPage([&](Dialog page) {
        ExpectFileDialog(file);
        ExpectMessageBox(IDYES);
        page.Click(kImport);
        page.Click(IDCANCEL);
    });
}

TEST_F(Ending, DISABLED_RenameOver)
{
    const EndBeforeWrite end(host, ParentsNumber(kEndAt));
    ExpectHeader("A");
    ExpectMessageBox(IDYES);
    char name[32]{};
    EXPECT_EQ(TheModule().EditProfileDialog(nullptr, host.Collection(), nullptr, "C", name, sizeof(name)), 1);
}

TEST_F(Ending, DISABLED_Delete)
{
    const EndBeforeWrite end(host, ParentsNumber(kEndAt));
    OnPage([&](Dialog page) {
        page.SelectRows(kRows, {1, 3});
        ExpectMessageBox(IDYES);
        page.Click(kDelete);
        page.Click(IDCANCEL);
    });
}

TEST_F(Ending, DISABLED_FirstSave)
{
    const EndBeforeWrite end(host, ParentsNumber(kEndAt));
    host.DevMode().Set(kCopies, 7);
    EXPECT_TRUE(SaveAs("First"));
}

TEST_F(Ending, ASaveOverAnotherLeavesTheOldProfileOrTheNewOne)
{
    StoreOldProfiles({"A", "B"});
    BindApplications({1, 2});
    EndAtEachWrite("DISABLED_SaveOver", {{"A 11 1 old", "B 12 1 old"}, {"A", "B"}},
                   {{"A 7 2 new", "B 12 1 old"}, {"B"}});
}

TEST_F(Ending, AnImportThatReplacesLeavesTheOldProfileOrTheNewOne)
{
    StoreOldProfiles({"A", "B"});
    BindApplications({1, 2});
    PutFileOfA();
    // The page's opening keeps the bindings that the next save moves to the new number.
    EndAtEachWrite("DISABLED_ImportOver", {{"A 11 1 old", "B 12 1 old"}, {"A", "B"}},
                   {{"A 5 2 new", "B 12 1 old"}, {"A", "B"}}, Next::PageThenSave);
}

TEST_F(Ending, ARenameOntoAnotherNameLeavesTheOldListOrTheNewOne)
{
    StoreOldProfiles({"A", "B", "C"});
    BindApplications({1, 2, 3});
    EndAtEachWrite("DISABLED_RenameOver", {{"A 11 1 old", "B 12 1 old", "C 13 1 old"}, {"A", "B", "C"}},
                   {{"A 13 1 old", "B 12 1 old"}, {"A", "B"}});
}

TEST_F(Ending, ADeleteLeavesTheOldListOrTheNewOne)
{
    StoreOldProfiles({"A", "B", "C"});
    BindApplications({1, 2, 3});
    EndAtEachWrite("DISABLED_Delete", {{"A 11 1 old", "B 12 1 old", "C 13 1 old"}, {"A", "B", "C"}},
                   {{"B 12 1 old"}, {"B"}});
}

// A binding that names no profile keeps its number from a new one.
TEST_F(Ending, AFirstSaveLeavesNoProfileOrAWholeOne)
{
    BindApplications({1});
    EndAtEachWrite("DISABLED_FirstSave", {{}, {"unlisted 1"}}, {{"First 7 2 new"}, {"unlisted 1"}});
}

} // namespace
} // namespace qv::test
