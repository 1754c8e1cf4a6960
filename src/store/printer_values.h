// A printer's named values, in whichever place they live: with the host, or with the spooler when there is
// none.
#pragma once

#include "store/place.h"
#include "support/status.h"

namespace qv
{

// The name of the printer's key in the spooler's registry: a server's queue that is not reached through a
// network port is filed under the queue's own name, one on such a port under its whole name with commas for
// backslashes. It is the one name of the printer's store: the store's lock is named after it, so that every
// name by which a host reaches one printer finds one lock. `handle` tells the port, and may be null.
PrinterName PrinterKeyName(const PrinterName& printer, HANDLE handle);

// The path under HKEY_LOCAL_MACHINE of a printer's key, or of a subkey of it.
PlatformText PrinterKeyPath(const PrinterName& keyName, const char* subkey);

struct StoredValue
{
    Bytes data;   // empty for an absent value
    u32 type = 0; // only the spooler reports one
};

// Settles at its construction whether the user works with the shared profiles, and keeps to that. Code that
// has to follow a switch makes a new one.
class PrinterValues
{
public:
    // A printer handle for one operation.
    struct Lease
    {
        UniquePrinter opened;
        HANDLE handle = nullptr;
    };

    // `printer` is borrowed. With INVALID_HANDLE_VALUE a handle is opened here, and kept.
    PrinterValues(const Host& host, PrinterName name, HANDLE printer);

    const PrinterName& Name() const { return m_name; }
    // Where the values are, for this user's choice at the construction.
    Place Where() const { return IsPerUser() ? Place::PerUser : Place::Printer; }
    // The kept handle, else one opened with `access`, else the host's, else null.
    Lease LeasePrinter(std::optional<ACCESS_MASK> access = std::nullopt) const;

    u32 GetValueSize(const char* name) const;
    // Nothing for a value that exists but cannot be read. See HostValues::Read for `expectedSize`.
    std::optional<StoredValue> ReadValue(const char* name, u32 expectedSize = 0) const;
    // The same, through a printer that the caller has leased already.
    std::optional<StoredValue> ReadValue(const Lease& printer, const char* name, u32 expectedSize = 0) const;
    Status WriteValue(const char* name, ByteSpan data, u32 type = REG_BINARY) const;
    // Without a `key` the value is looked for in the printer's own registry key, not in its driver data.
    bool DeleteValue(const char* key, const char* name) const;

private:
    bool IsPerUser() const;
    HostValues ThroughHost() const;
    HANDLE HostHandle() const;
    const PrinterName& KeyName() const;
    UniqueKey OpenKeyForDeletion(const char* key) const;

    Host m_host;
    PrinterName m_name;
    bool m_shared;
    Lease m_kept;
    mutable std::optional<PrinterName> m_keyName; // worked out at the first deletion
};

} // namespace qv
