// A page left open while another program saves over a profile or deletes it. What the user acts on is the
// profile that is stored under the row's name at that moment, or a message says that it has gone; a question
// about replacing a profile is asked again when the stored one changes while it is shown.
#include "harness/handmade_file.h"
#include "harness/lock_waits.h"
#include "harness/second_process.h"
#include "page/page_fixture.h"
#include "store/store_lock.h"

#include <fstream>
#include <future>

namespace qv::test
{
namespace
{

namespace fs = std::filesystem;
using namespace handmade;

constexpr u32 kPageTitle = 8524;
constexpr u32 kDeleteTitle = 11;
constexpr u32 kEditTitle = 1930;
constexpr u32 kExportTitle = 1937;
constexpr u32 kNoProfileSelected = 2123;
constexpr u32 kReplaceQuestion = 2121;

// What the parent tells the other program: "save" the current settings under a name, or "delete" a profile.
constexpr char kChange[] = "QV_CHANGE";
constexpr char kProfileName[] = "QV_PROFILE";
// The copies of the settings that it saves. Its printer value HvMark holds them too, so that a save copies
// them along, and an apply writes them back.
constexpr char kTheirCopies[] = "QV_COPIES";

// The page's own profiles print 11 ("R", number 1) and 12 ("S", number 2) copies; what the other program
// saves over "R" prints 31, and its "Y", which gets R's freed number 1, 41.
constexpr i16 kOwnCopies = 11;
constexpr i16 kSavedOverCopies = 31;
constexpr i16 kTakerCopies = 41;

enum class Change
{
    SavedOver,         // "R" is stored again, under number 3
    SavedOverAndTaken, // and then "Y" is saved, and gets the number 1 that "R" had
    Deleted,
};

struct Case
{
    const char* title;
    Change change;
};

constexpr Case kChanges[] = {
    {"saved over", Change::SavedOver},
    {"saved over, and its number taken", Change::SavedOverAndTaken},
    {"deleted", Change::Deleted},
};

std::string GoneText(const std::string& name)
{
    return "Another program has deleted the profile \"" + name + "\" in the meantime.";
}

class StaleRows : public PageFixture
{
protected:
    StaleRows()
    {
        if (host.IsAdopted())
            return;
        fs::create_directories(folder);
        host.texts[kReplaceQuestion] = L"Replace %s?";
        StartAgain();
    }

    ~StaleRows() override
    {
        if (!host.IsAdopted())
            fs::remove_all(folder);
    }

    // "R" as number 1 and "S" as number 2, and nothing that another program has done.
    void StartAgain()
    {
        for (const std::string& name : host.Values().Names())
            if (name.starts_with("QVP_") && !name.starts_with("QVP_0000"))
                host.Values().Delete(name);
        host.Values().Delete("QvProfileCount");
        host.Values().Delete("QvProfileData");
        StoreProfiles({"R", "S"});
        host.Values().Write("HvMark", Bytes{1});
        host.Settings().Set(kAppliedName, "Former");
        host.DevMode().Set(kCopies, 1);
        messageBoxes.clear();
    }

    // Runs `test` once for each of the other program's changes, each time from "R" and "S" as StartAgain
    // stores them; `gone` says that the change deletes "R".
    void ForEachChange(const std::function<void(const Case& each, bool gone)>& test)
    {
        for (const Case& each : kChanges)
        {
            SCOPED_TRACE(each.title);
            StartAgain();
            test(each, each.change == Change::Deleted);
        }
    }

    // In a process of its own, as another program that has the same printer's preferences open.
    void OtherProgram(const char* change, const std::string& name, i16 copies = 0)
    {
        const ChildRun run =
            RunChild("DISABLED_OtherProgram", host,
                     {{kChange, change}, {kProfileName, name}, {kTheirCopies, Format("%d", copies)}});
        EXPECT_EQ(run.exitCode, 0U) << run.output;
    }

    void Make(Change change)
    {
        if (change == Change::Deleted)
        {
            OtherProgram("delete", "R");
            return;
        }
        OtherProgram("save", "R", kSavedOverCopies);
        if (change == Change::SavedOverAndTaken)
            OtherProgram("save", "Y", kTakerCopies);
    }

    // The copies that the stored profile of that name prints; 0 when there is none.
    i16 StoredCopies(const std::string& name) const
    {
        for (const ProfileHeader& header : host.StoredHeaders())
            if (TextOf(header.strProfileName) == name)
                return ConstView(host.Values()
                                     .Read(Format("QVP_%04u_Default DevMode", header.nProfRegNum))
                                     .value_or(Bytes()))
                    .Get(kCopies);
        return 0;
    }

    u32 StoredNumber(const std::string& name) const
    {
        for (const ProfileHeader& header : host.StoredHeaders())
            if (TextOf(header.strProfileName) == name)
                return header.nProfRegNum;
        return 0;
    }

    // The names of the selected rows.
    static Names Selected(const Dialog& page)
    {
        Names names;
        for (const int row : page.SelectedRows(kRows))
            names.push_back(page.Column(kRows).at(row));
        return names;
    }

    void ExpectGone(const std::string& name, u32 titleId)
    {
        ASSERT_FALSE(messageBoxes.empty());
        EXPECT_EQ(messageBoxes.back().text, GoneText(name));
        EXPECT_EQ(messageBoxes.back().caption, host.Utf8Text(titleId));
        EXPECT_EQ(messageBoxes.back().flags, UINT{MB_OK | MB_ICONEXCLAMATION});
    }

    // The rows follow the stored list, and none is selected: no other profile takes the gone one's place.
    static void ExpectRowsWithout(const Dialog& page, const std::string& name, const Names& stored)
    {
        EXPECT_EQ(page.Column(kRows), stored);
        EXPECT_THAT(page.SelectedRows(kRows), IsEmpty());
        EXPECT_EQ(std::ranges::count(stored, name), 0);
    }

    // With no row selected, the pane shows no profile's settings, and says so.
    void ExpectNoDetails(const Dialog& page)
    {
        EXPECT_EQ(page.Text(kComment), host.Utf8Text(kNoProfileSelected));
        EXPECT_THAT(page.Rows(kSummary), IsEmpty());
    }

    const fs::path folder = fs::temp_directory_path() / host.NarrowName();
};

// The other program, run by the tests below.
TEST_F(StaleRows, DISABLED_OtherProgram)
{
    const std::string name = FromParent(kProfileName);
    const Names before = host.StoredNames();
    const bool exists = std::ranges::count(before, name) != 0;
    if (FromParent(kChange) == "delete")
    {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, name);
            ExpectMessageBox(IDYES);
            page.Click(kDelete);
            page.Click(IDCANCEL);
        });
        EXPECT_EQ(std::ranges::count(host.StoredNames(), name), 0);
        return;
    }
    const auto copies = static_cast<i16>(ParentsNumber(kTheirCopies));
    host.DevMode().Set(kCopies, copies);
    host.Values().Write("HvMark", Bytes{static_cast<u8>(copies)});
    if (exists)
        ExpectMessageBox(IDYES);
    ExpectHeader(name, "Theirs");
    EXPECT_NE(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr), 0U);
}

TEST_F(StaleRows, ApplyTakesTheProfileNowStoredUnderTheNameOrAppliesNothing)
{
    ForEachChange([&](const Case& each, bool gone) {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, "R");
            Make(each.change);
            if (gone)
                ExpectMessageBox(IDOK);
            page.Click(kApply);
            if (gone)
            {
                ExpectGone("R", kPageTitle);
                ExpectRowsWithout(page, "R", {kFactory, "S"});
                ExpectNoDetails(page);
            }
            else
            {
                EXPECT_THAT(messageBoxes, IsEmpty());
                EXPECT_EQ(page.Column(kRows), host.StoredNames());
                EXPECT_EQ(Selected(page), Names{"R"});
            }
            page.Click(IDCANCEL);
        });
        if (gone)
        {
            EXPECT_EQ(host.DevMode().Get(kCopies), 1);
            EXPECT_EQ(host.Values().Read("HvMark"), Bytes{1});
            EXPECT_EQ(host.Settings().Get(kAppliedName), "Former");
            return;
        }
        // R's settings as the other program saved them, and its printer value; never Y's.
        EXPECT_EQ(host.DevMode().Get(kCopies), kSavedOverCopies);
        EXPECT_EQ(host.Values().Read("HvMark"), Bytes{u8{kSavedOverCopies}});
        EXPECT_EQ(host.Settings().Get(kAppliedName), "R");
    });
}

// OK is Apply and closing; what cannot be applied keeps the page open for another choice.
TEST_F(StaleRows, OkOnAProfileThatHasGoneKeepsThePageOpen)
{
    OnPage([&](Dialog page) {
        page.SelectRow(kRows, "R");
        Make(Change::Deleted);
        ExpectMessageBox(IDOK);
        page.Click(IDOK);
        ASSERT_TRUE(page.IsOpen());
        ExpectGone("R", kPageTitle);
        ExpectRowsWithout(page, "R", {kFactory, "S"});
        ExpectNoDetails(page);
        page.SelectRow(kRows, "S");
        page.Click(IDOK);
        EXPECT_FALSE(page.IsOpen());
    });
    EXPECT_EQ(host.DevMode().Get(kCopies), 12);
    EXPECT_EQ(host.Settings().Get(kAppliedName), "S");
}

// A header whose values another program has taken away, or that a program left that ended half-way, a
// device mode that is damaged, and a directory that is: nothing is applied, nothing is recorded as applied,
// and the page stays open.
TEST_F(StaleRows, AProfileWhoseValuesAreMissingOrDamagedIsRefusedAndNotRecordedAsApplied)
{
    Bytes cutShort = host.DefaultDevMode();
    cutShort.resize(500);
    const ProfileValues whole{{"Default DevMode", host.DefaultDevMode()}, {"HvMark", Bytes{3}}};
    Bytes garbage(2 * sizeof(ProfileValueHeader));
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<u8>(i * 37 + 11);
    const struct
    {
        const char* title;
        ProfileValues values;
        std::optional<Bytes> directory; // in place of the one that the values have
    } cases[] = {
        {"no values", {}, {}},
        {"a device mode cut short", {{"Default DevMode", cutShort}, {"HvMark", Bytes{3}}}, {}},
        {"a directory of garbage", whole, garbage},
        {"a directory whose names are not ended", whole, Bytes(sizeof(ProfileValueHeader), 'A')},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.title);
        StartAgain();
        host.StoreProfile(MakeHeader("Lost", 3), each.values);
        if (each.directory)
            host.Values().Write("QVP_0003", *each.directory);
        host.Values().Write("QVColorData2", Bytes(1728, 5));
        const auto stored = host.Snapshot();
        const Bytes current = host.DevMode().ToBytes();
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, "Lost");
            ExpectMessageBox(IDOK);
            page.Click(kApply);
            EXPECT_TRUE(page.IsEnabled(kApply));
            ExpectMessageBox(IDOK);
            page.Click(IDOK);
            ASSERT_TRUE(page.IsOpen());
            EXPECT_EQ(Selected(page), Names{"Lost"});
            page.Click(IDCANCEL);
        });
        ASSERT_EQ(messageBoxes.size(), 2U);
        EXPECT_EQ(
            messageBoxes[0].text,
            "The settings of the profile \"Lost\" are missing or cannot be read, so it cannot be used.");
        EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(kPageTitle));
        EXPECT_EQ(messageBoxes[1].text, messageBoxes[0].text);
        EXPECT_TRUE(host.DevMode().ToBytes() == current);
        EXPECT_TRUE(host.Snapshot() == stored);
        EXPECT_EQ(host.Settings().Get(kAppliedName), "Former");
        EXPECT_THAT(host.told.changedPages, IsEmpty());
    }
}

// So that no other program deletes or replaces a profile half-way through: each of its values that an apply
// or an export reads is read while this program holds the store's lock.
TEST_F(StaleRows, ApplyAndExportReadAProfileWhileHoldingTheLock)
{
    host.StoreProfile(MakeHeader("T", 3), {{"Default DevMode", host.DefaultDevMode()}, {"HvMark", {3}}});
    const std::wstring lockName = StoreLock::NameOf(host.Bridge(), Place::Printer);
    // Another thread is another program here: a mutex that this one's thread holds keeps it waiting.
    const auto heldByUs = [&] {
        return std::async(std::launch::async,
                          [&] {
                              const UniqueFile mutex(
                                  OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, lockName.c_str()));
                              if (!mutex)
                                  return false;
                              const DWORD waited = WaitForSingleObject(mutex.get(), 0);
                              if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
                                  ReleaseMutex(mutex.get());
                              return waited == WAIT_TIMEOUT;
                          })
            .get();
    };
    Names unlocked;
    int read = 0;
    host.refuseRead = [&](const Access& access) {
        if (access.name.starts_with("QVP_0003_"))
        {
            ++read;
            if (!heldByUs())
                unlocked.push_back(access.name);
        }
        return false;
    };
    const fs::path file = folder / "T.qvp";
    OnPage([&](Dialog page) {
        page.SelectRow(kRows, "T");
        page.Click(kApply);
        ExpectFileDialog(file);
        page.Click(kExport);
        page.Click(IDCANCEL);
    });
    EXPECT_EQ(host.Values().Read("HvMark"), Bytes{3});
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GE(read, 4);
    EXPECT_THAT(unlocked, IsEmpty());
}

TEST_F(StaleRows, EditEditsTheProfileNowStoredUnderTheNameOrNone)
{
    ForEachChange([&](const Case& each, bool gone) {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, "R");
            Make(each.change);
            if (gone)
                ExpectMessageBox(IDOK);
            else
                ExpectDialog([](Dialog header) {
                    EXPECT_EQ(header.Text(kComment), "Theirs");
                    header.Type(kName, "Edited");
                    header.Click(IDOK);
                });
            page.Click(kEdit);
            if (gone)
            {
                ExpectGone("R", kEditTitle);
                ExpectRowsWithout(page, "R", {kFactory, "S"});
                // The next Edit has no row to go to.
                EXPECT_FALSE(page.IsEnabled(kEdit));
            }
            else
            {
                EXPECT_THAT(messageBoxes, IsEmpty());
                EXPECT_EQ(Selected(page), Names{"Edited"});
            }
            page.Click(IDCANCEL);
        });
        if (gone)
        {
            EXPECT_EQ(host.StoredNames(), (Names{kFactory, "S"}));
            return;
        }
        EXPECT_EQ(StoredNumber("Edited"), 3U);
        EXPECT_EQ(StoredCopies("Edited"), kSavedOverCopies);
        if (each.change == Change::SavedOverAndTaken)
        {
            EXPECT_EQ(StoredNumber("Y"), 1U);
            EXPECT_EQ(StoredCopies("Y"), kTakerCopies);
        }
    });
}

// What the user deletes is the profile stored under the row's name: R as the other program saved it, and
// never Y, which has R's former number.
TEST_F(StaleRows, DeleteDeletesTheProfileNowStoredUnderTheNameOrSaysItHasGone)
{
    ForEachChange([&](const Case& each, bool gone) {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, "R");
            Make(each.change);
            ExpectMessageBox(IDYES);
            if (gone)
                ExpectMessageBox(IDOK);
            page.Click(kDelete);
            if (gone)
                ExpectGone("R", kDeleteTitle);
            else
                EXPECT_EQ(messageBoxes.size(), 1U); // the question only
            ExpectRowsWithout(page, "R", host.StoredNames());
            ExpectNoDetails(page);
            page.Click(IDCANCEL);
        });
        EXPECT_EQ(StoredNumber("S"), 2U);
        EXPECT_THAT(StoredValuesOf(3), IsEmpty());
        if (each.change == Change::SavedOverAndTaken)
        {
            EXPECT_EQ(StoredNumber("Y"), 1U);
            EXPECT_EQ(StoredCopies("Y"), kTakerCopies);
        }
    });
}

TEST_F(StaleRows, ExportWritesTheProfileNowStoredUnderTheNameOrLeavesItOut)
{
    const fs::path stale = folder / "stale.qvp";
    const fs::path fresh = folder / "fresh.qvp";
    const auto exportR = [&](const fs::path& path, const std::function<void()>& meanwhile) {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, "R");
            meanwhile();
            ExpectFileDialog(path);
            page.Click(kExport);
            page.Click(IDCANCEL);
        });
    };
    ForEachChange([&](const Case& each, bool gone) {
        fs::remove(stale);
        fs::remove(fresh);
        exportR(stale, [&] {
            Make(each.change);
            if (gone)
                ExpectMessageBox(IDOK);
        });
        if (gone)
        {
            ASSERT_EQ(messageBoxes.size(), 1U);
            EXPECT_EQ(messageBoxes[0].text, GoneText("R") + " Nothing has been exported.");
            EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(kExportTitle));
            EXPECT_FALSE(fs::exists(stale));
            return;
        }
        // The file is the one that a page opened after the change writes.
        EXPECT_THAT(messageBoxes, IsEmpty());
        exportR(fresh, [] {});
        const auto contents = [](const fs::path& path) {
            std::ifstream file(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), {});
        };
        EXPECT_FALSE(contents(stale).empty());
        EXPECT_EQ(contents(stale), contents(fresh));
    });
}

// A file is written where one of the chosen profiles is left, and its message says what the file lacks; with
// none left there is no file, and one message tells of them all and mentions none.
TEST_F(StaleRows, AnExportOfProfilesThatHaveAllGoneWritesNoFileAndSaysSo)
{
    const fs::path path = folder / "chosen.qvp";
    const struct
    {
        Names deleted;
        bool written;
        std::string message;
    } cases[] = {
        {{"R"}, true, GoneText("R") + " It has been left out of the file."},
        {{"R", "S"}, false, GoneText("R") + "\n" + GoneText("S") + "\n\nNothing has been exported."},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.deleted.size());
        StartAgain();
        fs::remove(path);
        OnPage([&](Dialog page) {
            page.SelectRows(kRows, {1, 2});
            for (const std::string& name : each.deleted)
                OtherProgram("delete", name);
            ExpectFileDialog(path);
            ExpectMessageBox(IDOK);
            page.Click(kExport);
            page.Click(IDCANCEL);
        });
        ASSERT_EQ(messageBoxes.size(), 1U);
        EXPECT_EQ(messageBoxes[0].text, each.message);
        EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(kExportTitle));
        EXPECT_EQ(fs::exists(path), each.written);
    }
}

TEST_F(StaleRows, TheDetailsShowTheProfileNowStoredUnderTheNameOrSayItHasGone)
{
    ForEachChange([&](const Case& each, bool gone) {
        OnPage([&](Dialog page) {
            page.SelectRow(kRows, "R");
            EXPECT_EQ(page.Text(kComment), "About R");
            page.SelectRow(kRows, "S");
            Make(each.change);
            if (gone)
                ExpectMessageBox(IDOK);
            page.SelectRow(kRows, "R");
            if (gone)
            {
                ExpectGone("R", kPageTitle);
                ExpectRowsWithout(page, "R", {kFactory, "S"});
                ExpectNoDetails(page);
            }
            else
            {
                EXPECT_EQ(page.Text(kComment), "Theirs");
                // The rows have followed the stored list, and R's stays selected.
                EXPECT_EQ(page.Column(kRows), host.StoredNames());
                EXPECT_EQ(Selected(page), Names{"R"});
            }
            page.Click(IDCANCEL);
        });
    });
}

// R is saved over, and Y takes R's former number, while another program holds the lock as the user selects R:
// the pane waits for the lock rather than show a number from the list in memory, which is Y's by now.
TEST_F(StaleRows, TheDetailsWaitForTheLockRatherThanReadByAStaleNumber)
{
    OnPage([&](Dialog page) {
        page.SelectRow(kRows, "R");
        page.SelectRow(kRows, "S");
        Make(Change::SavedOverAndTaken);
        HeldLock other(StoreLock::NameOf(host.Bridge(), Place::Printer));
        page.SelectRow(kRows, "R");
        EXPECT_EQ(page.Text(kComment), "");
        EXPECT_THAT(page.Rows(kSummary), IsEmpty());

        other.Release();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (page.Text(kComment).empty() && std::chrono::steady_clock::now() < deadline)
        {
            Sleep(10);
            page.Settle();
        }
        ASSERT_EQ(page.Text(kComment), "Theirs");
        EXPECT_EQ(Selected(page), Names{"R"});
        const auto shown = page.Rows(kSummary);
        EXPECT_THAT(shown, Not(IsEmpty()));
        // The settings are R's as the other program saved them, the same as a selection made afterwards
        // shows, and not Y's.
        page.SelectRow(kRows, "Y");
        EXPECT_NE(page.Rows(kSummary), shown);
        page.SelectRow(kRows, "R");
        EXPECT_EQ(page.Rows(kSummary), shown);
        page.Click(IDCANCEL);
    });
}

// Another program saves over "R" while the question whether to replace it is shown: the user is asked again,
// and the answer to that question decides.
TEST_F(StaleRows, TheReplaceQuestionIsAskedAgainWhenTheNameIsSavedOverWhileItIsShown)
{
    constexpr i16 kOurCopies = 51;
    const fs::path file = folder / "import.qvp";
    {
        const Bytes contents = Join({Header(1, "Sample Color", 0x0100),
                                     FileRecord({.name = "R", .values = Value("HvImported", {7})})});
        std::ofstream(file, std::ios::binary) << std::string(contents.begin(), contents.end());
    }
    enum class Way
    {
        Add,
        RenameS,
        Import,
    };
    const struct
    {
        const char* title;
        Way way;
    } ways[] = {{"add", Way::Add}, {"rename", Way::RenameS}, {"import", Way::Import}};

    for (const auto& way : ways)
        for (const int second : {IDYES, IDNO})
        {
            SCOPED_TRACE(Format("%s, then %s", way.title, second == IDYES ? "yes" : "no"));
            StartAgain();
            host.DevMode().Set(kCopies, kOurCopies);
            OnPage([&](Dialog page) {
                ExpectMessageBox(IDYES, [&] { OtherProgram("save", "R", kSavedOverCopies); });
                ExpectMessageBox(second);
                switch (way.way)
                {
                case Way::Add:
                    ExpectHeader("R");
                    page.Click(kAdd);
                    break;
                case Way::RenameS:
                    page.SelectRow(kRows, "S");
                    ExpectHeader("R");
                    page.Click(kEdit);
                    break;
                case Way::Import:
                    ExpectFileDialog(file);
                    page.Click(kImport);
                    break;
                }
                EXPECT_EQ(page.Column(kRows), host.StoredNames());
                page.Click(IDCANCEL);
            });
            // Asked again, the question says why, lest the user think that their first answer did not count.
            ASSERT_EQ(messageBoxes.size(), 2U);
            EXPECT_EQ(messageBoxes[0].text, "Replace R?");
            EXPECT_EQ(messageBoxes[1].text,
                      "Another program has saved a profile named \"R\" in the meantime.\n\nReplace R?");
            EXPECT_EQ(messageBoxes[1].caption, messageBoxes[0].caption);
            EXPECT_EQ(messageBoxes[1].flags, messageBoxes[0].flags);

            const Names names = host.StoredNames();
            EXPECT_EQ(std::ranges::count(names, "R"), 1);
            if (second == IDNO)
            {
                // The other program's R stays as it saved it.
                EXPECT_EQ(StoredNumber("R"), 3U);
                EXPECT_EQ(StoredCopies("R"), kSavedOverCopies);
                EXPECT_EQ(std::ranges::count(names, "S"), 1);
                continue;
            }
            EXPECT_NE(StoredNumber("R"), 3U);
            EXPECT_THAT(StoredValuesOf(3), IsEmpty());
            switch (way.way)
            {
            case Way::Add:
                EXPECT_EQ(StoredCopies("R"), kOurCopies);
                break;
            case Way::RenameS:
                EXPECT_EQ(StoredNumber("R"), 2U);
                EXPECT_EQ(std::ranges::count(names, "S"), 0);
                break;
            case Way::Import:
                EXPECT_EQ(host.Values().Read(Format("QVP_%04u_HvImported", StoredNumber("R"))), Bytes{7});
                break;
            }
        }
}

// R is renamed onto S; while the question whether to replace S is shown, another program deletes R and saves
// over S. The rename has nothing left to rename, so it asks nothing more and says that R has gone.
TEST_F(StaleRows, ARenameOfAProfileThatHasGoneAsksNothingMore)
{
    OnPage([&](Dialog page) {
        page.SelectRow(kRows, "R");
        ExpectMessageBox(IDYES, [&] {
            OtherProgram("delete", "R");
            OtherProgram("save", "S", kSavedOverCopies);
        });
        ExpectMessageBox(IDOK);
        ExpectHeader("S");
        page.Click(kEdit);
        ExpectRowsWithout(page, "R", host.StoredNames());
        page.Click(IDCANCEL);
    });
    ASSERT_EQ(messageBoxes.size(), 2U);
    EXPECT_EQ(messageBoxes[0].text, "Replace S?");
    EXPECT_EQ(messageBoxes[1].text, GoneText("R"));
    EXPECT_EQ(messageBoxes[1].caption, host.Utf8Text(kEditTitle));
    EXPECT_EQ(StoredCopies("S"), kSavedOverCopies);
}

} // namespace
} // namespace qv::test
