// Fields of a record by their literal positions, so that a test owes nothing to the module's own layouts.
#pragma once

#include "support/text.h"

namespace qv::test::raw
{

// The bits `first` to `last`, counted from the byte at `offset`. Behind its 32 bits the value is zero.
struct Value
{
    std::size_t offset;
    std::size_t first;
    std::size_t last;
    u32 value;
};
using Values = std::vector<Value>;

inline Value BitsAt(std::size_t offset, std::size_t first, std::size_t last, u32 value = 0)
{
    return {offset, first, last, value};
}

inline Value BitAt(std::size_t offset, std::size_t bit, u32 value = 0)
{
    return {offset, bit, bit, value};
}

inline Value BytesAt(std::size_t offset, std::size_t count, u32 value = 0)
{
    return {offset, 0, 8 * count - 1, value};
}

inline Value U8(std::size_t offset, u32 value = 0)
{
    return BytesAt(offset, 1, value);
}

inline Value U16(std::size_t offset, u32 value = 0)
{
    return BytesAt(offset, 2, value);
}

inline Value U32(std::size_t offset, u32 value = 0)
{
    return BytesAt(offset, 4, value);
}

inline Values operator+(Values values, const Values& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

inline void Put(View record, const Values& values)
{
    for (const auto& [offset, first, last, value] : values)
        for (std::size_t bit = first; bit <= last; ++bit)
            record.Set(Flag<u8>{offset + bit / 8, Bit{static_cast<unsigned>(bit % 8)}},
                       bit - first < 32 && (value >> (bit - first) & 1));
}

inline Bytes With(ConstView record, const Values& values)
{
    Bytes bytes = record.ToBytes();
    Put(bytes, values);
    return bytes;
}

// `record` with the fields of `source` at those positions; their values are not looked at.
inline Bytes WithFieldsOf(ConstView record, ConstView source, const Values& positions)
{
    Bytes bytes = record.ToBytes();
    for (const Value& position : positions)
        for (std::size_t bit = position.first; bit <= position.last; ++bit)
            View(bytes).Take(Flag<u8>{position.offset + bit / 8, Bit{static_cast<unsigned>(bit % 8)}},
                             source);
    return bytes;
}

// Fills a private block behind its header.
inline void Paint(View block, u8 pattern)
{
    block.From(16).Fill(Bytes(block.Size(), pattern));
}

// Empty for equal records. Otherwise it names the first few bytes that differ.
inline std::string Differences(ConstView actual, ConstView expected)
{
    if (actual.Size() != expected.Size())
        return "sizes " + std::to_string(actual.Size()) + " and " + std::to_string(expected.Size());

    std::string found;
    for (unsigned offset = 0; offset < actual.Size() && found.size() < 400; ++offset)
        if (actual.Span()[offset] != expected.Span()[offset])
            found += Format("[%u] %02X, not %02X; ", offset, actual.Span()[offset], expected.Span()[offset]);
    return found;
}

} // namespace qv::test::raw
