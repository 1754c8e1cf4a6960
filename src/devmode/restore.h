// Between a device mode as one printer model uses it and the form in which a profile stores it.
#pragma once

#include "bridge/host.h"
#include "store/value_store.h"

namespace qv
{

// FindPrivateBlock, with a line in the debug log.
View GetPlugInAddr(View devMode, u16 moduleId);

// Replaces the positions in this model's print-size and bin lists by ids that any model understands.
void ConvertDevMode(const Host& host, View devMode);

enum class RestoreFor
{
    Apply,
    Summary, // leaves covers, output bin and watermark as they are stored
};

// Fits a stored device mode, for which IsSoundDevMode holds, to the host's model. Afterwards it has the size
// and the blocks of the current device mode. `store` takes the factory default back when that gained a block.
void RestoreDevMode(const Host& host, const HVPROFQVP& store, Bytes& devMode, u32 profileNumber,
                    RestoreFor purpose);

// Makes `main` monochrome when the model restricts color and the settings `permitting` do not permit it.
void RestoreDeviceOptions(const Host& host, View main, ConstView permitting);

} // namespace qv
