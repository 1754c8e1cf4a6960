// The lock of a store of profiles.
#include "store/store_lock.h"

#include "store/outcomes.h"
#include "store/printer_values.h"
#include "support/debug_log.h"
#include "support/text.h"

#include <sddl.h>

#include <cstring>

#include <utility>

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

// A key that every user's hive has, through which the hive tells its name.
constexpr wchar_t kAnyKeyOfTheHive[] = L"Software";
// The class of NtQueryKey's answer that gives the key's full name, and the longest that is read of it: the
// hive's part comes first.
constexpr int kKeyNameInformation = 3;
constexpr std::size_t kLongestKeyName = 512;

// The user whose registry hive holds their own store, so that two sessions of one user share its lock. The
// module and the host reach that hive as HKEY_CURRENT_USER, which Windows maps once for the whole process,
// mostly to the process's user, and which a thread's later impersonation does not change: so the hive is
// asked for its own name, "\REGISTRY\USER\<SID>\...". Empty if it cannot be told.
std::wstring HiveUserSid()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kAnyKeyOfTheHive, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    const UniqueKey owned(key);
    using QueryKey = LONG(NTAPI*)(HANDLE key, int what, void* buffer, ULONG size, ULONG* needed);
    const auto query = reinterpret_cast<QueryKey>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey")));
    // KEY_NAME_INFORMATION: the name's size in bytes, then the name.
    alignas(ULONG) BYTE buffer[sizeof(ULONG) + kLongestKeyName * sizeof(wchar_t)]{};
    ULONG needed = 0;
    if (!query || query(key, kKeyNameInformation, buffer, sizeof buffer, &needed) != 0)
        return {};
    ULONG size = 0;
    std::memcpy(&size, buffer, sizeof size);
    const std::wstring_view name(reinterpret_cast<const wchar_t*>(buffer + sizeof(ULONG)),
                                 std::min<std::size_t>(size, sizeof buffer - sizeof(ULONG)) /
                                     sizeof(wchar_t));
    constexpr std::wstring_view kUsers = L"\\REGISTRY\\USER\\";
    if (name.size() <= kUsers.size() ||
        CompareStringOrdinal(name.data(), static_cast<int>(kUsers.size()), kUsers.data(),
                             static_cast<int>(kUsers.size()), TRUE) != CSTR_EQUAL)
        return {};
    const std::wstring_view rest = name.substr(kUsers.size());
    return std::wstring(rest.substr(0, rest.find(L'\\')));
}

// The name of the printer's key, which a host may reach by another name: a server's own queue by its UNC
// name or its local one, in any case.
std::wstring PrinterStoreName(const Host& host)
{
    const PrinterName printer = PrinterName::Wide(TextOrEmpty(host.Driver().GetPrinterName()));
    HANDLE handle = IsOnServer(printer) ? NullIfInvalid(host.Driver().GetPrinterHandle()) : nullptr;
    const UniquePrinter opened = IsOnServer(printer) && !handle ? OpenPrinterByName(printer) : nullptr;
    return PrinterKeyName(printer, handle ? handle : opened.get()).wide;
}

// The changes open on this thread, innermost first, linked through StoreLock::m_outer. A plain pointer needs
// nothing done at the thread's end.
thread_local const StoreLock* t_innermostChange = nullptr;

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
    std::wstring store;
    if (place == Place::PerUser)
    {
        // The key of a user's store names the printer as the host does, with commas for backslashes.
        const std::wstring user = HiveUserSid();
        if (user.empty())
            return {};
        store = user + L"." + WithCommas(TextOrEmpty(host.Driver().GetPrinterName()));
    }
    else
        // A backslash that survives in a key's name would name a namespace.
        store = WithCommas(PrinterStoreName(host));
    // Printer names do not tell case apart.
    CharUpperBuffW(store.data(), static_cast<DWORD>(store.size()));
    std::wstring name = L"Global\\HvProfileStore." + store;
    name.resize(std::min(name.size(), kLongestName));
    return name;
}

StoreLock::StoreLock(const Host& host, Place place, Wait wait, Use use) : m_name(NameOf(host, place))
{
    if (use == Use::Change)
        for (const StoreLock* open = t_innermostChange; open; open = open->m_outer)
            if (!m_name.empty() && open->m_name == m_name)
            {
                DebugLog("StoreLock: a change of this store is open on this thread already\n");
                m_status = Status(outcome::kChangeOpen);
                return;
            }
    if (!m_name.empty())
        m_mutex.reset(OpenOrCreateLock(m_name));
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
        return;
    default:
        m_status = Status::LastError();
        return;
    }
    if (use == Use::Change)
    {
        m_outer = std::exchange(t_innermostChange, this);
        m_bOpenChange = true;
    }
}

StoreLock::~StoreLock()
{
    // Scopes end in the reverse order of their start, so this is the innermost link.
    if (m_bOpenChange)
        t_innermostChange = m_outer;
    if (m_mutex && m_status)
        ReleaseMutex(m_mutex.get());
}

} // namespace qv
