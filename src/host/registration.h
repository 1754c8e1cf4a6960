// The records and codes with which the module registers itself in the host's module registry.
#pragma once

#include "support/types.h"

namespace qv
{

// The only interface version that GetClass accepts, in hundredths.
inline constexpr u32 kInterfaceVersion = 14;

// Names this module in a FeatureSetRecord.
inline constexpr u32 kModuleId = 1232;

// One entry "FeatureSet%d" of the module registry. Bytes that no text fills are 0.
struct FeatureSetRecord
{
    static constexpr u32 kEnabled = 0x100;
    static constexpr u32 kHasCollection = 0x200;

    u32 nSize;
    char strFeatureSetFile[32]; // a pattern whose %s the host fills with its suffix
    char strFeatureSetClass[32];
    char strCollectionFile[32];
    char strCollectionClass[32];
    u32 nModuleId;
    u32 nFlags;
    u32 reserved;
    u64 nFileVersion;
    u16 wPrivateDataId;
    u8 reserved2[6];
};
static_assert(sizeof(FeatureSetRecord) == 160);

enum class ModuleCommand : u32
{
    Install = 601,
    Remove = 602,
    Status = 604, // takes a ModuleStatusRecord* as its one further argument
};

enum class ModuleResult : u32
{
    Done = 0,
    InstallRefused = 1,
    EntryRefused = 5,
    UnknownCommand = 10,
    NotRegistered = 11,
    BadArgument = 65535,
};

enum class ModuleStatus : u32
{
    Enabled = 901,
    Disabled = 902,
    NotRegistered = 903,
};

// The answer to ModuleCommand::Status. Every field comes out, and the module reads none of them; it leaves
// the bytes between the fields alone.
struct ModuleStatusRecord
{
    wchar_t szPath[260]; // the module's file
    u8 bFilled;          // 1
    u64 nFileVersion;    // GetModuleVersion of that file
    ModuleStatus status;
    u64 nRegisteredVersion; // the entry's nFileVersion; 0 without an entry
};
static_assert(sizeof(ModuleStatusRecord) == 552);

} // namespace qv
