// One line of the settings summary.
#pragma once

#include <string>

namespace qv
{

struct SummaryRow
{
    std::wstring name;
    std::wstring value;
};

} // namespace qv
