// Which of a file's values an imported profile keeps, and in what form. Needs no Windows header.
#pragma once

#include "devmode/rebuild.h"

namespace qv
{

// A custom paper that gets another place in the list takes the paper size in `scalars` along.
std::vector<ProfileValue> RebuildValues(const ImportTarget& target, const std::vector<ProfileValue>& values,
                                        std::vector<ProfileDwordEntry>& scalars);

} // namespace qv
