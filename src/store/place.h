// The two places in which the host keeps values, and the one rule that picks between them.
#pragma once

#include "bridge/host.h"

#include <functional>
#include <optional>

namespace qv
{

enum class Place
{
    Printer, // the printer's driver data, shared by all its users
    PerUser,
};

// A value's bytes as a REG_DWORD; those that are missing count as 0.
u32 NumberIn(ConstView data);

// The user's choice, "QvClientProfile", one byte. Without one, and where the value is of another size or
// cannot be read, the printer's shared profiles are used.
bool UsesSharedProfiles(const Host& host);
// The same, but stores that default when the value is absent; one that cannot be read is left as it is.
bool SettleSharedProfiles(const Host& host);
bool SetSharedProfiles(const Host& host, bool shared);

// Profiles and bindings are per-user only on a client connection, and only when the user has asked for that.
Place PlaceOfProfiles(const Host& host, bool shared);

// The named values of one place, read and written through the host.
class HostValues
{
public:
    HostValues(const Host& host, Place place) : m_host(host), m_place(place) {}

    // Where the profiles are by the user's present choice.
    static HostValues InEffect(const Host& host);

    // 0 for an absent value.
    u32 Size(const char* name) const;
    // No bytes for an absent value, and nothing for one that exists but cannot be read. A right
    // `expectedSize` saves the size query; a wrong one does no harm.
    std::optional<Bytes> Read(const char* name, u32 expectedSize = 0) const;
    // 0 when it is absent or cannot be read.
    u32 ReadNumber(const char* name) const;
    bool Write(const char* name, ByteSpan data, u32 type = REG_BINARY) const;

private:
    bool Query(const char* name, void* buffer, u32& size) const;

    Host m_host;
    Place m_place;
};

// What a list's two values hold, as far as both vouch for it.
template <class Record>
struct ListContents
{
    std::vector<Record> records;
    // The values claim records that they do not hold: a count over missing or foreign data. Such a list is
    // not empty, so nothing that merely reads it may write an empty one in its place.
    bool damaged = false;
    // Fewer whole records than the values claim: a count beyond its data, or a record cut off at its end. Of
    // such a list only the records are known, and not whether a missing one named something that matters.
    bool cutShort = false;
};

// A list that is stored as two values: a REG_DWORD count, and an array of records.
//
// Readers believe the smaller of the count and the whole records that the data holds; the writer keeps to an
// order in which they find the old list or the new one after every single write.
struct CountedList
{
    using Writer = std::function<bool(const char* name, ByteSpan data, u32 type)>;

    // Nothing when the list exists but cannot be read.
    template <class Record>
    std::optional<ListContents<Record>> Read(const HostValues& values) const
    {
        const std::optional<StoredData> stored = ReadData(values, sizeof(Record));
        if (!stored)
            return std::nullopt;
        ListContents<Record> contents{RecordsOf<Record>(stored->data)};
        contents.damaged = contents.records.empty() && stored->claimsRecords;
        contents.cutShort = stored->cutShort;
        return contents;
    }

    // When a write is refused, count and data are left in agreement. `write` takes the place of values.Write.
    template <class Record>
    bool Write(const HostValues& values, const std::vector<Record>& records, const Writer& write = {}) const
    {
        return WriteData(values, static_cast<u32>(records.size()), BytesOf(records), write);
    }

    struct StoredData
    {
        Bytes data; // the records' bytes, no more than the count and the limit allow
        bool claimsRecords = false;
        bool cutShort = false; // less than whole records up to the count, or up to the end of the data
    };
    std::optional<StoredData> ReadData(const HostValues& values, std::size_t recordSize) const;
    bool WriteData(const HostValues& values, u32 count, ByteSpan data, const Writer& write) const;

    const char* countName;
    const char* dataName;
    // More than this are never read, whatever the count says.
    std::size_t maxRecords = SIZE_MAX;
    // Whether data without a count is believed. The module's own lists get their first data before their
    // count, so that is what a process leaves that ended between the two writes.
    bool mayLackCount = false;
};

} // namespace qv
