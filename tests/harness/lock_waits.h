// The moment at which the module waits for a store's lock, when another program may still act: it may change
// the store just before the lock is taken, or start waiting for the lock itself.
//
//     LockWaits waits;
//     waits.OtherProgramChanges([&] { host.StoreProfile(MakeHeader("X", 5)); });
//     ... the module's next change finds "X" stored ...
//     EXPECT_EQ(waits.changesMade, 1);
//
// A lock is any mutex that the module creates or opens while the object lives; the module makes no others. As
// on Windows, making one that exists is refused, and the module has to open it.
#pragma once

#include "harness/imports.h"

#include <future>
#include <map>
#include <thread>

namespace qv::test
{

class LockWaits : Pinned
{
public:
    LockWaits();
    ~LockWaits();

    // At the first later wait for a lock that nobody holds, `change` runs on a thread of its own that holds
    // that lock meanwhile, as another program's change would. Where `when` says no, or the waiting thread
    // holds the lock already, it is put off to the next such wait. Each call arms one change.
    void OtherProgramChanges(std::function<void()> change, std::function<bool()> when = {});

    // Once the module next holds a lock, another program opens it and waits for it up to `patienceMs` on a
    // thread of its own, then releases it at once: a program that the change keeps waiting. The future gives
    // the outcome of its wait: WAIT_OBJECT_0 when the lock was let go in time.
    std::future<DWORD> OtherProgramWaits(DWORD patienceMs);

    // The name of each lock created or opened, in order.
    std::vector<std::wstring> Names() const;

    int changesMade = 0;

private:
    struct Armed
    {
        bool afterWait; // once the waiting thread holds the lock, rather than just before it waits
        std::function<bool(const std::wstring& name)> act; // true when it has done its part
    };

    void Fire(HANDLE object, bool afterWait);
    HANDLE Opened(HANDLE mutex, const wchar_t* name);

    mutable SRWLOCK m_guard = SRWLOCK_INIT; // the module's thread, and threads that the runtime waits on
    std::map<HANDLE, std::wstring> m_locks; // open handles
    std::vector<std::wstring> m_names;
    std::vector<Armed> m_armed;
    std::vector<std::thread> m_others;
    ImportPatch m_patches[6];
};

// The SID of the process's user, as text: the user whose registry hive is HKEY_CURRENT_USER.
std::wstring ProcessUserSid();

// Whether another program could take the lock of that name at this moment: no thread of this one holds it.
bool IsLockFree(const std::wstring& name);

// The lock's ten seconds of patience are not for a test to sit through: while the object lives, a change
// that would wait so long waits 50 ms, and each such wait is recorded with the patience that it asked for.
class ShortPatience : Pinned
{
public:
    ShortPatience();

    std::vector<DWORD> waits;

private:
    ImportPatch m_patch;
};

// Another program's change in progress: a thread of this one holds the lock of that name, through Windows'
// own calls, from its construction, which waits until it is held, to Release or the object's end.
class HeldLock : Pinned
{
public:
    explicit HeldLock(std::wstring name);
    ~HeldLock() { Release(); }

    void Release();

private:
    std::promise<void> m_release;
    std::thread m_thread;
};

// Windows' access check for a mutex that exists, which Wine skips: CreateMutexW asks for all rights on it,
// and the lock's own descriptor grants only waiting and releasing, so making it fails wherever it exists.
// LockWaits keeps to the same rule.
bool MutexExists(const wchar_t* name);

// Wine skips two more of Windows' rules, which the object plays too: only a handle with the right to modify
// a mutex's state may release it, and a mutex keeps the mandatory label that it was made with.
class WindowsAccessCheck : Pinned
{
public:
    WindowsAccessCheck();

    int denials = 0;
    // The mandatory label of each mutex made since, by name, in the words of a security descriptor's string:
    // "S:(ML;;NW;;;LW)" for a low label that bars writing alone. Empty for one made without a label.
    std::map<std::wstring, std::wstring> labels;

private:
    ImportPatch m_patches[2];
};

} // namespace qv::test
