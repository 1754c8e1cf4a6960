// One named value of a profile. Needs no Windows header.
#pragma once

#include "host/records.h"
#include "host/value_names.h"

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
