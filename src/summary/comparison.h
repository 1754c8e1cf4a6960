// A device mode beside the factory default, as the entries of the catalogue of differences see the two.
#pragma once

#include "summary/listing.h"

namespace qv::summary
{

struct Comparison
{
    // Of the main blocks.
    u32 Get(Scalar field) const { return listed.main.Get(field); }
    bool Differs(Scalar field) const { return Get(field) != factory.main.Get(field); }
    // Of the public parts.
    bool PublicDiffers(Scalar field) const { return listed.devMode.Get(field) != factory.devMode.Get(field); }

    const Host& host;
    Listing& listing;
    Settings listed;
    Settings factory;
    std::optional<u32> colorDataOwner;
    ConstView modelInfo = host.Model();
    ConstView capabilities = host.Capabilities();
    ConstView device = host.Device();

    // What an entry finds out for those behind it.
    bool printsInColor = false;
    bool binIsUnlisted = false; // the model lacks the bin, and with it the finishing
};

} // namespace qv::summary
