// The two places in which the host keeps values.
#include "store/place.h"

#include "host/value_names.h"

namespace qv
{
namespace
{

// An expected size comes from stored data, so nothing large is allocated on its word alone.
constexpr u32 kLargestGuess = 256 * 1024;

// The user's choice as it is stored: one byte. No bytes when the user has not chosen, and nothing for a
// value that is not one byte, or cannot be read, which is no choice of the module's to write over.
std::optional<Bytes> ReadChoice(const Host& host)
{
    std::optional<Bytes> choice = HostValues(host, Place::PerUser).Read(value::kClientProfile, sizeof(u8));
    if (choice && choice->size() > sizeof(u8))
        return std::nullopt;
    return choice;
}

// Without a choice that can be read, the printer's shared profiles.
bool IsSharedChoice(const std::optional<Bytes>& choice)
{
    return !choice || choice->empty() || choice->front() == 0;
}

} // namespace

u32 NumberIn(ConstView data)
{
    u32 number = 0;
    View(&number, sizeof(number)).Fill(data);
    return number;
}

bool UsesSharedProfiles(const Host& host)
{
    return IsSharedChoice(ReadChoice(host));
}

bool SettleSharedProfiles(const Host& host)
{
    const std::optional<Bytes> choice = ReadChoice(host);
    if (choice && choice->empty())
        SetSharedProfiles(host, true);
    return IsSharedChoice(choice);
}

bool SetSharedProfiles(const Host& host, bool shared)
{
    const u8 choice = shared ? 0 : 1;
    return HostValues(host, Place::PerUser).Write(value::kClientProfile, BytesOf(choice));
}

Place PlaceOfProfiles(const Host& host, bool shared)
{
    return !shared && host.IsClientConnection() ? Place::PerUser : Place::Printer;
}

HostValues HostValues::InEffect(const Host& host)
{
    return {host, PlaceOfProfiles(host, UsesSharedProfiles(host))};
}

u32 HostValues::Size(const char* name) const
{
    // The two places disagree on the result of a size query; the size alone tells.
    u32 size = 0;
    Query(name, nullptr, size);
    return size;
}

std::optional<Bytes> HostValues::Read(const char* name, u32 expectedSize) const
{
    const auto readUpTo = [&](u32 capacity) -> std::optional<Bytes> {
        Bytes data(capacity);
        u32 size = capacity;
        if (!Query(name, data.data(), size) || size > capacity)
            return std::nullopt;
        data.resize(size);
        return data;
    };

    // The spare byte tells the expected value from the front of a longer one.
    if (expectedSize != 0 && expectedSize <= kLargestGuess)
        if (auto data = readUpTo(expectedSize + 1); data && data->size() == expectedSize)
            return data;

    const u32 size = Size(name);
    return size == 0 ? Bytes() : readUpTo(size);
}

u32 HostValues::ReadNumber(const char* name) const
{
    return NumberIn(Read(name, sizeof(u32)).value_or(Bytes()));
}

bool HostValues::Write(const char* name, ByteSpan data, u32 type) const
{
    const auto size = static_cast<u32>(data.size());
    return m_place == Place::PerUser ? m_host.Driver().WriteClientData(name, data.data(), type, size)
                                     : m_host.Driver().WritePrinterData(name, type, data.data(), size);
}

bool HostValues::Query(const char* name, void* buffer, u32& size) const
{
    return m_place == Place::PerUser ? m_host.Driver().ReadClientData(name, buffer, &size)
                                     : m_host.Driver().ReadPrinterData(name, buffer, &size);
}

std::optional<CountedList::StoredData> CountedList::ReadData(const HostValues& values,
                                                             std::size_t recordSize) const
{
    const std::optional<Bytes> storedCount = values.Read(countName, sizeof(u32));
    if (!storedCount)
        return std::nullopt;
    const bool counted = !storedCount->empty() || !mayLackCount;
    const std::size_t limit =
        counted ? std::min<std::size_t>(NumberIn(*storedCount), maxRecords) : maxRecords;
    if (limit == 0)
        return StoredData{};
    const std::size_t size = limit == SIZE_MAX ? SIZE_MAX : limit * recordSize;
    std::optional<Bytes> data = values.Read(dataName, size <= UINT32_MAX ? static_cast<u32>(size) : 0);
    if (!data)
        return std::nullopt;
    const bool claimsRecords = counted || !data->empty();
    data->resize(std::min(data->size(), size));
    const bool cutShort = (counted && data->size() < size) || data->size() % recordSize != 0;
    return StoredData{std::move(*data), claimsRecords, cutShort};
}

bool CountedList::WriteData(const HostValues& values, u32 count, ByteSpan data, const Writer& write) const
{
    const auto put = [&](const char* name, ByteSpan bytes, u32 type) {
        return write ? write(name, bytes, type) : values.Write(name, bytes, type);
    };

    // Readers believe the smaller of count and data. A growing list therefore gets its count first and any
    // other its data, so that even when the first write cannot be taken back they find the old list or the
    // new one, and never a part of either. A list that was empty is the exception: its count of 0 may hide
    // the data of an earlier list, which a new count would bring back for a moment, so it gets its data
    // first, behind that 0.
    const std::optional<Bytes> storedCount = values.Read(countName, sizeof(u32));
    if (!storedCount)
        return false;
    const u32 formerCount = NumberIn(*storedCount);
    if (count == formerCount && storedCount->size() == sizeof(count))
        return put(dataName, data, REG_BINARY);
    if (count > formerCount && formerCount > 0)
    {
        if (!put(countName, BytesOf(count), REG_DWORD))
            return false;
        if (put(dataName, data, REG_BINARY))
            return true;
        put(countName, BytesOf(formerCount), REG_DWORD);
        return false;
    }

    const std::optional<Bytes> formerData = values.Read(dataName);
    if (!formerData || !put(dataName, data, REG_BINARY))
        return false;
    if (put(countName, BytesOf(count), REG_DWORD))
        return true;
    put(dataName, *formerData, REG_BINARY);
    return false;
}

} // namespace qv
