// The lock of a store of profiles.
#include "store/store_lock.h"

#include "support/text.h"

#include <sddl.h>

namespace qv
{
namespace
{

// Whoever may use the printer may take its lock: a program of another user, or one that runs elevated, shares
// the printer's data. Waiting and releasing is all that they may do with it.
constexpr wchar_t kAnyoneMayWait[] = L"D:(A;;0x00100001;;;WD)"; // SYNCHRONIZE | MUTEX_MODIFY_STATE

// Kernel object names may not be longer; a cut name only makes two printers share a lock.
constexpr std::size_t kLongestName = MAX_PATH - 1;

// The user as Windows knows them, so that two sessions of one user share the lock of their store.
std::wstring UserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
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

HANDLE CreateLockMutex(const std::wstring& name)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(kAnyoneMayWait, SDDL_REVISION_1, &descriptor,
                                                         nullptr);
    const UniqueLocalMemory owner(descriptor);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    HANDLE mutex = CreateMutexW(descriptor ? &attributes : nullptr, FALSE, name.c_str());
    // One that another made without our rights can still be waited for, if it lets us.
    if (!mutex && GetLastError() == ERROR_ACCESS_DENIED)
        mutex = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name.c_str());
    return mutex;
}

} // namespace

std::wstring StoreLock::NameOf(const Host& host, Place place)
{
    // Printer names do not tell case apart, and a backslash would name a namespace.
    std::wstring printer = WithCommas(TextOrEmpty(host.Driver().GetPrinterName()));
    CharUpperBuffW(printer.data(), static_cast<DWORD>(printer.size()));
    std::wstring name = L"Global\\HvProfileStore.";
    if (place == Place::PerUser)
        name += UserSid() + L".";
    name += printer;
    name.resize(std::min(name.size(), kLongestName));
    return name;
}

StoreLock::StoreLock(const Host& host, Place place, Wait wait) : m_mutex(CreateLockMutex(NameOf(host, place)))
{
    if (!m_mutex)
    {
        m_status = Status::LastError();
        return;
    }
    switch (WaitForSingleObject(m_mutex.get(), wait == Wait::ForChange ? kPatienceMs : kTidyingPatienceMs))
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
