// The store's lock: whose it is, how briefly tidying waits for it, and what a program that may not have it
// is told.
#include "harness/host_test.h"
#include "harness/lock_waits.h"

#include "store/outcomes.h"
#include "store/profile_list.h"
#include "store/store_lock.h"

#include <sddl.h>

#include <chrono>

namespace qv::test
{
namespace
{

using testing::HasSubstr;
using testing::Not;

class StoreLockTest : public HostTest
{
protected:
    WindowsAccessCheck windows;

    Status HeldFor(Place place, StoreLock::Wait wait = StoreLock::Wait::ForChange)
    {
        const StoreLock lock(host.Bridge(), place, wait);
        return lock.Held();
    }
};

TEST_F(StoreLockTest, TidyingGivesUpWithinAMomentWhileAnotherChangeHoldsTheLock)
{
    const auto within = [](auto start) {
        return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600);
    };
    for (const Place place : {Place::Printer, Place::PerUser})
    {
        SCOPED_TRACE(static_cast<int>(place));
        const HeldLock other(StoreLock::NameOf(host.Bridge(), place));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(HeldFor(place, StoreLock::Wait::ForTidying).Error(), static_cast<DWORD>(ERROR_BUSY));
        EXPECT_TRUE(within(start));
    }

    // The first header of an empty list is then kept in memory, and stored by the next look.
    {
        const HeldLock other(StoreLock::NameOf(host.Bridge(), Place::Printer));
        CProfilLinkFromToReg list(host.Bridge(), 1252);
        list.Load(); // empty
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(list.AddFactoryDefaultIfEmpty());
        EXPECT_TRUE(within(start));
        ASSERT_EQ(list.Profiles().size(), 1U);
        EXPECT_EQ(list.Profiles().front().nProfRegNum, 0U);
        EXPECT_FALSE(host.Values().Has("QvProfileCount"));
    }
    CProfilLinkFromToReg list(host.Bridge(), 1252);
    list.Load();
    EXPECT_TRUE(list.AddFactoryDefaultIfEmpty());
    EXPECT_EQ(host.Values().ReadNumber("QvProfileCount"), 1U);
}

// A sandboxed program, one whose name another has taken for an object of another kind, and one that may
// only open a lock that never exists: each is refused at once and in plain words, and hangs nowhere.
TEST_F(StoreLockTest, AProgramThatMayNeitherMakeNorOpenTheLockIsToldSo)
{
    struct Case
    {
        const char* what;
        DWORD createError; // 0: Windows' own CreateMutexW
        DWORD openError;
    };
    for (const Case& c : {Case{"sandboxed", ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
                          Case{"never made, never found", ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND},
                          Case{"the name squatted by an event", 0, 0}})
    {
        SCOPED_TRACE(c.what);
        int creates = 0;
        const auto create = REPLACE_IMPORT(
            CreateMutexW, [&](SECURITY_ATTRIBUTES* attributes, BOOL owned, const wchar_t* name) -> HANDLE {
                ++creates;
                if (c.createError == 0)
                    return REAL_IMPORT(CreateMutexW)(attributes, owned, name);
                SetLastError(c.createError);
                return nullptr;
            });
        const auto open = REPLACE_IMPORT(OpenMutexW, [&](DWORD access, BOOL inherit, const wchar_t* name) {
            if (c.openError == 0)
                return REAL_IMPORT(OpenMutexW)(access, inherit, name);
            SetLastError(c.openError);
            return HANDLE(nullptr);
        });
        for (const Place place : {Place::Printer, Place::PerUser})
        {
            const UniqueFile squatter(
                c.createError == 0
                    ? CreateEventW(nullptr, TRUE, FALSE, StoreLock::NameOf(host.Bridge(), place).c_str())
                    : nullptr);
            creates = 0;
            EXPECT_EQ(HeldFor(place).Error(), outcome::kNoLock);
            EXPECT_LE(creates, 10);
        }
    }
    EXPECT_THAT(outcome::OutcomeText(outcome::kNoLock), HasSubstr(L"cannot be changed from this program"));
}

// Under Windows' rules: the lock that a change makes bears the low label, which lets a low-integrity program
// wait for it, and the lock that it opens, another program's, it opens with the right to release it.
TEST_F(StoreLockTest, TheLockIsMadeWithTheLowLabelAndOpenedWithTheRightToReleaseIt)
{
    for (const Place place : {Place::Printer, Place::PerUser})
    {
        SCOPED_TRACE(static_cast<int>(place));
        const std::wstring name = StoreLock::NameOf(host.Bridge(), place);
        EXPECT_TRUE(HeldFor(place));
        ASSERT_TRUE(windows.labels.contains(name));
        EXPECT_EQ(windows.labels.at(name), L"S:(ML;;NW;;;LW)");

        const UniqueFile others(CreateMutexW(nullptr, FALSE, name.c_str()));
        ASSERT_TRUE(others);
        const int denials = windows.denials;
        EXPECT_TRUE(HeldFor(place));
        EXPECT_GT(windows.denials, denials) << "made, not opened";
        EXPECT_TRUE(IsLockFree(name));
    }
}

// Another user, as the thread's token tells it while the thread impersonates: Wine has a single user.
constexpr wchar_t kOtherUser[] = L"S-1-5-21-1004336348-1177238915-682003330-1001";

// The module reaches a user's own store as HKEY_CURRENT_USER, which stays the process's user's hive while a
// thread impersonates another (a service that acts for them): the lock is that hive's, and so the same
// whoever the thread impersonates.
TEST_F(StoreLockTest, TheUserOfTheOwnStoreIsTheOneWhoseHiveHoldsItEvenWhileTheThreadImpersonates)
{
    const std::wstring own = StoreLock::NameOf(host.Bridge(), Place::PerUser);
    EXPECT_THAT(own, HasSubstr(L"." + ProcessUserSid() + L"."));
    PSID other = nullptr;
    ASSERT_TRUE(ConvertStringSidToSidW(kOtherUser, &other));
    const UniqueLocalMemory otherOwner(other);
    const auto user = REPLACE_IMPORT(GetTokenInformation, [&](HANDLE token, TOKEN_INFORMATION_CLASS what,
                                                              void* out, DWORD size, DWORD* needed) {
        TOKEN_TYPE type{};
        DWORD typeSize = 0;
        if (what != TokenUser ||
            !REAL_IMPORT(GetTokenInformation)(token, TokenType, &type, sizeof type, &typeSize) ||
            type != TokenImpersonation)
            return REAL_IMPORT(GetTokenInformation)(token, what, out, size, needed);
        *needed = static_cast<DWORD>(sizeof(TOKEN_USER) + GetLengthSid(other));
        if (size < *needed)
        {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        auto* tokenUser = static_cast<TOKEN_USER*>(out);
        tokenUser->User = {static_cast<TOKEN_USER*>(out) + 1, 0};
        return CopySid(GetLengthSid(other), tokenUser->User.Sid, other);
    });

    ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
    EXPECT_EQ(StoreLock::NameOf(host.Bridge(), Place::PerUser), own);
    {
        // Another change of the hive's store holds up the impersonating thread's; a lock named after the
        // impersonated user guards a hive that this process does not write, and holds up nothing.
        const HeldLock hives(own);
        EXPECT_EQ(HeldFor(Place::PerUser, StoreLock::Wait::ForTidying).Error(),
                  static_cast<DWORD>(ERROR_BUSY));
    }
    {
        std::wstring impersonated = own;
        impersonated.replace(impersonated.find(ProcessUserSid()), ProcessUserSid().size(), kOtherUser);
        const HeldLock theirs(impersonated);
        EXPECT_TRUE(HeldFor(Place::PerUser, StoreLock::Wait::ForTidying));
    }
    RevertToSelf();

    // A hive that does not tell its user has none to name: the user's own store is refused, not another's
    // lock taken.
    const auto unreadable = REPLACE_IMPORT(RegOpenKeyExW, [](HKEY, const wchar_t*, DWORD, REGSAM, HKEY*) {
        return LSTATUS{ERROR_ACCESS_DENIED};
    });
    EXPECT_EQ(HeldFor(Place::PerUser).Error(), outcome::kNoLock);
    EXPECT_TRUE(HeldFor(Place::Printer));
}

} // namespace
} // namespace qv::test
