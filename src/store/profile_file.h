// The profile file (.qvp), from bytes and to bytes; docs/qvp-format.md describes it. Needs no Windows header.
#pragma once

#include "host/records.h"
#include "store/profile_value.h"

#include <array>
#include <optional>

namespace qv
{

struct ProfileFileHeader
{
    char signature[4];
    u16 reserved[2];
    u16 wDriverVersion;
    u16 wLanguage;
    i16 nProfileCount;
    u16 reserved2;
    char strModelName[128];
};
static_assert(sizeof(ProfileFileHeader) == 144);

// Heads one profile. Its four sections follow without padding.
struct ProfileFileRecord
{
    char strProfileName[32];
    u32 nProfileIcon;
    u32 rgbIconColor;
    char strProfileInfo[512];
    u32 reserved;
    std::array<u32, 4> sectionSizes;
    char strModelName[128];
};
static_assert(sizeof(ProfileFileRecord) == 700);

// The ids of both kinds of entry are those of profile_file_fields.h.
struct ProfileDwordEntry
{
    u32 id;
    u32 value;

    bool operator==(const ProfileDwordEntry&) const = default;
};
static_assert(sizeof(ProfileDwordEntry) == 8);

struct ProfileBufferEntry
{
    u32 id;
    Bytes data;

    bool operator==(const ProfileBufferEntry&) const = default;
};

// A profile as it travels. In place of a device mode it has the differences from the writer's factory
// default, so that another model can lay them over its own.
struct FileProfile
{
    ProfileFileRecord record{};
    std::vector<ProfileDwordEntry> scalars;  // section 1
    std::vector<ProfileBufferEntry> buffers; // section 2
    std::vector<ProfileValue> values;        // section 3
    Bytes setup;                             // section 4; the reader checks it, and leaves this empty
};

struct ProfileFile
{
    ProfileFileHeader header{};
    std::vector<FileProfile> profiles;
};

// What `devMode` has that differs from `reference`. The blocks behind the main block go along in any case.
std::vector<ProfileDwordEntry> BuildScalarSection(ConstView devMode, ConstView reference);
std::vector<ProfileBufferEntry> BuildBlockSection(ConstView devMode, ConstView reference);

// Fills in the signature, the count and the sections' sizes itself.
Bytes WriteProfileFile(const ProfileFile& file);

// Whether a file that begins with these bytes is worth reading on.
bool HasProfileFileSignature(ConstView front);

// Nothing unless all that the file announces is there, and every entry and value fits its section. That is
// all it vouches for: ids, names and contents are still a stranger's.
std::optional<ProfileFile> ReadProfileFile(ConstView bytes);

} // namespace qv
