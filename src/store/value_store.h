// The value store of one printer: its profiles' values and its factory-default device mode.
#pragma once

#include "host/module_classes.h"
#include "store/printer_values.h"
#include "store/profile_value.h"
#include "store/value_files.h"

namespace qv
{

class HVPROFQVP final : public CApiHVPROFQVP
{
public:
    // Unbound, for the host, which goes on with Init.
    HVPROFQVP() = default;
    // Bound to the host's printer, for the module's own use. Cheap: it reads the rest when it is first
    // needed.
    explicit HVPROFQVP(const Host& host) : HVPROFQVP(host, host.PrinterHandleForStore()) {}
    HVPROFQVP(const Host& host, HANDLE printer);

    // The host's slots. They keep the host's conventions (a profile by name or number, a failure as 0); the
    // module's own code uses the operations below, which take a number and report why a write failed.
    i32 Init(HWND owner, const void* printerName, HANDLE printer, CApiCtrlSetCollection* collection) override;
    bool DeleteValue(const char* key, const char* valueName) override;
    u32 GetValueSize(const char* key, const char* valueName) override;
    u32 GetDefaultDevModeSize() override;
    u32 ReadProfileValue(const char* profileName, u32 number, const char* valueName, void* buffer, u32* size,
                         u32* type) override;
    i32 WriteProfileValue(const char* profileName, u32 number, const char* valueName, const void* data,
                          u32 size, u32 type) override;

    // The printer's own values. Throws for an unbound store, as does everything below.
    const PrinterValues& Values() const { return m_values.value(); }
    const ValueFiles& Files() const;

    // Every whole header of "QvProfileData", whatever the count says; none when it cannot be read.
    std::vector<ProfileHeader> ReadProfileHeaders() const;
    std::vector<ProfileHeader> ReadProfileHeadersFrom(Place place) const;
    // The headers that the count vouches for. They are read once, and not refreshed.
    const std::vector<ProfileHeader>& LoadProfileHeaders();
    // The last of those with that name, or null.
    const ProfileHeader* FindProfileHeader(std::string_view name);
    // 0 for a name that no header carries.
    u32 GetProfileNumber(std::string_view name) const;

    // The profile's value directory, in the order of first storing. Nothing when it cannot be read.
    std::optional<std::vector<ProfileValueHeader>> EnumProfileRegValue(u32 number) const;
    // No data for an absent value, and nothing for one that cannot be read. The type is the one that the
    // place reports: 0 through the host.
    std::optional<ProfileValue> ReadOneValue(u32 number, std::string_view name, u32 expectedSize = 0) const;
    std::optional<ProfileValue> ReadOneValue(u32 number, const ProfileValueHeader& entry) const;

    // Adds or overwrites one value. A failure leaves the profile as it was.
    Status WriteOneValue(u32 number, const ProfileValue& value) const;
    // Stores the values of a new profile, with its directory, under a number that has no directory yet. A
    // failure takes back what was written, as far as the place still takes writes.
    Status StoreNewProfileValues(u32 number, std::span<const ProfileValue> values) const;
    // Whether the number has a directory. Such a number is not given to a new profile, even when no header
    // names it: its values may be what a process left that ended in the middle of a change.
    bool HasDirectory(u32 number) const;
    // Its values, then its directory. False, with the directory kept, when the directory cannot be read or a
    // deletion is refused.
    bool DeleteProfileValues(u32 number) const;

    // The device mode stored for profile 0, else the printer's default one; empty when there is neither. It
    // is read once, and not refreshed. Being stored data, it may be unsound.
    const Bytes& GetFactoryDefaultDevMode();

private:
    class Change;

    u32 Resolve(const char* profileName, u32 number) const;
    // As EnumProfileRegValue, but quiet: a write that finds no printer tells so by its result alone.
    std::optional<std::vector<ProfileValueHeader>> ReadDirectory(u32 number) const;
    std::optional<std::vector<ProfileValueHeader>> ReadDirectory(u32 number,
                                                                 const PrinterValues::Lease& printer) const;
    bool DeleteProfileValues(u32 number, const std::vector<ProfileValueHeader>& directory) const;
    bool KeepsInFiles(u32 number) const;
    u32 DataSize(u32 number, std::string_view name) const;
    Status WriteData(u32 number, const ProfileValue& value) const;
    bool DeleteData(u32 number, std::string_view name) const;
    u32 FindDefaultDevModeSize() const;
    Bytes ReadFactoryDefaultDevMode();

    HWND m_hOwner = nullptr;
    Host m_host;
    std::optional<PrinterValues> m_values;
    mutable std::optional<ValueFiles> m_files;
    std::vector<ProfileHeader> m_headers;
    u32 m_defaultDevModeSize = 0;
    Bytes m_factoryDefault;
};

} // namespace qv
