// One named value of a profile. Needs no Windows header.
#pragma once

#include "host/records.h"
#include "host/value_names.h"

#include <algorithm>

namespace qv
{

struct ProfileValue
{
    static constexpr u32 kBinary = 3; // REG_BINARY

    std::string name;
    Bytes data;
    u32 type = kBinary;
};

// The name has to fit the value directory, and must not pass for a value of another profile.
inline bool IsValidValueName(std::string_view name)
{
    return name.size() < sizeof(ProfileValueHeader::strValueName) && !Contains(name, value::kProfilePrefix);
}

// Whether a profile takes a copy of the printer's value of that name, under the same name.
inline bool IsCarriedValue(std::string_view name)
{
    return IsValidValueName(name) && (name.starts_with(value::kDriverPrefix) || name == value::kColorData);
}

// Whether a directory's entry can be one that a store wrote: a name that ends within its field, is a valid
// value name and holds no control character, and a registry type. Anything else is what is left of a
// damaged directory, whose profile cannot be read.
inline bool IsSoundEntry(const ProfileValueHeader& entry)
{
    constexpr u32 kLastRegistryType = 11; // REG_QWORD
    const std::string_view field(entry.strValueName, sizeof(entry.strValueName));
    const std::string_view name = field.substr(0, field.find('\0'));
    return name.size() < field.size() && !name.empty() && IsValidValueName(name) &&
           std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) < ' '; }) &&
           entry.nType <= kLastRegistryType;
}

// A value directory's entry of that name, or null.
inline const ProfileValueHeader* FindEntry(const std::vector<ProfileValueHeader>& directory,
                                           std::string_view name)
{
    for (const ProfileValueHeader& entry : directory)
        if (TextOf(entry.strValueName) == name)
            return &entry;
    return nullptr;
}

} // namespace qv
