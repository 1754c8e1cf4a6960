// Another program changes the printer's profiles while this page is open.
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
    std::vector<DWORD> waits;
    // Ten seconds of patience are not for the test to sit through.
    const auto impatient = REPLACE_IMPORT(WaitForSingleObject, [&](HANDLE object, DWORD ms) {
        if (ms != StoreLock::kPatienceMs)
            return REAL_IMPORT(WaitForSingleObject)(object, ms);
        waits.push_back(ms);
        return REAL_IMPORT(WaitForSingleObject)(object, 50);
    });
    ChangeInProgress other(StoreLock::NameOf(host.Bridge(), Place::Printer));
    const auto before = host.Snapshot();

    ExpectMessageBox();
    EXPECT_FALSE(SaveAs("B"));
    ExpectLastError(ERROR_BUSY, kAddTitle);
    EXPECT_EQ(waits, std::vector<DWORD>{10'000});
    EXPECT_TRUE(host.Snapshot() == before);

    other.End();
    EXPECT_TRUE(SaveAs("B"));
    EXPECT_EQ(host.StoredNames(), (Names{kFactory, "A", "B"}));
}

} // namespace
} // namespace qv::test
