// A printer's named values, in whichever place they live.
#include "store/printer_values.h"

#include "host/value_names.h"
#include "support/system.h"

namespace qv
{
namespace
{

// Reads, sizes, writes and deletes a printer's named values, through the host when it has a
// collection and otherwise through the spooler's printer data. Reading, sizing and writing lease a
// printer handle first and give up without one, even where the host then does the work. The place,
// per user or the printer's own, is asked for at each operation, but from the choice that the
// constructor settled; it decides the access, the number of write tries and the way of deletion.
// Deleting from the printer's place goes to the registry under a cached key name, and to the
// spooler when that key cannot be opened.
constexpr int kPerUserWriteTries = 3;

// The spooler's name for a printer's key. A connection to a server's queue is filed under the queue's name.
template <class Char>
std::basic_string<Char> KeyNameOf(std::basic_string<Char> name, bool onNetworkPort)
{
    // Here the server stays part of the name: \\srv\laser becomes ,,srv,laser.
    if (onNetworkPort)
        return WithCommas(std::move(name));
    // For \\srv\laser the last backslash is at index 5, so six characters go and "laser" stays. A
    // name without the two leading backslashes passes unchanged.
    if (name.size() >= 2 && name[0] == '\\' && name[1] == '\\')
        name.erase(0, name.rfind('\\') + 1);
    return name;
}

u32 SizeFromSpooler(HANDLE printer, std::string name)
{
    DWORD type = 0;
    DWORD needed = 0;
    // With no buffer the call only reports the size. Its result is ignored, and `needed` starts at
    // 0, so a call that leaves it alone reads as an empty value.
    GetPrinterDataA(printer, name.data(), &type, nullptr, 0, &needed);
    return needed;
}

std::optional<StoredValue> ReadFromSpooler(HANDLE printer, std::string name, u32 size)
{
    StoredValue value{Bytes(size)};
    // An absent value is an empty success with type 0; nullopt is kept for a read that failed.
    if (size == 0)
        return value;
    DWORD type = 0;
    DWORD needed = 0;
    if (GetPrinterDataA(printer, name.data(), &type, value.data.data(), size, &needed) != ERROR_SUCCESS)
        return std::nullopt;
    // The value may have shrunk since its size was asked for, and the unused tail must go. One
    // that has grown no longer fits, so the call above fails.
    value.data.resize(std::min<DWORD>(needed, size));
    value.type = type;
    return value;
}

bool IsGone(DWORD deletionResult)
{
    // A value that was not there counts as deleted, so deleting twice succeeds both times.
    return deletionResult == ERROR_SUCCESS || deletionResult == ERROR_FILE_NOT_FOUND;
}

} // namespace

PrinterName PrinterKeyName(const PrinterName& printer, HANDLE handle)
{
    // Only a server's name can name a printer on a network port; a local name is its own key's name.
    const bool onNetworkPort = IsOnServer(printer) && handle && IsOnNetworkPort(handle);
    return {printer.isNarrow, KeyNameOf(printer.narrow, onNetworkPort),
            KeyNameOf(printer.wide, onNetworkPort)};
}

PlatformText PrinterKeyPath(const PrinterName& keyName, const char* subkey)
{
    const std::string front = std::string(value::kPrintersKey) + '\\';
    const std::string back = subkey ? '\\' + std::string(subkey) : "";
    // The wide name is joined as it is, never by way of the ANSI code page, which could lose
    // characters. Only the fixed parts around it are converted.
    return {keyName.isNarrow, front + keyName.narrow + back,
            ToWide(front, CP_ACP) + keyName.wide + ToWide(back, CP_ACP)};
}

PrinterValues::PrinterValues(const Host& host, PrinterName name, HANDLE printer)
    : m_host(host), m_name(std::move(name)), m_shared(!host.Collection() || SettleSharedProfiles(host))
{
    // A borrowed handle goes in without an owner: `opened` stays empty, so nothing here closes it.
    m_kept.handle = NullIfInvalid(printer);
    // Without a name the spooler would open the local print server.
    if (m_kept.handle || m_name.wide.empty())
        return;
    m_kept.opened = OpenPrinterByName(m_name, PRINTER_ALL_ACCESS);
    m_kept.handle = m_kept.opened ? m_kept.opened.get() : HostHandle();
}

PrinterValues::Lease PrinterValues::LeasePrinter(std::optional<ACCESS_MASK> access) const
{
    // The kept handle wins whatever `access` asks for. Such a lease owns nothing and must not
    // outlive this object.
    if (m_kept.handle)
        return {nullptr, m_kept.handle};
    UniquePrinter opened = m_name.wide.empty() ? nullptr : OpenPrinterByName(m_name, access);
    // The raw handle has to be taken before `opened` is moved into the lease, which leaves it
    // null.
    const HANDLE handle = opened ? opened.get() : HostHandle();
    return {std::move(opened), handle};
}

u32 PrinterValues::GetValueSize(const char* name) const
{
    const Lease printer = LeasePrinter();
    if (!printer.handle)
        return 0;
    return m_host.Collection() ? ThroughHost().Size(name) : SizeFromSpooler(printer.handle, name);
}

std::optional<StoredValue> PrinterValues::ReadValue(const char* name, u32 expectedSize) const
{
    return ReadValue(LeasePrinter(), name, expectedSize);
}

std::optional<StoredValue> PrinterValues::ReadValue(const Lease& printer, const char* name,
                                                    u32 expectedSize) const
{
    if (!printer.handle)
        return std::nullopt;
    if (!m_host.Collection())
        return ReadFromSpooler(printer.handle, name, SizeFromSpooler(printer.handle, name));
    std::optional<Bytes> data = ThroughHost().Read(name, expectedSize);
    return data ? std::optional(StoredValue{std::move(*data)}) : std::nullopt;
}

Status PrinterValues::WriteValue(const char* name, ByteSpan data, u32 type) const
{
    const bool perUser = IsPerUser();
    // Changing the printer's own data takes administer access. The request matters only when no
    // handle is kept.
    const Lease printer = perUser ? LeasePrinter() : LeasePrinter(PRINTER_ACCESS_ADMINISTER);
    if (!printer.handle)
        return Status(ERROR_INVALID_HANDLE);
    if (!m_host.Collection())
    {
        Bytes writable(data.begin(), data.end()); // the spooler's parameters are not const
        return Status(SetPrinterDataA(printer.handle, std::string(name).data(), type, writable.data(),
                                      static_cast<DWORD>(writable.size())));
    }

    const HostValues values = ThroughHost();
    bool accepted = false;
    // The first accepted write ends the loop: a per-user write that is refused once and then
    // accepted makes two calls of its three.
    for (int tries = perUser ? kPerUserWriteTries : 1; tries > 0 && !accepted; --tries)
        accepted = values.Write(name, data, type);
    return Status::OfWrite(accepted);
}

// The host has no way to delete from the printer's data, so that goes to the registry.
bool PrinterValues::DeleteValue(const char* key, const char* name) const
{
    if (IsPerUser())
        return m_host.Driver().DeleteClientData(name);
    if (m_name.wide.empty())
        return false;
    // Once the key opens, the registry's answer is final; the spooler is tried only when it does
    // not.
    if (const UniqueKey opened = OpenKeyForDeletion(key))
        return IsGone(RegDeleteValueA(opened.get(), name));

    // From Vista on even an administrator may be kept out of the key, but the spooler will do it.
    if (!IsVistaOrLater())
        return false;
    const Lease printer = LeasePrinter(PRINTER_ACCESS_ADMINISTER);
    return printer.handle && IsGone(DeletePrinterDataA(printer.handle, std::string(name).data()));
}

bool PrinterValues::IsPerUser() const
{
    return PlaceOfProfiles(m_host, m_shared) == Place::PerUser;
}

HostValues PrinterValues::ThroughHost() const
{
    return {m_host, PlaceOfProfiles(m_host, m_shared)};
}

HANDLE PrinterValues::HostHandle() const
{
    return m_host.Collection() ? NullIfInvalid(m_host.Driver().GetPrinterHandle()) : nullptr;
}

const PrinterName& PrinterValues::KeyName() const
{
    if (!m_keyName)
    {
        const Lease printer = LeasePrinter();
        m_keyName = PrinterKeyName(m_name, printer.handle);
    }
    return *m_keyName;
}

UniqueKey PrinterValues::OpenKeyForDeletion(const char* key) const
{
    // The wide platform has only the one subkey, whichever is asked for.
    const PlatformText path =
        PrinterKeyPath(KeyName(), key && !m_name.isNarrow ? value::kDriverDataKey : key);
    HKEY opened = nullptr;
    // RegCreateKeyEx also makes a key that is missing, so deleting from one finds no value and
    // still succeeds. KEY_SET_VALUE is the right that RegDeleteValue needs.
    const LSTATUS status =
        path.isNarrow ? RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.narrow.c_str(), 0, nullptr,
                                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &opened, nullptr)
                      : RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.wide.c_str(), 0, nullptr,
                                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &opened, nullptr);
    return UniqueKey(status == ERROR_SUCCESS ? opened : nullptr);
}

} // namespace qv
