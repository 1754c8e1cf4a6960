// The private part of a device mode: a chain of blocks, each a header and its data. Needs no Windows header.
#pragma once

#include "host/public_fields.h"

namespace qv
{

// The first block starts dmSize bytes into the device mode, and each further one where the last one ends.
struct PrivateDataBlock
{
    static constexpr u32 kTag = 0x48765064; // 'HvPd'

    u32 dwTag;
    u16 wModuleId;
    u16 wReserved; // 0
    u16 wLayoutVersion;
    u16 wUnused;
    u32 dwSize; // the header included
};
static_assert(sizeof(PrivateDataBlock) == 16);

inline constexpr u16 PRIVATE_DATA_ID_MAIN = 1; // settings.h
inline constexpr u16 PRIVATE_DATA_ID_PROLOGEPILOG = 10000;
inline constexpr u16 PRIVATE_DATA_ID_WATERMARK = 20000;
inline constexpr u16 PRIVATE_DATA_ID_OVERLAY = 30000;
inline constexpr u16 PRIVATE_DATA_ID_PROFIL = 40000; // this module's: a bare header, layout 256, never added
inline constexpr u16 PRIVATE_DATA_ID_POSTER = 50000;
inline constexpr u16 PRIVATE_DATA_ID_SECURITYWMARK = 60000;
inline constexpr u16 PRIVATE_DATA_ID_SECURITYPKG = 60003;
inline constexpr u16 PRIVATE_DATA_ID_RESIZABLE = 60004; // the host takes it from a file in any size

// The name by which the debug log calls a block, or null.
constexpr const char* BlockName(u16 moduleId)
{
    switch (moduleId)
    {
    case PRIVATE_DATA_ID_PROLOGEPILOG:
        return "PRIVATE_DATA_ID_PROLOGEPILOG";
    case PRIVATE_DATA_ID_WATERMARK:
        return "PRIVATE_DATA_ID_WATERMARK";
    case PRIVATE_DATA_ID_OVERLAY:
        return "PRIVATE_DATA_ID_OVERLAY";
    case PRIVATE_DATA_ID_PROFIL:
        return "PRIVATE_DATA_ID_PROFIL";
    case PRIVATE_DATA_ID_POSTER:
        return "PRIVATE_DATA_ID_POSTER";
    case PRIVATE_DATA_ID_SECURITYWMARK:
        return "PRIVATE_DATA_ID_SECURITYWMARK";
    case PRIVATE_DATA_ID_SECURITYPKG:
        return "PRIVATE_DATA_ID_SECURITYPKG";
    default:
        return nullptr;
    }
}

// The header as fields of a block's view. All offsets into a block count from its header's first byte.
namespace block
{
inline constexpr Field<u32> dwTag{offsetof(PrivateDataBlock, dwTag)};
inline constexpr Field<u16> wModuleId{offsetof(PrivateDataBlock, wModuleId)};
inline constexpr Field<u16> wLayoutVersion{offsetof(PrivateDataBlock, wLayoutVersion)};
inline constexpr Field<u32> dwSize{offsetof(PrivateDataBlock, dwSize)};
} // namespace block

namespace prolog_block
{
inline constexpr Field<u32> bEnabled{16};
} // namespace prolog_block

// The watermark, the security watermark and the security package begin alike.
namespace mark_block
{
inline constexpr Field<u32> bEnabled{20};
inline constexpr Text<wchar_t, 40> szName{24};
// Only in the watermark block: the position of a predefined watermark. From 4 on, the name counts.
inline constexpr Field<u32> nPosition{152};
} // namespace mark_block

namespace poster_block
{
// The pages across and down; both are 1 when no poster is printed.
inline constexpr Field<u16> wColumns{28};
inline constexpr Field<u16> wRows{30};
} // namespace poster_block

// The blocks of a device mode, as views of the kind given. This is the only walk of the chain. It ends at a
// block without the tag, at one smaller than a header, and at one that reaches past the private part.
template <std::derived_from<ConstView> AnyView>
std::vector<AnyView> PrivateBlocks(AnyView devMode)
{
    std::vector<AnyView> blocks;
    AnyView rest = devMode.From(devMode.Get(dm::dmSize)).First(devMode.Get(dm::dmDriverExtra));
    while (rest.Get(block::dwTag) == PrivateDataBlock::kTag)
    {
        const u32 size = rest.Get(block::dwSize);
        if (size < sizeof(PrivateDataBlock) || size > rest.Size())
            break;
        blocks.push_back(rest.First(size));
        rest = rest.From(size);
    }
    return blocks;
}

// The first block of that module, or the empty view.
template <std::derived_from<ConstView> AnyView>
AnyView FindPrivateBlock(AnyView devMode, u16 moduleId)
{
    for (const AnyView& candidate : PrivateBlocks(devMode))
        if (candidate.Get(block::wModuleId) == moduleId)
            return candidate;
    return {};
}

// The blocks that follow the main block; none without a main block.
template <std::derived_from<ConstView> AnyView>
std::vector<AnyView> BlocksBehindMain(AnyView devMode)
{
    std::vector<AnyView> blocks = PrivateBlocks(devMode);
    const auto main = std::find_if(blocks.begin(), blocks.end(), [](ConstView candidate) {
        return candidate.Get(block::wModuleId) == PRIVATE_DATA_ID_MAIN;
    });
    blocks.erase(blocks.begin(), main == blocks.end() ? main : main + 1);
    return blocks;
}

// Whether stored bytes can be used as a device mode: they hold all that they claim, and a main block.
inline bool IsSoundDevMode(ConstView stored)
{
    return dm::ClaimedSize(stored) <= stored.Size() && stored.Get(dm::dmSize) >= dm::kPublicSize &&
           FindPrivateBlock(stored, PRIVATE_DATA_ID_MAIN);
}

} // namespace qv
