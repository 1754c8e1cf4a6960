// The bindings of applications to profiles: the only reader and writer of "QvProfileAppCount" and
// "QvProfileAppData". The module only keeps them; choosing a profile for a print job is the host's work.
#pragma once

#include "host/records.h"
#include "store/place.h"
#include "store/store_lock.h"

#include <map>
#include <set>

namespace qv
{

// Sorted by application name, whatever its case. Equal names stay in the order of their arrival.
class AppProfileList
{
public:
    // Empty when no bindings are stored, and nothing when they exist but cannot be read.
    static std::optional<AppProfileList> LoadAppProfilesFrom(const HostValues& values);
    // False when the host refuses; the stored count and data then still agree.
    bool SaveAppProfiles(const HostValues& values) const;

    const std::vector<AppProfileEntry>& Entries() const { return m_entries; }
    bool IsFull() const { return m_entries.size() >= kMaxAppProfiles; }
    // The position of the first binding of that executable, whatever its case.
    std::optional<std::size_t> Find(std::string_view executable) const;

    // Stores a clean copy: every text terminated, and zeros behind it.
    void InsertAppProfile(const AppProfileEntry& entry);
    void RemoveAppProfile(std::size_t position);

private:
    std::vector<AppProfileEntry> m_entries;
};

// Points the binding at the profile, and copies that profile's name and comment.
void BindToProfile(AppProfileEntry& entry, const ProfileHeader& profile);

// What a change of the profiles did, as far as their bindings care.
struct BindingMoves
{
    // Numbers that left the list, each with the number that its bindings follow, or none: they are dropped.
    std::map<u32, std::optional<u32>> gone;
    // Listed numbers whose name or comment changed.
    std::set<u32> renamed;
};

// The stored bindings in that place as they are stored, with the numbers that they name. Nothing when they
// exist but cannot be read, or are damaged.
std::optional<std::vector<AppProfileEntry>> ReadStoredBindings(const HostValues& values);
// The same, damaged or not, as far as their whole records go. Nothing when they cannot be read.
std::optional<ListContents<AppProfileEntry>> ReadStoredBindingRecords(const HostValues& values);

// False when the host refuses; the stored count and data then still agree.
bool WriteStoredBindings(const HostValues& values, const std::vector<AppProfileEntry>& entries);

// The bindings after a change: those of a gone number take its successor or go, those of that or a renamed
// number take the name and comment of their profile in `listed`, and the others stay as they are. Nothing
// when no binding is affected.
std::optional<std::vector<AppProfileEntry>> MovedBindings(const std::vector<AppProfileEntry>& stored,
                                                          const std::vector<ProfileHeader>& listed,
                                                          const BindingMoves& moves, bool hideFactoryDefault);

// Re-links the stored bindings of that place to its stored profiles by number: each takes its profile's
// present name and comment, and one without a profile is dropped, but for one whose number the note of a
// change that ended names: the next change moves or drops it as the note says. Writes nothing when either
// list or the note is missing or unreadable, when the profile list is cut short, when nothing changes, or
// when the store's lock is not had within `wait`.
void SyncAppProfiles(const Host& host, Place place, StoreLock::Wait wait);

// What the bindings dialog stores at OK: the stored bindings, with the changes that the user made to those
// that the dialog loaded (`loaded` became `edited`). Another program may have changed the stored ones since.
// An entry is known by its executable, whatever its case: where the user left an executable's entries as
// they were loaded, the stored ones stay as they are; where the user added, edited or deleted one, the
// user's entries of that executable take the place of the stored ones. An entry of the user's follows its
// profile by name, to the number that the name has among `profiles` now, and goes when the name has gone.
// Every entry whose number no stored header of `profiles` names is dropped, but for a stored one whose number
// is `noted`, which the next change moves or drops.
AppProfileList MergeAppProfiles(const AppProfileList& loaded, const AppProfileList& edited,
                                const AppProfileList& stored, const std::vector<ProfileHeader>& profiles,
                                const std::set<u32>& noted);

} // namespace qv
