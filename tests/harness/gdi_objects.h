// Finding leaked GDI objects under Wine, whose GetGuiResources always gives 0.
#pragma once

#include "support/win32.h"

#include <bit>

namespace qv::test
{

// Tries every value that a handle can have.
inline int CountGdiObjects()
{
    int count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(std::bit_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

} // namespace qv::test
