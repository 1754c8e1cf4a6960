// Takes copies of the printer's values for a new profile.
#include "controlset/printer_data.h"

#include "support/system.h"

namespace qv
{
namespace
{

// A server's registry is out of reach and the host cannot list values, so there they are asked for by name.
constexpr const char* kServerValues[] = {
    // clang-format off
    "Setup",
    "HvColorListCheck", "HvColorListLength", "HvColorList",
    "HvCPSCount", "HvCPSData",
    "HvWMarkCount", "HvWMarkData", "HvPredefWMarkReverse",
    "HvSecurityPkgSWMCount", "HvSecurityPkgSWMData", "HvPredefSecPkgSWMReverse",
    "HvSecurityWmarkCount", "HvSecurityWmarkData",
    "HvSecurityPkgIDTCount", "HvSecurityPkgIDTData",
    "HvManageListCount", "HvManageList", "HvManageListA", "HvManageList2", "HvManageList2A",
    "HvUBOXCount", "HvUBOXData2A", "HvUBOXData2", "HvUBOXData", "HvUBoxSortInfo", "HvUBOXTime",
    "HvVMBCount", "HvVMBData", "HvVMBData2", "HvVMBTime",
    "HvManageUserIDListCount", "HvManageUserIDSupport", "HvManageUserIDList", "HvManageUserIDListA",
    "HvUserIDSortInfo",
    "HvPrologEpilogCount", "HvPrologEpilogData",
    "HvOverlayCount", "HvOverlayData",
    "HvFontSub",
    "QVColorData2",
    "HvFormToTray",
    // clang-format on
};

// The registry's functions for one kind of text.
template <class Char>
struct Registry;

// Lets CaptureFromKey be written once for both platforms. Names read here are narrow already, so
// the code page is not used.
template <>
struct Registry<char>
{
    static LSTATUS Open(auto... arguments) { return RegOpenKeyExA(arguments...); }
    static LSTATUS Enumerate(auto... arguments) { return RegEnumValueA(arguments...); }
    static LSTATUS Query(auto... arguments) { return RegQueryValueExA(arguments...); }
    static std::string Narrow(const char* name, UINT /*codePage*/) { return name; }
};

// Names are converted because profiles keep narrow ones, and the test for carried values is made
// on those.
template <>
struct Registry<wchar_t>
{
    static LSTATUS Open(auto... arguments) { return RegOpenKeyExW(arguments...); }
    static LSTATUS Enumerate(auto... arguments) { return RegEnumValueW(arguments...); }
    static LSTATUS Query(auto... arguments) { return RegQueryValueExW(arguments...); }
    static std::string Narrow(const wchar_t* name, UINT codePage) { return ToNarrow(name, codePage); }
};

// Leaves out empty data, so a value that is missing or could not be read makes no copy. Setup is
// kept under the profile's own name for it.
void Keep(std::vector<ProfileValue>& copies, const std::string& name, Bytes data)
{
    if (!data.empty())
        copies.push_back({name == value::kSetup ? value::kProfileSetup : name, std::move(data)});
}

bool NamesServer(const Host& host)
{
    const SpoolerRecord<PRINTER_INFO_2W> info([&](u8* buffer, DWORD capacity, DWORD* needed) {
        u32 size = 0;
        const bool read = host.Driver().GetPrinterInfo(2, buffer, capacity, &size);
        *needed = size;
        return read;
    });
    // No record, no server name and an empty server name all count as a printer of this machine.
    return info && info->pServerName && *info->pServerName;
}

std::vector<ProfileValue> CaptureFromServer(const Host& host)
{
    const HostValues values(host, Place::Printer);
    std::vector<ProfileValue> copies;
    for (const char* name : kServerValues)
        Keep(copies, name, values.Read(name).value_or(Bytes()));
    return copies;
}

template <class Char>
UniqueKey OpenKey(HKEY root, const std::basic_string<Char>& path)
{
    HKEY key = nullptr;
    const auto open = [&](REGSAM access) {
        return Registry<Char>::Open(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS;
    };
    // Full access is tried first. Where the user lacks it, Vista and later settle for
    // KEY_QUERY_VALUE, which is enough to list and read values; before Vista the result is an
    // empty key.
    return UniqueKey(open(KEY_ALL_ACCESS) || (IsVistaOrLater() && open(KEY_QUERY_VALUE)) ? key : nullptr);
}

template <class Char>
std::vector<ProfileValue> CaptureFromKey(HKEY root, const std::basic_string<Char>& path, UINT codePage)
{
    std::vector<ProfileValue> copies;
    const UniqueKey key = OpenKey(root, path);
    // Without a key the loop does not start, and the list comes back empty.
    LSTATUS status = key ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    // ERROR_MORE_DATA does not end the listing: it comes from a name too long for the buffer, or
    // from a value that grew between the two calls below. Such a value is left out.
    for (DWORD index = 0; status == ERROR_SUCCESS || status == ERROR_MORE_DATA; ++index)
    {
        Char name[MAX_PATH]{};
        DWORD length = MAX_PATH;
        DWORD size = 0;
        // Asks for the name and the size only. Data is fetched further down, once the name is
        // known to be wanted.
        status = Registry<Char>::Enumerate(key.get(), index, name, &length, nullptr, nullptr, nullptr, &size);
        const std::string narrowName = status == ERROR_SUCCESS ? Registry<Char>::Narrow(name, codePage) : "";
        // Past the last value the size is still 0, so this also leads to the loop's test, which
        // ends it.
        if (size == 0 || !(IsCarriedValue(narrowName) || narrowName == value::kSetup))
            continue;

        Bytes data(size);
        status = Registry<Char>::Query(key.get(), name, nullptr, nullptr, data.data(), &size);
        // The value may have shrunk since it was listed: with 100 bytes announced and 80 read, 80
        // are kept. After a failed read nothing is left, and Keep drops it.
        data.resize(status == ERROR_SUCCESS ? size : 0);
        Keep(copies, narrowName, std::move(data));
    }
    return copies;
}

} // namespace

std::vector<ProfileValue> SaveProfilePrinterRegData(const Host& host, const Connection& connection,
                                                    bool sharedStore, UINT codePage)
{
    // A client connection is not asked about its server, because its values are read from this
    // machine's registry.
    if (!connection.isClient && NamesServer(host))
        return CaptureFromServer(host);

    // A client with its own store reads under HKEY_CURRENT_USER. A client with the shared store
    // and a local printer both read under HKEY_LOCAL_MACHINE, by the spooler's name for the
    // printer.
    const bool perUser = connection.isClient && !sharedStore;
    const HKEY root = perUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    // The host's narrow name of the printer is in the system's code page, whatever the language.
    const PlatformText path = perUser ? PlatformText::Narrow(host.PerUserKey())
                                      : PrinterKeyPath(connection.keyName, value::kDriverDataKey);
    return connection.printer.isNarrow ? CaptureFromKey(root, path.narrow, codePage)
                                       : CaptureFromKey(root, path.wide, codePage);
}

} // namespace qv
