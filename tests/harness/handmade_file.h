// Profile files and device modes put together byte by byte, with none of the module's own layouts.
#pragma once

#include "support/bytes.h"

namespace qv::test::handmade
{

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        Append(joined, part);
    return joined;
}

inline Bytes Word(u32 value)
{
    return {static_cast<u8>(value), static_cast<u8>(value >> 8)};
}

inline Bytes Dword(u32 value)
{
    return Join({Word(value), Word(value >> 16)});
}

// The text in a field of `size` bytes, with zeros behind it.
inline Bytes Padded(std::string_view text, std::size_t size)
{
    Bytes field(text.begin(), text.end());
    field.resize(size);
    return field;
}

inline void Poke(Bytes& bytes, std::size_t offset, const Bytes& with)
{
    for (const u8 byte : with)
        bytes.at(offset++) = byte;
}

inline Bytes Peek(const Bytes& bytes, std::size_t offset, std::size_t size)
{
    return ConstView(bytes).Sub({offset, size}).ToBytes();
}

inline Bytes Header(u32 count, std::string_view model = "", u32 driverVersion = 0, u32 language = 9)
{
    return Join({{'Q', 'V', 'P', 0, 0, 0, 0, 0},
                 Word(driverVersion),
                 Word(language),
                 Word(count),
                 Word(0),
                 Padded(model, 128)});
}

inline Bytes Number(u32 id, u32 value)
{
    return Join({Dword(id), Dword(value)});
}

inline Bytes Buffer(u32 id, const Bytes& data)
{
    return Join({Dword(id), Dword(data.size()), data});
}

inline Bytes Value(std::string_view name, const Bytes& data, u32 type = 3)
{
    return Join({Padded(name, 260), Dword(type), Dword(data.size()), data});
}

struct Profile
{
    std::string name;
    Bytes numbers;
    Bytes buffers;
    Bytes values;
    Bytes setup = Value("_Setup", {});
    std::string comment;
    u32 icon = 0;
    u32 color = 0;
    std::string model;
};

inline Bytes FileRecord(const Profile& profile)
{
    return Join({Padded(profile.name, 32), Dword(profile.icon), Dword(profile.color),
                 Padded(profile.comment, 512), Dword(0), Dword(profile.numbers.size()),
                 Dword(profile.buffers.size()), Dword(profile.values.size()), Dword(profile.setup.size()),
                 Padded(profile.model, 128), profile.numbers, profile.buffers, profile.values,
                 profile.setup});
}

inline Bytes Block(u32 moduleId, u32 size, u8 filling = 0)
{
    return Join({{'d', 'P', 'v', 'H'}, Word(moduleId), Bytes(6), Dword(size), Bytes(size - 16, filling)});
}

// Its public part is all zeros but for the two sizes.
inline Bytes DevMode(std::initializer_list<Bytes> blocks)
{
    const Bytes chain = Join(blocks);
    return Join({Bytes(68), Word(220), Word(chain.size()), Bytes(148), chain});
}

inline Bytes Paper(std::string_view name, u32 width, u32 height)
{
    return Join({Padded(name, 32), Dword(width), Dword(height), Bytes(8, static_cast<u8>(width))});
}

} // namespace qv::test::handmade
