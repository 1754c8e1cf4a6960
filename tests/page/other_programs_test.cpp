// Another program changes the printer's profiles while this page is open.
#include "harness/lock_waits.h"
#include "harness/second_process.h"
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include "store/store_lock.h"

#include <future>
#include <thread>

namespace qv::test
{
namespace
{

constexpr u32 kAddTitle = 3506;

// A change that another program is making: a thread of this one holds the store's lock, and ends without
// releasing it, as a program does that dies in the middle of a change.
class ChangeInProgress : Pinned
{
public:
    explicit ChangeInProgress(const std::wstring& lockName)
    {
        std::promise<void> held;
        m_thread = std::thread([&, ended = m_end.get_future()] {
            m_mutex = CreateMutexW(nullptr, TRUE, lockName.c_str());
            held.set_value();
            ended.wait();
        });
        held.get_future().wait();
    }

    // The lock is abandoned then, and its handle kept, so that the next waiter finds it so.
    void End()
    {
        if (m_thread.joinable())
        {
            m_end.set_value();
            m_thread.join();
        }
    }

    ~ChangeInProgress()
    {
        End();
        CloseHandle(m_mutex);
    }

private:
    std::promise<void> m_end;
    std::thread m_thread;
    HANDLE m_mutex = nullptr;
};

// Which of two processes this is, for the test that runs two.
constexpr char kSide[] = "QV_SIDE";
constexpr int kSavesOfEach = 8;

class OtherPrograms : public PageFixture
{
protected:
    // What another program does to the stored list; its profiles' values are not touched.
    void StoreList(std::initializer_list<ProfileHeader> headers) const
    {
        host.Values().WriteNumber("QvProfileCount", static_cast<u32>(headers.size()));
        host.Values().Write("QvProfileData", BytesOf(std::vector(headers)));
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
};

TEST_F(OtherPrograms, ASaveKeepsWhatAnotherProgramChangedWhileTheDialogWasOpen)
{
    StoreProfiles({"A"});
    VisitPage([&](Dialog page) {
        // The other program deleted "A", but ended before its values went, and has added "X" as 2.
        ExpectHeaderAfter("B", [&] {
            StoreList({MakeHeader(kFactory, 0), MakeHeader("X", 2)});
            standin::StoreProfileValue(host.Values(), 2, "Default DevMode", host.DefaultDevMode());
        });
        page.Click(kAdd);
        EXPECT_EQ(page.Column(kRows), (Names{kFactory, "X", "B"}));
    });

    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "X", "B"}));
    // Neither the other program's new profile nor the directory that it left behind is written over.
    EXPECT_EQ(host.StoredHeaders().at(2).nProfRegNum, 3U);
    EXPECT_TRUE(host.Values().Has("QVP_0001_Default DevMode"));
    EXPECT_EQ(host.Values().Read("QVP_0002_Default DevMode"), host.DefaultDevMode());
}

TEST_F(OtherPrograms, ANameThatAnotherProgramTookMeanwhileIsAskedAbout)
{
    StoreProfiles({"A"});
    host.texts[2121] = L"Replace %s?";
    for (const int answer : {IDNO, IDYES})
    {
        SCOPED_TRACE(answer);
        host.Values().Delete("QvProfileCount");
        host.Values().Delete("QvProfileData");
        StoreProfiles({"A"});
        ExpectHeaderAfter("B", [&] { host.StoreProfile(MakeHeader("B", 2), {{"HvTheirs", {1}}}); });
        ExpectMessageBox(answer);
        EXPECT_EQ(TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr) != 0, answer == IDYES);
        ASSERT_EQ(messageBoxes.size(), 1U);
        EXPECT_EQ(messageBoxes.back().text, "Replace B?");
        messageBoxes.clear();

        EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B"}));
        EXPECT_EQ(host.StoredHeaders().at(2).nProfRegNum, answer == IDYES ? 3U : 2U);
        EXPECT_EQ(host.Values().Has("QVP_0002_HvTheirs"), answer == IDNO);
    }
}

TEST_F(OtherPrograms, AChangeWaitsForAnotherProgramsAndTakesOverTheLockOfOneThatDied)
{
    StoreProfiles({"A"});
    // Each call, with the cursor that it replaced.
    std::vector<std::pair<HCURSOR, HCURSOR>> cursors;
    const auto cursor = REPLACE_IMPORT(SetCursor, [&](HCURSOR shown) {
        cursors.emplace_back(shown, REAL_IMPORT(SetCursor)(shown));
        return cursors.back().second;
    });
    ShortPatience patience;
    ChangeInProgress other(StoreLock::NameOf(host.Bridge(), Place::Printer));
    const auto before = host.Snapshot();

    ExpectMessageBox();
    EXPECT_FALSE(SaveAs("B"));
    ExpectLastError(ERROR_BUSY, kAddTitle);
    EXPECT_EQ(patience.waits, std::vector<DWORD>{10'000});
    EXPECT_TRUE(host.Snapshot() == before);
    // The wait cursor while it waited, and the former one again after.
    ASSERT_EQ(cursors.size(), 2U);
    EXPECT_EQ(cursors[0].first, LoadCursor(nullptr, IDC_WAIT));
    EXPECT_EQ(cursors[1].first, cursors[0].second);

    other.End();
    cursors.clear();
    EXPECT_TRUE(SaveAs("B"));
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B"}));
    EXPECT_THAT(cursors, IsEmpty()) << "a change that had the lock at once waited";
    // The lock that it took over it has released like any other.
    const ChildRun run = RunChild("DISABLED_TakeTheLockAtOnce", host);
    EXPECT_EQ(run.exitCode, 0U) << run.output;
}

// Another program takes the printer's lock at once.
TEST_F(OtherPrograms, DISABLED_TakeTheLockAtOnce)
{
    EXPECT_TRUE(IsLockFree(StoreLock::NameOf(host.Bridge(), Place::Printer)));
}

// Under Windows' check every lock that another holds, or has just released, is opened and not made.
TEST_F(OtherPrograms, UnderWindowsAccessCheckChangesWaitForTheLockOpenItAndTakeItOver)
{
    StoreProfiles({"A"});
    host.texts[2121] = L"Replace %s?";
    const WindowsAccessCheck windows;
    const ShortPatience patience;
    const std::wstring name = StoreLock::NameOf(host.Bridge(), Place::Printer);
    {
        ChangeInProgress other(name);
        const auto before = host.Snapshot();
        ExpectMessageBox();
        EXPECT_FALSE(SaveAs("B"));
        ExpectLastError(ERROR_BUSY, kAddTitle);
        EXPECT_TRUE(host.Snapshot() == before);

        other.End(); // abandoned, and its handle still open
        EXPECT_TRUE(SaveAs("B"));
        ExpectMessageBox(IDYES);
        host.DevMode().Set(kCopies, i16{42});
        EXPECT_TRUE(SaveAs("A")); // over the stored "A"
        EXPECT_GE(windows.denials, 3);
    }

    // The holder closes the last handle between the refused making and the opening, so that opening finds
    // none: the lock is made on the next turn. The other program comes while the question is shown, so that
    // the race meets the change itself, whose lock has no fallback, and not the question's brief look-up.
    std::optional<ChangeInProgress> vanishing;
    std::optional<std::vector<DWORD>> opened; // the error of each opening since, 0 where it found the lock
    const auto open = REPLACE_IMPORT(OpenMutexW, [&](DWORD access, BOOL inherit, const wchar_t* wanted) {
        if (opened && opened->empty())
            vanishing.reset();
        HANDLE mutex = REAL_IMPORT(OpenMutexW)(access, inherit, wanted);
        if (opened)
            opened->push_back(mutex ? 0 : GetLastError());
        return mutex;
    });
    ExpectMessageBox(IDYES, [&] {
        vanishing.emplace(name);
        vanishing->End();
        opened.emplace();
    });
    host.DevMode().Set(kCopies, i16{43});
    EXPECT_TRUE(SaveAs("B"));
    ASSERT_TRUE(opened && !opened->empty());
    EXPECT_EQ(opened->front(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(messageBoxes.back().text, "Replace B?");

    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B"}));
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
    const auto copiesOf = [&](std::size_t row) {
        const u32 number = host.StoredHeaders().at(row).nProfRegNum;
        return ConstView(host.Values().Read(Format("QVP_%04u_Default DevMode", number)).value_or(Bytes()))
            .Get(kCopies);
    };
    EXPECT_EQ(copiesOf(1), 42);
    EXPECT_EQ(copiesOf(2), 43);
}

// Saves its own profiles, and saves one of them over again, under Windows' check.
TEST_F(OtherPrograms, DISABLED_SaveUnderWindowsAccessCheck)
{
    const int side = ParentsNumber(kSide);
    host.texts[2121] = L"Replace %s?";
    const WindowsAccessCheck windows;
    for (int round = 1; round <= kSavesOfEach; ++round)
    {
        host.DevMode().Set(kCopies, static_cast<i16>(100 * side + round));
        EXPECT_TRUE(SaveAs(Format("%d-%d", side, round))) << round;
    }
    for (int round = 1; round <= kSavesOfEach / 2; ++round)
    {
        host.DevMode().Set(kCopies, static_cast<i16>(100 * side + 50 + round));
        ExpectMessageBox(IDYES);
        EXPECT_TRUE(SaveAs(Format("%d-1", side))) << round;
    }
    EXPECT_THAT(messageBoxes, testing::SizeIs(kSavesOfEach / 2)) << "Only the questions to replace";
}

TEST_F(OtherPrograms, TwoProcessesUnderWindowsAccessCheckKeepEachOthersSaves)
{
    {
        Child first("DISABLED_SaveUnderWindowsAccessCheck", host, {{kSide, "1"}});
        Child second("DISABLED_SaveUnderWindowsAccessCheck", host, {{kSide, "2"}});
        for (Child* child : {&first, &second})
        {
            const ChildRun run = child->Finish(50000);
            EXPECT_EQ(run.exitCode, 0U) << run.output;
        }
    }
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());
    std::map<std::string, int> copies;
    for (const ProfileHeader& header : ListedHeaders(host))
        copies[std::string(TextOf(header.strProfileName))] =
            ConstView(
                host.Values().Read(Format("QVP_%04u_Default DevMode", header.nProfRegNum)).value_or(Bytes()))
                .Get(kCopies);
    std::map<std::string, int> expected{{kFactory, copies[kFactory]}};
    for (const int side : {1, 2})
        for (int round = 1; round <= kSavesOfEach; ++round)
            expected[Format("%d-%d", side, round)] =
                100 * side + (round == 1 ? 50 + kSavesOfEach / 2 : round);
    EXPECT_EQ(copies, expected);
}

// A sandboxed host, say: it may neither make the lock nor open it.
TEST_F(OtherPrograms, AProgramThatCannotHaveTheLockIsToldSoAndWritesNothing)
{
    StoreProfiles({"A"});
    const auto refuse = [](auto...) {
        SetLastError(ERROR_ACCESS_DENIED);
        return HANDLE(nullptr);
    };
    const auto create = REPLACE_IMPORT(CreateMutexW, refuse);
    const auto open = REPLACE_IMPORT(OpenMutexW, refuse);
    const auto before = host.Snapshot();
    ExpectMessageBox();
    EXPECT_FALSE(SaveAs("B"));
    ASSERT_EQ(messageBoxes.size(), 1U);
    EXPECT_THAT(messageBoxes[0].text, testing::HasSubstr("cannot be changed from this program"));
    EXPECT_THAT(messageBoxes[0].text, testing::HasSubstr("Nothing has been changed."));
    EXPECT_EQ(messageBoxes[0].caption, host.Utf8Text(kAddTitle));
    EXPECT_TRUE(host.Snapshot() == before);

    // Looking goes on without a word.
    VisitPage([&](Dialog page) { EXPECT_EQ(page.Column(kRows), (Names{kFactory, "A"})); });
    EXPECT_EQ(messageBoxes.size(), 1U);
    EXPECT_TRUE(host.Snapshot() == before);
}

// Opening the page on an empty store gives the list its first header; while another program's change holds
// the lock, that waits only a moment, and the header is shown but left for the next opening to store.
TEST_F(OtherPrograms, TheFirstHeaderIsShownButNotStoredWhileAnotherProgramHoldsTheLock)
{
    const ShortPatience patience;
    {
        ChangeInProgress other(StoreLock::NameOf(host.Bridge(), Place::Printer));
        VisitPage([&](Dialog page) { EXPECT_EQ(page.Column(kRows), Names{kFactory}); });
        EXPECT_FALSE(host.Values().Has("QvProfileCount"));
        EXPECT_FALSE(host.Values().Has("QvProfileData"));
    }
    VisitPage([&](Dialog page) { EXPECT_EQ(page.Column(kRows), Names{kFactory}); });
    EXPECT_EQ(host.StoredNames(), Names{kFactory});
}

// A user's first use makes their own list, and the page waits for the user's lock only a moment while another
// program of theirs holds it: the next look makes the list.
TEST_F(OtherPrograms, AUsersFirstUseWaitsOnlyAMomentForTheirLock)
{
    host.Values(Place::PerUser).DeleteKey();
    std::vector<DWORD> waits; // those that are not a mere try
    const auto atTheLock = REPLACE_IMPORT(WaitForSingleObject, [&](HANDLE object, DWORD ms) {
        if (ms == StoreLock::kPatienceMs || ms == StoreLock::kTidyingPatienceMs)
            waits.push_back(ms);
        return REAL_IMPORT(WaitForSingleObject)(object, ms == StoreLock::kPatienceMs ? 50 : ms);
    });
    {
        ChangeInProgress other(StoreLock::NameOf(host.Bridge(), Place::PerUser));
        VisitPage();
        EXPECT_FALSE(host.Values(Place::PerUser).Has("QvProfileCount"));
    }
    EXPECT_EQ(waits, std::vector<DWORD>{StoreLock::kTidyingPatienceMs});
    VisitPage();
    EXPECT_TRUE(host.Values(Place::PerUser).Has("QvProfileCount"));
}

} // namespace
} // namespace qv::test
