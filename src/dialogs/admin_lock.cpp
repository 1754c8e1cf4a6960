// The administrator's lock and password.
#include "dialogs/admin_lock.h"

#include "host/model_info.h"
#include "host/settings.h"
#include "host/value_names.h"
#include "store/place.h"
#include "support/stream_cipher.h"
#include "support/system.h"

namespace qv
{
namespace
{

constexpr std::size_t kPasswordBlockSize = 32;

constexpr Flag<u32> kLiftedFlags[] = {
    model::bOfferUnlock, model::bLockSheet,         model::bLockTonerLite,
    model::bLockDuplex,  model::bLockPagesPerSheet, model::bLockStoredJobs,
    model::bLocked,      model::bRestricted,        model::bLockWatermark,
};

} // namespace

bool IsLocked(const Host& host)
{
    return host.Model().Get(model::bLocked);
}

bool AreBindingsLocked(const Host& host)
{
    return IsLocked(host) && host.Model().Get(model::bLockBindings);
}

std::string ReadStoredPassword(const Host& host)
{
    const Bytes block = HostValues(host, Place::Printer).Read(value::kAdminPassword).value_or(Bytes());
    const auto size = static_cast<i32>(block.size());
    if (!CStreamCipher::IsNonZero(block.data(), size))
        return {};
    std::string password(block.size(), '\0');
    password.resize(std::max(CStreamCipher().DecipherString(password.data(), block.data(), size), 0));
    return password;
}

bool IsAdminPassword(const Host& host, std::string_view entry)
{
    return entry == ReadStoredPassword(host) && entry == host.Model().Get(model::strHeldPassword);
}

void ClearAdminPassword(const Host& host)
{
    if (HostValues(host, Place::Printer).Write(value::kAdminPassword, Bytes(kPasswordBlockSize), REG_SZ))
        host.Model().Set(model::strHeldPassword, "");
}

void LiftLock(const Host& host)
{
    const View modelInfo = host.Model();
    for (const Flag<u32> flag : kLiftedFlags)
        modelInfo.Set(flag, false);

    // These two concern one application's job, and must not get into the printer's own defaults.
    if (!IsExplorerProcess())
    {
        host.Settings().Set(settings::bUnlocked, 1);
        modelInfo.Set(model::bRestrictColor, false);
    }
}

} // namespace qv
