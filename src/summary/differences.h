// The summary's rows for the settings in which a device mode differs from the factory default.
#pragma once

#include "summary/listing.h"

namespace qv::summary
{

// `colorDataOwner` is the profile whose color data count; without one, the printer's own do.
void AddDifferences(const Host& host, Listing& listing, Settings listed, Settings factory,
                    std::optional<u32> colorDataOwner);

} // namespace qv::summary
