// The value store: its binding, the host's operations, the profile headers and the factory default.
// The profiles' values are in profile_values.cpp.
#include "store/value_store.h"

#include "store/profile_list.h"
#include "store/store_lock.h"
#include "support/guarded.h"
#include "support/system.h"

namespace qv
{
namespace
{

// A spooler that is still starting up gives no device mode at first.
constexpr int kDevModeSizeTries = 5;
// The wait follows each failed try, the last one too, so five tries cost at least five seconds
// before the fallback size is used.
constexpr DWORD kDevModeSizeWaitMs = 1000;
constexpr u32 kFallbackDevModeSize = dm::kPublicSize + dm::kShortPrivateSize;

// The store goes by the operating system, even where the host thinks otherwise.
bool IsNarrowSystem(const OSVERSIONINFOA& version)
{
    return version.dwPlatformId != VER_PLATFORM_WIN32_NT;
}

// A host's change of a profile's values reads the profile's directory and writes it anew, which no other
// program's change may come between. A store without a collection has no host to name the lock by, and
// takes none.
void TakeLockForHost(std::optional<StoreLock>& lock, const Host& host, const PrinterValues& values)
{
    // The lock is built in the caller's optional and so lasts to the end of the caller's scope. An
    // optional left empty means that no lock is needed, which is why callers test `!lock ||
    // lock->Held()`.
    if (host.HasDriver())
        lock.emplace(host, values.Where());
}

} // namespace

// If the Windows version cannot be told, m_values stays empty and the store unbound, so a later
// Values() throws. The host's own idea of narrow or wide is overwritten by the system's.
HVPROFQVP::HVPROFQVP(const Host& host, HANDLE printer) : m_host(host)
{
    const auto version = WindowsVersion();
    if (!version)
        return;
    PrinterName name = host.Printer();
    name.isNarrow = IsNarrowSystem(*version);
    m_values.emplace(host, std::move(name), printer);
}

// The store is first reset, so a second Init keeps no headers, files or device mode of the former
// printer. The result is 0 even when the binding fails.
i32 HVPROFQVP::Init(HWND owner, const void* printerName, HANDLE printer, CApiCtrlSetCollection* collection)
{
    Guarded([&] {
        *this = HVPROFQVP();
        m_hOwner = owner;
        m_host = Host(collection);
        const auto version = WindowsVersion();
        if (!version)
            return;
        // The name comes untyped: the system decides whether it is read as narrow or wide
        // characters, and a wrong choice would misread it.
        m_values.emplace(m_host,
                         IsNarrowSystem(*version)
                             ? PrinterName::Narrow(TextOrEmpty(static_cast<const char*>(printerName)))
                             : PrinterName::Wide(TextOrEmpty(static_cast<const wchar_t*>(printerName))),
                         printer);
        // A host's store keeps the factory default that it found, whatever the host writes later.
        GetFactoryDefaultDevMode();
    });
    return 0;
}

bool HVPROFQVP::DeleteValue(const char* key, const char* valueName)
{
    return Guarded(false, [&] {
        // Declared ahead of the deletion so that the lock is held until the lambda returns. An
        // unbound store throws in Values(), which Guarded turns into false.
        std::optional<StoreLock> lock;
        TakeLockForHost(lock, m_host, Values());
        return valueName && (!lock || lock->Held()) && Values().DeleteValue(key, valueName);
    });
}

u32 HVPROFQVP::GetValueSize(const char* /*key*/, const char* valueName)
{
    return Guarded(0U, [&] { return valueName ? Values().GetValueSize(valueName) : 0; });
}

u32 HVPROFQVP::GetDefaultDevModeSize()
{
    // 0 stands for "not known yet". A search that throws also leaves 0, so the next call searches
    // again.
    if (m_defaultDevModeSize == 0)
        m_defaultDevModeSize = Guarded(0U, [&] { return FindDefaultDevModeSize(); });
    return m_defaultDevModeSize;
}

u32 HVPROFQVP::ReadProfileValue(const char* profileName, u32 number, const char* valueName, void* buffer,
                                u32* size, u32* type)
{
    return Guarded(0U, [&]() -> u32 {
        if (!valueName)
            return 0;
        // From here on only the number counts. A null buffer then asks just for the size of the
        // data, without copying anything.
        number = Resolve(profileName, number);
        if (!buffer)
            return DataSize(number, valueName);

        const std::optional<ProfileValue> value = ReadOneValue(number, valueName);
        if (!value || value->data.empty())
            return 0;
        const auto length = static_cast<u32>(value->data.size());
        View(buffer, length).Fill(value->data);
        // Size and type are set only on success; on a return of 0 the caller's variables stay as
        // they were.
        if (size)
            *size = length;
        if (type)
            *type = value->type;
        return length;
    });
}

i32 HVPROFQVP::WriteProfileValue(const char* profileName, u32 number, const char* valueName, const void* data,
                                 u32 size, u32 type)
{
    // Hosts rely on the 0, so a failure cannot be passed on.
    Guarded([&] {
        // The profile's name is resolved only once the lock is held, so another program that takes
        // the lock cannot renumber profiles between the lookup and the write. A refused lock, as
        // when a change of this store is already open on the thread, writes nothing.
        std::optional<StoreLock> lock;
        TakeLockForHost(lock, m_host, Values());
        if (valueName && (!lock || lock->Held()))
            std::ignore = WriteOneValue(Resolve(profileName, number),
                                        {valueName, ConstView(data, size).ToBytes(), type});
    });
    return 0;
}

// Made on first use, because building it asks the spooler for the driver's directory. The
// reference holds until Init resets the store.
const ValueFiles& HVPROFQVP::Files() const
{
    return m_files ? *m_files : m_files.emplace(Values());
}

std::vector<ProfileHeader> HVPROFQVP::ReadProfileHeaders() const
{
    return RecordsOf<ProfileHeader>(Values().ReadValue(value::kProfileData).value_or(StoredValue()).data);
}

std::vector<ProfileHeader> HVPROFQVP::ReadProfileHeadersFrom(Place place) const
{
    // Without a collection there is no host to read another place through, so only the printer's
    // own headers can be had.
    if (!m_host.Collection())
        return place == Place::Printer ? ReadProfileHeaders() : std::vector<ProfileHeader>();
    return RecordsOf<ProfileHeader>(HostValues(m_host, place).Read(value::kProfileData).value_or(Bytes()));
}

const std::vector<ProfileHeader>& HVPROFQVP::LoadProfileHeaders()
{
    // An empty list doubles as "not read yet", so a printer without profiles is read again at each
    // call.
    if (m_headers.empty())
    {
        // As the list reads itself: a missing count believes the data, and no more than a printer holds.
        const std::optional<StoredValue> count = Values().ReadValue(value::kProfileCount, sizeof(u32));
        // An unreadable count vouches for nothing, an absent one for as many as a printer may
        // hold. The smallest figure wins below, so the list never grows: of 4 stored headers a
        // count of 2 keeps 2, and a count of 9 keeps 4.
        const std::size_t counted = !count ? 0 : count->data.empty() ? kMaxProfiles : NumberIn(count->data);
        m_headers = ReadProfileHeaders();
        m_headers.resize(std::min({m_headers.size(), counted, kMaxProfiles}));
    }
    return m_headers;
}

// The pointer leads into m_headers and is good only until Init resets the store.
const ProfileHeader* HVPROFQVP::FindProfileHeader(std::string_view name)
{
    const ProfileHeader* last = nullptr;
    for (const ProfileHeader& header : LoadProfileHeaders())
        if (TextOf(header.strProfileName) == name)
            last = &header;
    return last;
}

// Reads the headers afresh and takes the first match, whatever the count says, while
// FindProfileHeader takes the last of its cached list. With "A" stored as 3 and again as 7, this
// gives 3 and the other finds 7.
u32 HVPROFQVP::GetProfileNumber(std::string_view name) const
{
    for (const ProfileHeader& header : ReadProfileHeaders())
        if (TextOf(header.strProfileName) == name)
            return header.nProfRegNum;
    return kFactoryDefaultNumber;
}

// The name matters only when the number is kByName. A null name is looked up as an empty one, and
// a name that no header carries resolves to the factory default's number.
u32 HVPROFQVP::Resolve(const char* profileName, u32 number) const
{
    return number == kByName ? GetProfileNumber(TextOrEmpty(profileName)) : number;
}

const Bytes& HVPROFQVP::GetFactoryDefaultDevMode()
{
    if (m_factoryDefault.empty())
        m_factoryDefault = ReadFactoryDefaultDevMode();
    // The length of the device mode actually held replaces any size found earlier, so that
    // GetDefaultDevModeSize and this data agree.
    if (!m_factoryDefault.empty())
        m_defaultDevModeSize = static_cast<u32>(m_factoryDefault.size());
    return m_factoryDefault;
}

u32 HVPROFQVP::FindDefaultDevModeSize() const
{
    for (int tries = 0; tries < kDevModeSizeTries; ++tries)
    {
        // A stored device mode settles the size without the spooler. It is tried again each turn,
        // as is the lease, so a printer that opens only later is still used.
        if (const u32 stored = DataSize(kFactoryDefaultNumber, value::kDevMode))
            return stored;
        std::wstring name = Values().Name().wide;
        const PrinterValues::Lease printer = Values().LeasePrinter();
        // With no buffers and a mode of 0, DocumentPropertiesW returns the size that the driver
        // needs. A negative result is an error and counts as no answer.
        const LONG size =
            printer.handle ? DocumentPropertiesW(m_hOwner, printer.handle, name.data(), nullptr, nullptr, 0)
                           : 0;
        if (size > 0)
            return static_cast<u32>(size);
        Sleep(kDevModeSizeWaitMs);
    }
    return kFallbackDevModeSize;
}

Bytes HVPROFQVP::ReadFactoryDefaultDevMode()
{
    // An absent value and an unreadable one are treated alike: both go on to the printer's
    // default.
    if (auto stored = ReadOneValue(kFactoryDefaultNumber, value::kDevMode, dm::kUsualSize);
        stored && !stored->data.empty())
        return std::move(stored->data);

    // The size comes before the lease, because finding it may open the printer itself and wait for
    // seconds.
    Bytes devMode(GetDefaultDevModeSize());
    const PrinterValues::Lease printer = Values().LeasePrinter();
    if (!printer.handle)
        return {};
    const auto info = PrinterInfoW(printer.handle);
    if (!info || !info->pDevMode)
        return {};
    // pDevMode points into the record that info owns, so the bytes are copied out before info
    // goes.
    const ConstView source = info.From(info->pDevMode);
    View(devMode).Fill(source.First(dm::ClaimedSize(source)));
    return devMode;
}

} // namespace qv
