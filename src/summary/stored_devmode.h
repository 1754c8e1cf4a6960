// Reading a profile's device mode for the summary.
#pragma once

#include "store/value_store.h"

namespace qv::summary
{

// The device mode as the profile stores it; no bytes when it has none. A sound one that is smaller than the
// factory default is enlarged, and stored back so. A damaged one is left as it is, and still looks damaged.
Bytes GetProfileDevModeFromRegW(const Host& host, HVPROFQVP& store, std::string_view profileName,
                                u32 profileNumber);

} // namespace qv::summary
