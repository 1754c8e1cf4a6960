// The bindings of applications to profiles.
#include "store/app_profiles.h"

#include "host/model_info.h"
#include "host/value_names.h"
#include "store/store_lock.h"
#include "store/value_store.h"

namespace qv
{
namespace
{

constexpr CountedList kStoredBindings{value::kAppCount, value::kAppData};

AppProfileEntry CleanCopy(const AppProfileEntry& entry)
{
    AppProfileEntry copy{};
    SetText(copy.strProfileName, TextOf(entry.strProfileName));
    SetText(copy.strProfileInfo, TextOf(entry.strProfileInfo));
    SetText(copy.strAppName, TextOf(entry.strAppName));
    SetText(copy.strAppExe, TextOf(entry.strAppExe));
    copy.nProfRegNum = entry.nProfRegNum;
    copy.bFlag = entry.bFlag;
    return copy;
}

bool ComesBefore(const AppProfileEntry& a, const AppProfileEntry& b)
{
    return CompareNoCase(TextOf(a.strAppName), TextOf(b.strAppName)) < 0;
}

const ProfileHeader* FindNamedProfile(const std::vector<ProfileHeader>& profiles, u32 number)
{
    for (const ProfileHeader& profile : profiles)
        if (profile.nProfRegNum == number && !TextOf(profile.strProfileName).empty())
            return &profile;
    return nullptr;
}

} // namespace

std::optional<AppProfileList> AppProfileList::LoadAppProfilesFrom(const HostValues& values)
{
    const auto stored = kStoredBindings.Read<AppProfileEntry>(values);
    if (!stored)
        return std::nullopt;
    AppProfileList list;
    for (const AppProfileEntry& entry : stored->records)
        list.InsertAppProfile(entry);
    return list;
}

bool AppProfileList::SaveAppProfiles(const HostValues& values) const
{
    return kStoredBindings.Write(values, m_entries);
}

std::optional<std::size_t> AppProfileList::Find(std::string_view executable) const
{
    for (std::size_t position = 0; position < m_entries.size(); ++position)
        if (CompareNoCase(TextOf(m_entries[position].strAppExe), executable) == 0)
            return position;
    return std::nullopt;
}

void AppProfileList::InsertAppProfile(const AppProfileEntry& entry)
{
    const AppProfileEntry copy = CleanCopy(entry);
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), copy, ComesBefore), copy);
}

void AppProfileList::RemoveAppProfile(std::size_t position)
{
    if (position < m_entries.size())
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
}

void BindToProfile(AppProfileEntry& entry, const ProfileHeader& profile)
{
    SetText(entry.strProfileName, TextOf(profile.strProfileName));
    SetText(entry.strProfileInfo, TextOf(profile.strProfileInfo));
    entry.nProfRegNum = profile.nProfRegNum;
}

void SyncAppProfiles(const Host& host)
{
    const Place place = PlaceOfProfiles(host, UsesSharedProfiles(host));
    const StoreLock lock(host, place);
    if (!lock.Held())
        return;
    const HostValues values(host, place);
    const std::optional<AppProfileList> stored = AppProfileList::LoadAppProfilesFrom(values);
    if (!stored || stored->Entries().empty())
        return;
    const std::vector<ProfileHeader> profiles = HVPROFQVP(host).ReadProfileHeaders();
    if (profiles.empty())
        return;

    const bool hideFactoryDefault = host.Model().Get(model::bHideFactoryDefault);
    AppProfileList kept;
    for (AppProfileEntry entry : stored->Entries())
    {
        const ProfileHeader* profile = FindNamedProfile(profiles, entry.nProfRegNum);
        if (!profile || (hideFactoryDefault && entry.nProfRegNum == kFactoryDefaultNumber))
            continue;
        BindToProfile(entry, *profile);
        kept.InsertAppProfile(entry);
    }
    kept.SaveAppProfiles(values);
}

void RebindAppProfiles(const Host& host, u32 oldNumber, std::optional<u32> newNumber)
{
    const Place place = PlaceOfProfiles(host, UsesSharedProfiles(host));
    const StoreLock lock(host, place);
    if (!lock.Held())
        return;
    const HostValues values(host, place);
    auto stored = kStoredBindings.Read<AppProfileEntry>(values);
    std::vector<AppProfileEntry> entries =
        stored ? std::move(stored->records) : std::vector<AppProfileEntry>();
    const auto isAffected = [&](const AppProfileEntry& entry) { return entry.nProfRegNum == oldNumber; };
    if (newNumber == oldNumber || std::none_of(entries.begin(), entries.end(), isAffected))
        return;

    if (newNumber)
    {
        for (AppProfileEntry& entry : entries)
            if (isAffected(entry))
                entry.nProfRegNum = *newNumber;
    }
    else
    {
        std::erase_if(entries, isAffected);
    }
    kStoredBindings.Write(values, entries);
}

} // namespace qv
