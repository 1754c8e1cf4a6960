// The bindings of applications to profiles: the only reader and writer of "QvProfileAppCount" and
// "QvProfileAppData". The module only keeps them; choosing a profile for a print job is the host's work.
#pragma once

#include "host/records.h"
#include "store/place.h"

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

// Re-links the stored bindings to the stored profiles by number: each takes its profile's present name and
// comment, and one without a profile is dropped. Writes nothing when either list is missing or unreadable.
void SyncAppProfiles(const Host& host);

// For a profile that was replaced: its bindings take the new number, or without one are dropped. Nothing
// else changes, and nothing is written when no binding had the old number.
void RebindAppProfiles(const Host& host, u32 oldNumber, std::optional<u32> newNumber);

} // namespace qv
