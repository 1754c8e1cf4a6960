// The lock of a store of profiles.
#include "store/store_lock.h"

#include "store/outcomes.h"
#include "support/debug_log.h"
#include "support/text.h"

#include <sddl.h>

namespace qv
{
namespace
{

// Whoever may use the printer may take its lock: a program of another user, or one that runs elevated, shares
// the printer's data. Waiting and releasing is all that they may do with it. The low label, which bars
// nothing but writing, lets a low-integrity program wait for a lock that a program of higher integrity made:
// an object without a label counts as of medium integrity.
constexpr wchar_t kAnyoneMayWait[] = L"D:(A;;0x00100001;;;WD)S:(ML;;NW;;;LW)";
constexpr DWORD kWaitAndRelease = SYNCHRONIZE | MUTEX_MODIFY_STATE;

// Making the mutex fails where one exists, for Windows asks for all rights on it and the descriptor grants
// none but waiting; opening fails where the last holder has just closed it. Only that race sends a change
// round again, and it ends within a few turns.
constexpr int kTurns = 8;

// Kernel object names may not be longer; a cut name only makes two printers share a lock.
constexpr std::size_t kLongestName = MAX_PATH - 1;

// The user as Windows knows them, so that two sessions of one user share the lock of their store. A thread
// that impersonates a user (a service that acts for them) works on that user's store. Empty if it cannot be
// told.
std::wstring UserSid()
{
    HANDLE token = nullptr;
    // As the process, for a token of identification level does not let the thread open objects.
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
        (GetLastError() != ERROR_NO_TOKEN || !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)))
        return {};
    const UniqueFile owned(token);
    DWORD needed = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    wchar_t* text = nullptr;
    if (needed == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), needed, &needed) ||
        !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return {};
    const UniqueLocalMemory owner(text);
    return text;
}

// The lock's mutex, made or opened; null with the last error where this program may have it neither way.
HANDLE OpenOrCreateLock(const std::wstring& name)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kAnyoneMayWait, SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return nullptr;
    const UniqueLocalMemory owner(descriptor);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    for (int turn = 0; turn < kTurns; ++turn)
    {
        if (HANDLE mutex = CreateMutexW(&attributes, FALSE, name.c_str()))
            return mutex;
        // Where this program may not make objects there, or not with the low label, it may still wait for a
        // lock that another made.
        const DWORD notMade = GetLastError();
        if (HANDLE mutex = OpenMutexW(kWaitAndRelease, FALSE, name.c_str()))
            return mutex;
        // Otherwise an object of another kind has the name, or the lock shuts this program out.
        if (notMade != ERROR_ACCESS_DENIED || GetLastError() != ERROR_FILE_NOT_FOUND)
            return nullptr;
    }
    return nullptr;
}

// The wait cursor while a change waits for another program's, and the former one again after.
class WaitCursor : Pinned
{
public:
    WaitCursor() : m_former(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(m_former); }

private:
    HCURSOR m_former;
};

} // namespace

std::wstring StoreLock::NameOf(const Host& host, Place place)
{
    // Printer names do not tell case apart, and a backslash would name a namespace.
    std::wstring printer = WithCommas(TextOrEmpty(host.Driver().GetPrinterName()));
    CharUpperBuffW(printer.data(), static_cast<DWORD>(printer.size()));
    std::wstring name = L"Global\\HvProfileStore.";
    if (place == Place::PerUser)
    {
        const std::wstring user = UserSid();
        if (user.empty())
            return {};
        name += user + L".";
    }
    name += printer;
    name.resize(std::min(name.size(), kLongestName));
    return name;
}

StoreLock::StoreLock(const Host& host, Place place, Wait wait)
{
    if (const std::wstring name = NameOf(host, place); !name.empty())
        m_mutex.reset(OpenOrCreateLock(name));
    if (!m_mutex)
    {
        DebugLog("StoreLock: no lock (%lu)\n", GetLastError());
        m_status = Status(outcome::kNoLock);
        return;
    }
    DWORD result = WaitForSingleObject(m_mutex.get(), 0);
    if (result == WAIT_TIMEOUT && wait == Wait::ForChange)
    {
        const WaitCursor waiting;
        result = WaitForSingleObject(m_mutex.get(), kPatienceMs);
    }
    else if (result == WAIT_TIMEOUT)
        result = WaitForSingleObject(m_mutex.get(), kTidyingPatienceMs);
    switch (result)
    {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED: // its owner ended without releasing it, and what it left is for the change to judge
        break;
    case WAIT_TIMEOUT:
        m_status = Status(ERROR_BUSY);
        break;
    default:
        m_status = Status::LastError();
        break;
    }
}

StoreLock::~StoreLock()
{
    if (m_mutex && m_status)
        ReleaseMutex(m_mutex.get());
}

} // namespace qv
