// The printer's own values that a profile carries: taking copies of them, and writing those back.
#pragma once

#include "controlset/connection.h"
#include "store/value_store.h"

namespace qv
{

// The copies for a new profile, under the names that they have in it. What cannot be read is left out.
std::vector<ProfileValue> SaveProfilePrinterRegData(const Host& host, const Connection& connection,
                                                    bool sharedStore, UINT codePage);

// Reads the copies that are meant to go back, of those that the profile's directory lists; read them under
// the store's lock, with the directory. One that cannot be read is left out.
std::vector<ProfileValue> ReadPrinterDataCopies(const Host& host, const HVPROFQVP& store, u32 number,
                                                std::span<const ProfileValueHeader> directory,
                                                const Connection& connection);
// Writes those copies back, as far as the user may. A failure is only logged.
void WriteBackPrinterData(const Host& host, std::vector<ProfileValue> copies, const Connection& connection);

} // namespace qv
