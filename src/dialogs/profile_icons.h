// The pictures from which a profile's icon is chosen. Each is decoded once, when it is first needed.
#pragma once

#include "host/resource_ids.h"
#include "support/masked_bitmap.h"

#include <array>
#include <optional>

namespace qv
{

class ProfileIcons
{
public:
    explicit ProfileIcons(HMODULE resources) : m_resources(resources) {}

    // That of the first icon, which all the others share. Zero when it is missing or damaged.
    SIZE Size();
    // Stays this object's. Null for an icon that is missing or damaged, and for an index beyond the last.
    HBITMAP Bitmap(u32 index);
    // Leaves out the icon's background. Draws nothing where Bitmap gives null.
    void Draw(HDC dc, u32 index, POINT at);

private:
    struct Icon
    {
        SIZE size{};
        UniqueBitmap bitmap;
        std::optional<CMaskedBitmap> masked; // made when it is first drawn
    };

    Icon& Decoded(u32 index);

    HMODULE m_resources;
    std::array<std::optional<Icon>, res::ProfileIconCount> m_icons;
};

} // namespace qv
