// The moment at which the module waits for a store's lock.
#include "harness/lock_waits.h"

#include "store/store_lock.h"

#include <sddl.h>
#include <winternl.h>

#include <thread>

namespace qv::test
{
namespace
{

bool Acquired(DWORD outcome)
{
    return outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
}

// How long a change waits for a lock in a test.
constexpr DWORD kShortPatienceMs = 50;

// What Windows says to the making of a lock that exists.
HANDLE Refused()
{
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

// Windows' own function, whatever replaces its imports.
template <class Function>
Function Kernel(const char* name)
{
    return std::bit_cast<Function>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name));
}

// The rights that a handle was opened with; all of them where the handle cannot be asked.
ACCESS_MASK GrantedAccess(HANDLE object)
{
    using Query = NTSTATUS(NTAPI*)(HANDLE, OBJECT_INFORMATION_CLASS, void*, ULONG, ULONG*);
    const auto query = std::bit_cast<Query>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryObject"));
    PUBLIC_OBJECT_BASIC_INFORMATION information{};
    if (!query || query(object, ObjectBasicInformation, &information, sizeof information, nullptr) != 0)
        return ~ACCESS_MASK{};
    return information.GrantedAccess;
}

// The mandatory label in a mutex's attributes, as a descriptor's string would give it. Wine's own conversion
// leaves labels out.
std::wstring LabelOf(const SECURITY_ATTRIBUTES* attributes)
{
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* sacl = nullptr;
    if (!attributes || !attributes->lpSecurityDescriptor ||
        !GetSecurityDescriptorSacl(attributes->lpSecurityDescriptor, &present, &sacl, &defaulted) ||
        !present || !sacl)
        return {};
    std::wstring label;
    for (DWORD index = 0; index < sacl->AceCount; ++index)
    {
        void* ace = nullptr;
        if (!GetAce(sacl, index, &ace) ||
            static_cast<ACE_HEADER*>(ace)->AceType != SYSTEM_MANDATORY_LABEL_ACE_TYPE)
            continue;
        const auto* mandatory = static_cast<SYSTEM_MANDATORY_LABEL_ACE*>(ace);
        wchar_t* sid = nullptr;
        if (!ConvertSidToStringSidW(const_cast<DWORD*>(&mandatory->SidStart), &sid))
            continue;
        const UniqueLocalMemory owner(sid);
        const std::wstring level = std::wstring(sid) == L"S-1-16-4096"   ? L"LW"
                                   : std::wstring(sid) == L"S-1-16-8192" ? L"ME"
                                                                         : sid;
        std::wstring policy;
        for (const auto& [bit, word] : {std::pair{SYSTEM_MANDATORY_LABEL_NO_WRITE_UP, L"NW"},
                                        {SYSTEM_MANDATORY_LABEL_NO_READ_UP, L"NR"},
                                        {SYSTEM_MANDATORY_LABEL_NO_EXECUTE_UP, L"NX"}})
            if (mandatory->Mask & bit)
                policy += word;
        label += L"(ML;;" + policy + L";;;" + level + L")";
    }
    return label.empty() ? label : L"S:" + label;
}

// Another program's handle on the lock of that name, through Windows' own calls, which no patch sees.
class OthersLock : Pinned
{
public:
    explicit OthersLock(const std::wstring& name)
        : m_mutex(Kernel<decltype(&CreateMutexW)>("CreateMutexW")(nullptr, FALSE, name.c_str()))
    {
    }
    ~OthersLock()
    {
        if (m_held)
            ReleaseMutex(m_mutex);
        if (m_mutex)
            Kernel<decltype(&CloseHandle)>("CloseHandle")(m_mutex);
    }

    DWORD Wait(DWORD ms)
    {
        const DWORD outcome = m_mutex
                                  ? Kernel<decltype(&WaitForSingleObject)>("WaitForSingleObject")(m_mutex, ms)
                                  : WAIT_FAILED;
        m_held = Acquired(outcome);
        return outcome;
    }

private:
    HANDLE m_mutex;
    bool m_held = false;
};

} // namespace

LockWaits::LockWaits()
    : m_patches{
          REPLACE_IMPORT(CreateMutexW,
                         [this](SECURITY_ATTRIBUTES* attributes, BOOL owned, const wchar_t* name) {
                             return MutexExists(name)
                                        ? Refused()
                                        : Opened(REAL_IMPORT(CreateMutexW)(attributes, owned, name), name);
                         }),
          REPLACE_IMPORT(
              CreateMutexExW,
              [this](SECURITY_ATTRIBUTES* attributes, const wchar_t* name, DWORD flags, DWORD access) {
                  return MutexExists(name)
                             ? Refused()
                             : Opened(REAL_IMPORT(CreateMutexExW)(attributes, name, flags, access), name);
              }),
          REPLACE_IMPORT(OpenMutexW,
                         [this](DWORD access, BOOL inherit, const wchar_t* name) {
                             return Opened(REAL_IMPORT(OpenMutexW)(access, inherit, name), name);
                         }),
          REPLACE_IMPORT(CloseHandle,
                         [this](HANDLE object) {
                             AcquireSRWLockExclusive(&m_guard);
                             m_locks.erase(object);
                             ReleaseSRWLockExclusive(&m_guard);
                             return REAL_IMPORT(CloseHandle)(object);
                         }),
          REPLACE_IMPORT(WaitForSingleObject,
                         [this](HANDLE object, DWORD ms) {
                             Fire(object, false);
                             const DWORD outcome = REAL_IMPORT(WaitForSingleObject)(object, ms);
                             if (Acquired(outcome))
                                 Fire(object, true);
                             return outcome;
                         }),
          REPLACE_IMPORT(WaitForSingleObjectEx,
                         [this](HANDLE object, DWORD ms, BOOL alertable) {
                             Fire(object, false);
                             const DWORD outcome = REAL_IMPORT(WaitForSingleObjectEx)(object, ms, alertable);
                             if (Acquired(outcome))
                                 Fire(object, true);
                             return outcome;
                         }),
      }
{
}

LockWaits::~LockWaits()
{
    for (std::thread& other : m_others)
        other.join();
}

void LockWaits::OtherProgramChanges(std::function<void()> change, std::function<bool()> when)
{
    AcquireSRWLockExclusive(&m_guard);
    m_armed.push_back(
        {false, [this, change = std::move(change), when = std::move(when)](const std::wstring& name) {
             if (when && !when())
                 return false;
             bool made = false;
             std::thread([&] {
                 OthersLock lock(name);
                 made = Acquired(lock.Wait(0));
                 if (made)
                     change();
             }).join();
             changesMade += made ? 1 : 0;
             return made;
         }});
    ReleaseSRWLockExclusive(&m_guard);
}

std::future<DWORD> LockWaits::OtherProgramWaits(DWORD patienceMs)
{
    auto outcome = std::make_shared<std::promise<DWORD>>();
    std::future<DWORD> future = outcome->get_future();
    AcquireSRWLockExclusive(&m_guard);
    m_armed.push_back({true, [this, outcome, patienceMs](const std::wstring& name) {
                           std::promise<void> started;
                           std::future<void> waiting = started.get_future();
                           std::thread other(
                               [name, outcome, patienceMs, started = std::move(started)]() mutable {
                                   OthersLock lock(name);
                                   started.set_value();
                                   outcome->set_value(lock.Wait(patienceMs));
                               });
                           waiting.wait();
                           AcquireSRWLockExclusive(&m_guard);
                           m_others.push_back(std::move(other));
                           ReleaseSRWLockExclusive(&m_guard);
                           return true;
                       }});
    ReleaseSRWLockExclusive(&m_guard);
    return future;
}

std::vector<std::wstring> LockWaits::Names() const
{
    AcquireSRWLockShared(&m_guard);
    std::vector<std::wstring> names = m_names;
    ReleaseSRWLockShared(&m_guard);
    return names;
}

HANDLE LockWaits::Opened(HANDLE mutex, const wchar_t* name)
{
    if (mutex && name)
    {
        AcquireSRWLockExclusive(&m_guard);
        m_locks[mutex] = name;
        m_names.emplace_back(name);
        ReleaseSRWLockExclusive(&m_guard);
    }
    return mutex;
}

// One armed act at a time, outside the guard: an act starts and joins threads, which the runtime waits on.
void LockWaits::Fire(HANDLE object, bool afterWait)
{
    AcquireSRWLockExclusive(&m_guard);
    const auto lock = m_locks.find(object);
    const auto armed = std::ranges::find(m_armed, afterWait, &Armed::afterWait);
    if (lock == m_locks.end() || armed == m_armed.end())
    {
        ReleaseSRWLockExclusive(&m_guard);
        return;
    }
    const std::wstring name = lock->second;
    Armed taken = std::move(*armed);
    const auto position = m_armed.erase(armed) - m_armed.begin();
    ReleaseSRWLockExclusive(&m_guard);

    if (taken.act(name))
        return;
    AcquireSRWLockExclusive(&m_guard);
    m_armed.insert(m_armed.begin() + position, std::move(taken));
    ReleaseSRWLockExclusive(&m_guard);
}

std::wstring ProcessUserSid()
{
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    const UniqueFile owned(token);
    DWORD needed = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &needed);
    std::vector<BYTE> user(needed);
    wchar_t* text = nullptr;
    EXPECT_TRUE(GetTokenInformation(token, TokenUser, user.data(), needed, &needed) &&
                ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text));
    const UniqueLocalMemory freed(text);
    return text ? text : L"";
}

bool MutexExists(const wchar_t* name)
{
    if (!name)
        return false;
    const HANDLE existing = Kernel<decltype(&OpenMutexW)>("OpenMutexW")(SYNCHRONIZE, FALSE, name);
    if (existing)
        Kernel<decltype(&CloseHandle)>("CloseHandle")(existing);
    return existing != nullptr;
}

WindowsAccessCheck::WindowsAccessCheck()
    : m_patches{
          REPLACE_IMPORT(CreateMutexW,
                         [this](SECURITY_ATTRIBUTES* attributes, BOOL owned, const wchar_t* name) -> HANDLE {
                             if (MutexExists(name))
                             {
                                 ++denials;
                                 return Refused();
                             }
                             HANDLE mutex = REAL_IMPORT(CreateMutexW)(attributes, owned, name);
                             if (mutex && name)
                                 labels[name] = LabelOf(attributes);
                             return mutex;
                         }),
          REPLACE_IMPORT(ReleaseMutex,
                         [](HANDLE mutex) {
                             if (GrantedAccess(mutex) & MUTEX_MODIFY_STATE)
                                 return REAL_IMPORT(ReleaseMutex)(mutex);
                             SetLastError(ERROR_ACCESS_DENIED);
                             return FALSE;
                         }),
      }
{
}

ShortPatience::ShortPatience()
    : m_patch(REPLACE_IMPORT(WaitForSingleObject, [this](HANDLE object, DWORD ms) {
          if (ms != StoreLock::kPatienceMs)
              return REAL_IMPORT(WaitForSingleObject)(object, ms);
          waits.push_back(ms);
          return REAL_IMPORT(WaitForSingleObject)(object, kShortPatienceMs);
      }))
{
}

HeldLock::HeldLock(std::wstring name)
{
    std::promise<void> held;
    // A lock that exists, the module's made, has to be waited for; making it owned would not take it.
    m_thread = std::thread([&held, name = std::move(name), released = m_release.get_future()] {
        OthersLock lock(name);
        lock.Wait(INFINITE);
        held.set_value();
        released.wait();
    });
    held.get_future().wait();
}

void HeldLock::Release()
{
    if (!m_thread.joinable())
        return;
    m_release.set_value();
    m_thread.join();
}

bool IsLockFree(const std::wstring& name)
{
    bool free = false;
    std::thread([&] { free = Acquired(OthersLock(name).Wait(0)); }).join();
    return free;
}

} // namespace qv::test
