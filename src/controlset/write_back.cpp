// Writes a profile's copies of the printer's values back.
#include "controlset/printer_data.h"

#include "host/settings.h"
#include "support/debug_log.h"

namespace qv
{
namespace
{

// The blocks that the debug log reports along with a value whose name holds the text.
struct RelatedBlock
{
    const char* namePart;
    u16 moduleId;
};

constexpr RelatedBlock kRelatedBlocks[] = {
    {"HvWMark", PRIVATE_DATA_ID_PROLOGEPILOG},
    {"HvWMark", PRIVATE_DATA_ID_WATERMARK},
    {"HvSecurityWmark", PRIVATE_DATA_ID_SECURITYWMARK},
    {"HvSecurityPkg", PRIVATE_DATA_ID_SECURITYPKG},
};

// These are each user's own even among the shared profiles.
bool IsColorValue(std::string_view name)
{
    return Contains(name, value::kColorList) || Contains(name, value::kColorData);
}

void ReverseRecords(View data, std::size_t recordSize, std::size_t count)
{
    const Bytes former = data.Sub({0, count * recordSize}).ToBytes();
    for (std::size_t i = 0; i < count && !former.empty(); ++i)
        data.Sub({i * recordSize, recordSize}).Fill(ConstView(former).From((count - 1 - i) * recordSize));
}

void FixUp(ProfileValue& stored, u16 layoutVersion)
{
    constexpr Field<i32> kCount{0};
    const View data(stored.data);
    if (Contains(stored.name, value::kCustomPaperCount) && data.Get(kCount) == -1)
        data.Set(kCount, 0);
    if (layoutVersion >= settings::kLayoutWithReversedMarks)
        return;
    if (Contains(stored.name, value::kWatermarkData))
        ReverseRecords(data, watermark::kSize, watermark::kPredefinedCount);
    if (Contains(stored.name, value::kSecurityWatermarkData))
        ReverseRecords(data, security_watermark::kSize, security_watermark::kPredefinedCount);
}

void LogValue(const Host& host, const std::string& name)
{
    if (!IsDebugLogOn())
        return;
    for (const ConstView found : BlocksBehindMain(host.DevMode()))
        for (const RelatedBlock& related : kRelatedBlocks)
            if (found.Get(block::wModuleId) == related.moduleId && Contains(name, related.namePart))
                DebugLog("Found - %s\n", BlockName(related.moduleId));
    DebugLog("RestoreProfilePrinterRegData - %s\n", name.c_str());
}

// Whether a value is meant to go back at all. A client takes back only what is each user's own.
bool IsTakenBack(std::string_view name, bool usersOwnOnly)
{
    // The setup describes the device as it was installed, and is no user's setting.
    if (name == value::kDevMode || name == value::kProfileSetup)
        return false;
    return !usersOwnOnly || IsColorValue(name);
}

// Where each value that is taken back goes.
class Destinations
{
public:
    Destinations(const Host& host, const Connection& connection)
        : m_hostIsClient(host.IsClientConnection()), m_ownProfiles(!UsesSharedProfiles(host)),
          m_administrator(!connection.isClient &&
                          OpenPrinterByName(connection.printer, PRINTER_ACCESS_ADMINISTER))
    {
    }

    // Nothing when only an administrator could write it.
    std::optional<Place> Of(std::string_view name) const
    {
        if (m_hostIsClient && UsersOwn(name))
            return Place::PerUser;
        return m_administrator ? std::optional(Place::Printer) : std::nullopt;
    }

private:
    bool UsersOwn(std::string_view name) const { return m_ownProfiles || IsColorValue(name); }

    bool m_hostIsClient;
    bool m_ownProfiles;
    bool m_administrator;
};

} // namespace

std::vector<ProfileValue> ReadPrinterDataCopies(const Host& host, const HVPROFQVP& store, u32 number,
                                                std::span<const ProfileValueHeader> directory,
                                                const Connection& connection)
{
    const bool usersOwnOnly = connection.isClient && UsesSharedProfiles(host);
    std::vector<ProfileValue> copies;
    for (const ProfileValueHeader& entry : directory)
    {
        if (!IsTakenBack(TextOf(entry.strValueName), usersOwnOnly))
            continue;
        // One that cannot be read does not keep the others from going back.
        std::optional<ProfileValue> stored = store.ReadOneValue(number, entry);
        if (stored && !stored->data.empty())
            copies.push_back(std::move(*stored));
    }
    return copies;
}

void WriteBackPrinterData(const Host& host, std::vector<ProfileValue> copies, const Connection& connection)
{
    const Destinations destinations(host, connection);
    const u16 layoutVersion = host.Settings().Get(block::wLayoutVersion);

    for (ProfileValue& stored : copies)
    {
        FixUp(stored, layoutVersion);
        // Logged even where it cannot be written, so that the log shows what the profile would restore.
        LogValue(host, stored.name);
        const std::optional<Place> place = destinations.Of(stored.name);
        if (!place)
            continue;
        if (HostValues(host, *place).Write(stored.name.c_str(), stored.data))
            continue;
        if (*place == Place::PerUser)
            DebugLog("SetUserReg Error %ld\n", 0L);
        else
            DebugLog("SetPrinterData Error %ld\n", 1L);
    }
}

} // namespace qv
