// The stored profiles as a reader finds them.
#include "harness/stored_profiles.h"

#include <set>

namespace qv::test
{
namespace
{

std::string DirectoryName(u32 number)
{
    return Format("QVP_%04u", number);
}

} // namespace

std::vector<ProfileHeader> ListedHeaders(const TestHost& host, Place place)
{
    const standin::RegistryKey values = host.Values(place);
    std::size_t limit = kMostListed;
    if (values.Has("QvProfileCount"))
        limit = std::min<std::size_t>(limit, values.ReadNumber("QvProfileCount").value_or(0));
    return RecordsOf<ProfileHeader>(values.Read("QvProfileData").value_or(Bytes()), limit);
}

std::vector<std::string> FaultsOfListedProfiles(const TestHost& host, Place place)
{
    const standin::RegistryKey values = host.Values(place);
    std::vector<std::string> faults;
    std::set<u32> numbers;
    for (const ProfileHeader& header : ListedHeaders(host, place))
    {
        const u32 number = header.nProfRegNum;
        const std::string profile =
            Format("\"%s\" (%u)", std::string(TextOf(header.strProfileName)).c_str(), number);
        if (!numbers.insert(number).second)
            faults.push_back(profile + " has the number of another");

        const std::optional<Bytes> directory = values.Read(DirectoryName(number));
        if (!directory || directory->size() % sizeof(ProfileValueHeader) != 0)
        {
            faults.push_back(profile + (directory ? " has a directory cut short" : " has no directory"));
            continue;
        }
        for (const ProfileValueHeader& entry : RecordsOf<ProfileValueHeader>(*directory))
        {
            const std::string name =
                Format("QVP_%04u_%s", number, std::string(TextOf(entry.strValueName)).c_str());
            const std::optional<Bytes> value = values.Read(name);
            if (!value)
                faults.push_back(profile + " lacks " + name);
            else if (value->size() != entry.nSize)
                faults.push_back(Format("%s has %u bytes of %s, and its directory says %u", profile.c_str(),
                                        static_cast<u32>(value->size()), name.c_str(), entry.nSize));
        }
    }
    return faults;
}

std::vector<std::string> UnlistedValues(const TestHost& host, Place place)
{
    std::set<std::string> listed;
    for (const ProfileHeader& header : ListedHeaders(host, place))
        listed.insert(DirectoryName(header.nProfRegNum));
    std::vector<std::string> unlisted;
    for (const std::string& name : host.Values(place).Names())
        if (name.starts_with("QVP_") && !listed.contains(name.substr(0, 8)))
            unlisted.push_back(name);
    return unlisted;
}

} // namespace qv::test
