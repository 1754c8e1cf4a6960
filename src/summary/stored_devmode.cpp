// Reading a profile's device mode for the summary.
#include "summary/stored_devmode.h"

#include "host/value_names.h"
#include "store/store_lock.h"
#include "support/debug_log.h"

namespace qv::summary
{
namespace
{

// Pads `devMode` with zeros and gives it the sizes of `current`, unless those would cut its chain of blocks.
bool Enlarge(Bytes& devMode, std::size_t size, ConstView current)
{
    if (devMode.size() >= size || !IsSoundDevMode(devMode))
        return false;
    const ConstView stored(devMode);
    if (stored.Get(dm::dmSize) != current.Get(dm::dmSize) || dm::ClaimedSize(stored) > current.Size())
        return false;

    devMode.resize(std::max(size, current.Size()));
    View(devMode).Take(dm::dmDriverExtra, current);
    return true;
}

} // namespace

Bytes GetProfileDevModeFromRegW(const Host& host, HVPROFQVP& store, std::string_view profileName,
                                u32 profileNumber)
{
    DebugLog("GetProfileDevModeFromRegW - %s, %s\n", std::string(profileName).c_str(), value::kDevMode);
    std::optional<ProfileValue> stored = store.ReadOneValue(profileNumber, value::kDevMode, dm::kUsualSize);
    if (!stored || stored->data.empty())
        return {};

    // Where the user may not write, or another program holds the lock, the next look enlarges it again.
    // Another program may have deleted the profile since it was read, or given its number to a new one: the
    // enlarged bytes go only over the very bytes that they were made from, so that nothing comes back
    // without its profile, nor goes over another's.
    const Bytes read = stored->data;
    if (Enlarge(stored->data, store.GetDefaultDevModeSize(), host.DevMode()))
    {
        const StoreLock lock(host, store.Values().Where(), StoreLock::Wait::ForTidying);
        const std::optional<ProfileValue> now =
            lock.Held() ? store.ReadOneValue(profileNumber, value::kDevMode, static_cast<u32>(read.size()))
                        : std::nullopt;
        if (now && now->data == read &&
            (profileNumber == kFactoryDefaultNumber || store.HasDirectory(profileNumber)))
            std::ignore = store.WriteOneValue(profileNumber, {value::kDevMode, stored->data, REG_BINARY});
    }
    DebugLog("GetProfileDevModeFromRegW - END\n");
    return std::move(stored->data);
}

} // namespace qv::summary
