// The bindings of applications to profiles.
#include "store/app_profiles.h"

#include "host/model_info.h"
#include "host/value_names.h"
#include "store/profile_change.h"
#include "store/profile_list.h"

namespace qv
{
namespace
{

// With the default limits the count is not capped, and data without a count reads as an empty
// list.
constexpr CountedList kStoredBindings{value::kAppCount, value::kAppData};

// Copies field by field into a zeroed entry, so nothing left behind a text's end gets into the
// list or the store. A field added to the record must be added here too, or every insertion loses
// it.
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

// A header without a name counts as no profile, so its bindings are treated like those of a
// missing number. The pointer leads into `profiles` and lasts only as long as that vector is
// unchanged.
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
    // Inserting one by one sorts and cleans the entries, so the list may differ from the stored
    // bytes even before anyone edits it.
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
    // The list is sorted by application name and not by executable, so a binary search would not
    // work here.
    for (std::size_t position = 0; position < m_entries.size(); ++position)
        if (CompareNoCase(TextOf(m_entries[position].strAppExe), executable) == 0)
            return position;
    return std::nullopt;
}

void AppProfileList::InsertAppProfile(const AppProfileEntry& entry)
{
    const AppProfileEntry copy = CleanCopy(entry);
    // The upper bound is the place behind all equal names: "BETA" goes behind an existing "beta".
    // This relies on the list being sorted already, which holds because entries come in only
    // through here.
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

std::optional<std::vector<AppProfileEntry>> ReadStoredBindings(const HostValues& values)
{
    auto stored = ReadStoredBindingRecords(values);
    // Damaged means that records are claimed but not one whole record is there. A count of 3 over
    // no data gives nothing, while a count of 3 over two whole records gives those two.
    if (!stored || stored->damaged)
        return std::nullopt;
    return std::move(stored->records);
}

std::optional<ListContents<AppProfileEntry>> ReadStoredBindingRecords(const HostValues& values)
{
    return kStoredBindings.Read<AppProfileEntry>(values);
}

bool WriteStoredBindings(const HostValues& values, const std::vector<AppProfileEntry>& entries)
{
    return kStoredBindings.Write(values, entries);
}

std::optional<std::vector<AppProfileEntry>> MovedBindings(const std::vector<AppProfileEntry>& stored,
                                                          const std::vector<ProfileHeader>& listed,
                                                          const BindingMoves& moves, bool hideFactoryDefault)
{
    const auto isAffected = [&](const AppProfileEntry& entry) {
        return moves.gone.contains(entry.nProfRegNum) || moves.renamed.contains(entry.nProfRegNum);
    };
    // Nothing tells the caller that the list is unchanged. An empty vector is a different answer:
    // every binding was dropped.
    if (std::none_of(stored.begin(), stored.end(), isAffected))
        return std::nullopt;
    std::vector<AppProfileEntry> moved;
    for (AppProfileEntry entry : stored)
    {
        if (isAffected(entry))
        {
            // With 7 gone to 2, a binding of 7 becomes one of 2 and then takes the name and
            // comment of profile 2 below. The successor is not looked up in `gone` again, so it
            // must be a number that is in `listed`.
            if (const auto gone = moves.gone.find(entry.nProfRegNum); gone != moves.gone.end())
            {
                if (!gone->second)
                    continue;
                entry.nProfRegNum = *gone->second;
            }
            const ProfileHeader* profile = FindNamedProfile(listed, entry.nProfRegNum);
            // A binding is also dropped when its successor is not listed or has no name, or when
            // it would point at a factory default that is hidden.
            if (!profile || (hideFactoryDefault && entry.nProfRegNum == kFactoryDefaultNumber))
                continue;
            BindToProfile(entry, *profile);
        }
        // The stored order is kept, and unaffected entries pass through uncleaned.
        moved.push_back(entry);
    }
    return moved;
}

void SyncAppProfiles(const Host& host, Place place, StoreLock::Wait wait)
{
    // The lock is held until the function returns, so no other holder can change the lists between
    // the reads and the write below.
    const StoreLock lock(host, place, wait);
    if (!lock.Held())
        return;
    const HostValues values(host, place);
    const std::optional<std::vector<AppProfileEntry>> stored = ReadStoredBindings(values);
    if (!stored || stored->empty())
        return;
    // Of a list cut short, the missing headers may be the very ones that the bindings name.
    const std::optional<ListContents<ProfileHeader>> profiles = kStoredProfiles.Read<ProfileHeader>(values);
    // Against an empty profile list every binding would look orphaned and be dropped.
    if (!profiles || profiles->records.empty() || profiles->cutShort)
        return;
    const std::optional<std::set<u32>> noted = ProfileChange::NotedNumbers(values);
    if (!noted)
        return;

    const bool hideFactoryDefault = host.Model().Get(model::bHideFactoryDefault);
    AppProfileList kept;
    for (AppProfileEntry entry : *stored)
    {
        // A change that ended left it to the next change, which moves it where the note says or drops it.
        if (noted->contains(entry.nProfRegNum) && !FindNamedProfile(profiles->records, entry.nProfRegNum))
        {
            // The entry keeps its old number, name and comment, for the next change finds it by
            // that number. A noted number that does have a named profile is linked below like any
            // other.
            kept.InsertAppProfile(entry);
            continue;
        }
        const ProfileHeader* profile = FindNamedProfile(profiles->records, entry.nProfRegNum);
        if (!profile || (hideFactoryDefault && entry.nProfRegNum == kFactoryDefaultNumber))
            continue;
        BindToProfile(entry, *profile);
        kept.InsertAppProfile(entry);
    }
    // Comparing bytes also catches entries that were out of order or had leftovers behind their
    // texts, so such a list is written once in its sorted, clean form.
    if (!std::ranges::equal(BytesOf(kept.Entries()), BytesOf(*stored)))
        kept.SaveAppProfiles(values);
}

namespace
{

// Compares the texts and not the raw bytes, so leftovers behind a terminator are no change. Case
// does matter here: an executable respelled from "a.exe" to "A.exe" counts as edited.
bool IsSameEntry(const AppProfileEntry& a, const AppProfileEntry& b)
{
    return TextOf(a.strAppName) == TextOf(b.strAppName) && TextOf(a.strAppExe) == TextOf(b.strAppExe) &&
           TextOf(a.strProfileName) == TextOf(b.strProfileName) &&
           TextOf(a.strProfileInfo) == TextOf(b.strProfileInfo) && a.nProfRegNum == b.nProfRegNum &&
           a.bFlag == b.bFlag;
}

bool IsOfExecutable(const AppProfileEntry& entry, std::string_view executable)
{
    return CompareNoCase(TextOf(entry.strAppExe), executable) == 0;
}

std::vector<AppProfileEntry> EntriesOf(const AppProfileList& list, std::string_view executable)
{
    // The entries keep the order of the list, and MergeAppProfiles compares two such results pair
    // by pair.
    std::vector<AppProfileEntry> entries;
    std::ranges::copy_if(list.Entries(), std::back_inserter(entries),
                         [&](const AppProfileEntry& entry) { return IsOfExecutable(entry, executable); });
    return entries;
}

// The profile that the user chose for a binding, as it is stored now. The factory default goes by its number,
// for its name changes with the language; any other by its name, for a freed number may be given to another.
const ProfileHeader* ChosenProfile(const std::vector<ProfileHeader>& profiles, const AppProfileEntry& entry)
{
    if (entry.nProfRegNum == kFactoryDefaultNumber)
        return FindNamedProfile(profiles, kFactoryDefaultNumber);
    // If the user chose "Draft" as number 5 and it is now stored as 8, this finds 8, whatever 5
    // has become. The factory default is passed over even if it bears the same name.
    for (const ProfileHeader& profile : profiles)
        if (profile.nProfRegNum != kFactoryDefaultNumber &&
            TextOf(profile.strProfileName) == TextOf(entry.strProfileName))
            return &profile;
    return nullptr;
}

} // namespace

AppProfileList MergeAppProfiles(const AppProfileList& loaded, const AppProfileList& edited,
                                const AppProfileList& stored, const std::vector<ProfileHeader>& profiles,
                                const std::set<u32>& noted)
{
    // The executables whose entries the user changed, in any way.
    std::vector<std::string> changed;
    const auto isChanged = [&](const AppProfileEntry& entry) {
        return std::ranges::any_of(
            changed, [&](const std::string& executable) { return IsOfExecutable(entry, executable); });
    };
    // Both lists are walked because a deleted executable is only in `loaded` and an added one only
    // in `edited`. If a.exe has one entry in `loaded` and none in `edited`, the two results differ
    // in length and a.exe is noted as changed.
    for (const AppProfileList* list : {&loaded, &edited})
        for (const AppProfileEntry& entry : list->Entries())
        {
            const std::string_view executable = TextOf(entry.strAppExe);
            if (!isChanged(entry) && !std::ranges::equal(EntriesOf(loaded, executable),
                                                         EntriesOf(edited, executable), IsSameEntry))
                changed.emplace_back(executable);
        }

    AppProfileList merged;
    // Bindings that another program has added since the dialog loaded come through here, as their
    // executables are not among the changed ones.
    for (const AppProfileEntry& entry : stored.Entries())
        if (!isChanged(entry) &&
            (FindNamedProfile(profiles, entry.nProfRegNum) || noted.contains(entry.nProfRegNum)))
            merged.InsertAppProfile(entry);
    for (AppProfileEntry entry : edited.Entries())
    {
        // Entries of unchanged executables are skipped, because the stored ones were taken above
        // and would otherwise appear twice. A deleted executable has nothing here either, so it
        // vanishes from the result.
        const ProfileHeader* profile = isChanged(entry) ? ChosenProfile(profiles, entry) : nullptr;
        if (!profile)
            continue;
        // The factory default keeps the name and comment that the entry already holds; any other
        // binding takes the number that its name has now.
        if (entry.nProfRegNum != kFactoryDefaultNumber)
            BindToProfile(entry, *profile);
        merged.InsertAppProfile(entry);
    }
    return merged;
}

} // namespace qv
