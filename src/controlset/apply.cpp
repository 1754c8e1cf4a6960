// The page object applies a profile: its device mode to the host, and its values to the printer.
#include "controlset/control_set.h"

#include "controlset/printer_data.h"
#include "devmode/kept_settings.h"
#include "devmode/restore.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "support/debug_log.h"
#include "support/stream_cipher.h"

namespace qv
{
namespace
{

constexpr i32 kLoginPasswordBlockSize = 65;

// Without data when the profile has no such value; nothing when it cannot be read.
std::optional<ProfileValue> ReadListedValue(const HVPROFQVP& store, u32 number, std::string_view name)
{
    const auto directory = store.EnumProfileRegValue(number);
    if (!directory)
        return std::nullopt;
    const ProfileValueHeader* entry = FindEntry(*directory, name);
    return entry ? store.ReadOneValue(number, *entry) : ProfileValue();
}

bool UsesLogin(ConstView capabilities, ConstView modelInfo)
{
    return capabilities.Get(caps::bUserLogin) && modelInfo.Get(model::bLogin) &&
           !modelInfo.Get(model::bPromptForLogin) && !modelInfo.Get(model::bLoginFromList);
}

bool UsesJobAccount(ConstView capabilities, ConstView modelInfo)
{
    return (capabilities.Get(caps::bJobAccounting) || capabilities.Get(caps::bAccountCodes)) &&
           modelInfo.Get(model::bJobAccounting) && !modelInfo.Get(model::bAccountFromList) &&
           !modelInfo.Get(model::bPromptForAccount);
}

void StoreLogin(const HostValues& values, ConstView capabilities, ConstView modelInfo)
{
    const std::size_t idLength = capabilities.Get(caps::wLoginIdLength);
    if (idLength == 0)
        return;
    const std::string text = modelInfo.Get(model::strLoginId);
    Bytes id(idLength + 1);
    View(id).First(idLength).Fill({text.data(), text.size()});

    const std::string password = modelInfo.Get(
        capabilities.Get(caps::wLongPasswords) ? model::strLongLoginPassword : model::strLoginPassword);
    Bytes enciphered(kLoginPasswordBlockSize);
    CStreamCipher().EncipherString(enciphered.data(), password.c_str(), kLoginPasswordBlockSize);

    values.Write(value::kLoginId, id);
    values.Write(value::kLoginPassword, enciphered);
}

} // namespace

ApiControlSetProfil::Applied ApiControlSetProfil::ApplyProfileDevMode(const std::string& name, u8 unlocked)
{
    const std::optional<u32> number = NumberOf(name);
    if (!number)
        return Applied::Nothing;
    std::optional<ProfileValue> stored = ReadListedValue(Store(), *number, value::kDevMode);
    if (stored && stored->data.empty())
        return Applied::Nothing;
    if (!stored || !IsSoundDevMode(stored->data))
        return Applied::Refused;

    Bytes& devMode = stored->data;
    const View main = FindPrivateBlock(View(devMode), PRIVATE_DATA_ID_MAIN);
    main.Set(settings::bUnlocked, unlocked);
    DebugLog("MediaType = %d\n", View(devMode).Get(dm::dmMediaType));
    DebugLog("MediaTypeIdx = %d\n", main.Get(settings::MediaTypeIdx));

    const Bytes formerSettings = m_host.Settings().ToBytes();
    RestoreDevMode(m_host, Store(), devMode, *number, RestoreFor::Apply);
    if (m_mode.narrow)
        View(devMode).Set(dm::dmDeviceName, m_mode.ToWide(m_connection.printer.narrow));
    m_host.Driver().SetDevMode(AsDevMode(devMode));
    m_host.Sheet().UpdateSheet();
    m_host.Settings().Take(settings::sheetState, formerSettings);
    return Applied::Yes;
}

void ApiControlSetProfil::RestoreProfilePrinterRegData(const std::string& name)
{
    if (const std::optional<u32> number = NumberOf(name))
        WriteBackPrinterData(m_host, Store(), *number, m_connection);
}

ApiControlSetProfil::Applied ApiControlSetProfil::ApplyProfile(const std::string& name)
{
    const KeptSettings kept(m_host);
    const Bytes formerSettings = m_host.Settings().ToBytes();
    if (!m_mode.narrow)
        SetAppliedProfile(name, m_mode.codePage);
    const Applied applied = ApplyProfileDevMode(name, m_host.Settings().Get(settings::bUnlocked));
    if (applied == Applied::Refused)
    {
        m_host.Settings().Fill(formerSettings);
        return applied;
    }

    kept.AfterDevMode();
    if (!kept.KeepSecurityPackage())
        RestoreProfilePrinterRegData(name);
    SetAppliedProfile(name, m_mode.codePage);
    ResetColorDataIfAbsent(name);
    kept.WriteBack();
    return applied;
}

void ApiControlSetProfil::StoreLoginValues() const
{
    const ConstView capabilities = m_host.Capabilities();
    const ConstView modelInfo = m_host.Model();
    const bool perUser = m_host.IsClientConnection() || m_host.Driver().IsClientLoginStore();
    const HostValues values(m_host, perUser ? Place::PerUser : Place::Printer);
    if (UsesLogin(capabilities, modelInfo))
        StoreLogin(values, capabilities, modelInfo);
    else if (UsesJobAccount(capabilities, modelInfo))
        values.Write(value::kJobAccount, modelInfo.Sub(model::accountCode).Span());
}

// Otherwise the custom colors of the last profile would stay in use under this one.
void ApiControlSetProfil::ResetColorDataIfAbsent(const std::string& name) const
{
    const std::optional<u32> number = NumberOf(name);
    const auto directory = number ? Store().EnumProfileRegValue(*number) : std::nullopt;
    if (!directory || FindEntry(*directory, value::kColorData))
        return;

    const HostValues values(m_host, m_host.IsClientConnection() ? Place::PerUser : Place::Printer);
    Bytes colorData = values.Read(value::kColorData, color_data::kSize).value_or(Bytes());
    if (colorData.empty())
        return;
    View(colorData).Set(color_data::nJobKey, 0);
    View(colorData).Set(color_data::nPrinterKey, 0);
    values.Write(value::kColorData, colorData);
}

void ApiControlSetProfil::SetAppliedProfile(std::string_view name, UINT codePage) const
{
    m_host.Settings().Set(settings::strAppliedProfile,
                          CutText(name, settings::strAppliedProfile.kMaxLength, codePage));
}

} // namespace qv
