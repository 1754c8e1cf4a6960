// The page object applies a profile: its device mode to the host, and its values to the printer.
#include "controlset/control_set.h"

#include "controlset/printer_data.h"
#include "devmode/kept_settings.h"
#include "devmode/restore.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "host/text_ids.h"
#include "support/debug_log.h"
#include "support/stream_cipher.h"

namespace qv
{
namespace
{

// Reads a stored profile under the store's lock, and only after letting go of it hands the device
// mode to the host and the copied values to the printer. ReadStoredProfile is the first step of
// every way to apply: ApplyProfileDevMode and RestoreProfilePrinterRegData each want one half,
// ApplyProfile both. StoreLoginValues stands apart and writes the login or account from the model
// information to the value store.
constexpr i32 kLoginPasswordBlockSize = 65;

// The device must support logins and the model must have them switched on. A login that is
// prompted for or taken from a list is not stored.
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
    // A length of 0 leaves both the id and the password unwritten.
    const std::size_t idLength = capabilities.Get(caps::wLoginIdLength);
    if (idLength == 0)
        return;
    const std::string text = modelInfo.Get(model::strLoginId);
    // One byte more than the id may use: with a length of 8 the value has 9 bytes, and First keeps
    // the last one zero as the terminator.
    Bytes id(idLength + 1);
    View(id).First(idLength).Fill({text.data(), text.size()});

    const std::string password = modelInfo.Get(
        capabilities.Get(caps::wLongPasswords) ? model::strLongLoginPassword : model::strLoginPassword);
    // The stored value has all 65 bytes, however short the password is.
    Bytes enciphered(kLoginPasswordBlockSize);
    CStreamCipher().EncipherString(enciphered.data(), password.c_str(), kLoginPasswordBlockSize);

    values.Write(value::kLoginId, id);
    values.Write(value::kLoginPassword, enciphered);
}

} // namespace

Status ApiControlSetProfil::ReadStoredProfile(const std::string& name, bool withDevMode, bool withCopies,
                                              StoredProfile& profile) const
{
    // Held until the return, so that the header, directory, device mode and copies all belong to
    // the same state of the store.
    const StoreLock lock(m_host, List().StorePlace(), StoreLock::Wait::ForChange, StoreLock::Use::Look);
    if (!lock.Held())
        return lock.Held();
    ProfileHeader header;
    if (const Status status = LookUpStored(name, header); !status)
        return status;
    profile.number = header.nProfRegNum;

    std::optional<std::vector<ProfileValueHeader>> directory = Store().EnumProfileRegValue(profile.number);
    // The factory default's device mode outlives its directory; any other profile without one has lost its
    // values. Of a damaged directory nothing can be believed, not even that the profile has no device mode.
    if (!directory || (directory->empty() && profile.number != kFactoryDefaultNumber) ||
        !std::ranges::all_of(*directory, IsSoundEntry))
        return Status(outcome::kValuesMissing);
    profile.directory = std::move(*directory);
    // A profile without a device mode is no failure: devMode stays empty, and ApplyStoredDevMode
    // then answers Nothing.
    if (withDevMode)
        if (const ProfileValueHeader* entry = FindEntry(profile.directory, value::kDevMode))
        {
            std::optional<ProfileValue> stored = Store().ReadOneValue(profile.number, *entry);
            // A device mode that is cut short, or lacks the driver's own settings, cannot be used either.
            if (!stored || !IsSoundDevMode(stored->data))
                return Status(outcome::kValuesMissing);
            profile.devMode = std::move(stored->data);
        }
    if (withCopies)
        profile.copies =
            ReadPrinterDataCopies(m_host, Store(), profile.number, profile.directory, m_connection);
    return {};
}

ApiControlSetProfil::Applied ApiControlSetProfil::ApplyProfileDevMode(const std::string& name, u8 unlocked)
{
    StoredProfile profile;
    const Status status = ReadStoredProfile(name, true, false, profile);
    // Only a profile that no longer exists counts as Gone. A lock that was not obtained or damaged
    // values give NotRead.
    if (!status)
        return status.Error() == outcome::kProfileGone ? Applied::Gone : Applied::NotRead;
    return ApplyStoredDevMode(profile, unlocked);
}

// Outside the lock: the host's refresh may take long.
ApiControlSetProfil::Applied ApiControlSetProfil::ApplyStoredDevMode(StoredProfile& profile, u8 unlocked)
{
    if (profile.devMode.empty())
        return Applied::Nothing;

    Bytes& devMode = profile.devMode;
    // ReadStoredProfile has already refused a device mode without the driver's settings, so the
    // main block is there to be found.
    const View main = FindPrivateBlock(View(devMode), PRIVATE_DATA_ID_MAIN);
    main.Set(settings::bUnlocked, unlocked);
    DebugLog("MediaType = %d\n", View(devMode).Get(dm::dmMediaType));
    DebugLog("MediaTypeIdx = %d\n", main.Get(settings::MediaTypeIdx));

    // A copy and not a view, since SetDevMode may move the host's memory. The sheet's state is put
    // back from it last, because the new device mode brings its own settings.
    const Bytes formerSettings = m_host.Settings().ToBytes();
    RestoreDevMode(m_host, Store(), devMode, profile.number, RestoreFor::Apply);
    if (m_mode.narrow)
        View(devMode).Set(dm::dmDeviceName, m_mode.ToWide(m_connection.printer.narrow));
    m_host.Driver().SetDevMode(AsDevMode(devMode));
    m_host.Sheet().UpdateSheet();
    m_host.Settings().Take(settings::sheetState, formerSettings);
    return Applied::Yes;
}

// A profile that cannot be read changes nothing and is not reported.
void ApiControlSetProfil::RestoreProfilePrinterRegData(const std::string& name)
{
    StoredProfile profile;
    if (ReadStoredProfile(name, false, true, profile))
        WriteBackPrinterData(m_host, std::move(profile.copies), m_connection);
}

// A profile without a device mode gives Nothing, but its values are still written and its name is
// still recorded.
ApiControlSetProfil::Applied ApiControlSetProfil::ApplyProfile(const std::string& name)
{
    // Made while the host still has its old settings, so it has to stay ahead of everything that
    // changes them.
    const KeptSettings kept(m_host);
    StoredProfile profile;
    // Nothing is changed, and nothing is recorded as applied, before the profile has been read whole.
    if (const Status status = ReadStoredProfile(name, true, true, profile); !status)
    {
        ReportFailure(PageWindow(), text::PageTitle, status, name);
        return status.Error() == outcome::kProfileGone ? Applied::Gone : Applied::NotRead;
    }

    // On the wide platform the name is already in place while the host refreshes its sheet. It is
    // recorded again further down, because the device mode brings a settings record with a name of
    // its own.
    if (!m_mode.narrow)
        SetAppliedProfile(name, m_mode.codePage);
    // Passes on the host's present bUnlocked, so the one stored in the profile has no effect.
    const Applied applied = ApplyStoredDevMode(profile, m_host.Settings().Get(settings::bUnlocked));

    kept.AfterDevMode();
    if (!kept.KeepSecurityPackage())
        WriteBackPrinterData(m_host, std::move(profile.copies), m_connection);
    SetAppliedProfile(name, m_mode.codePage);
    ResetColorDataIfAbsent(profile);
    kept.WriteBack();
    return applied;
}

void ApiControlSetProfil::StoreLoginValues() const
{
    const ConstView capabilities = m_host.Capabilities();
    const ConstView modelInfo = m_host.Model();
    // Either answer is enough for the per-user place. Login is then tried before the job account,
    // so where both are in use only the login is stored.
    const bool perUser = m_host.IsClientConnection() || m_host.Driver().IsClientLoginStore();
    const HostValues values(m_host, perUser ? Place::PerUser : Place::Printer);
    if (UsesLogin(capabilities, modelInfo))
        StoreLogin(values, capabilities, modelInfo);
    else if (UsesJobAccount(capabilities, modelInfo))
        values.Write(value::kJobAccount, modelInfo.Sub(model::accountCode).Span());
}

// Otherwise the custom colors of the last profile would stay in use under this one.
void ApiControlSetProfil::ResetColorDataIfAbsent(const StoredProfile& profile) const
{
    if (FindEntry(profile.directory, value::kColorData))
        return;

    const HostValues values(m_host, m_host.IsClientConnection() ? Place::PerUser : Place::Printer);
    // Where no color data is stored, none is created. Otherwise only the two keys become 0, and
    // the rest goes back as it was read.
    Bytes colorData = values.Read(value::kColorData, color_data::kSize).value_or(Bytes());
    if (colorData.empty())
        return;
    View(colorData).Set(color_data::nJobKey, 0);
    View(colorData).Set(color_data::nPrinterKey, 0);
    values.Write(value::kColorData, colorData);
}

void ApiControlSetProfil::SetAppliedProfile(std::string_view name, UINT codePage) const
{
    // The field holds kMaxLength bytes at most. The code page goes along because a cut by bytes
    // alone could split a double-byte character.
    m_host.Settings().Set(settings::strAppliedProfile,
                          CutText(name, settings::strAppliedProfile.kMaxLength, codePage));
}

} // namespace qv
