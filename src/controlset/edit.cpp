// The page object changes the list of profiles: save, edit, delete and reorder.
//
// Each change is a ProfileChange: it works on the list as stored at that moment, under the store's lock, and
// the list is saved when a new profile's values are all there, and before an old one's go. So no stored
// header ever names half a profile. Dialogs and questions come before a change, never during one; where the
// stored list turns out to differ from what the user was asked about, the question is asked again.
#include "controlset/control_set.h"

#include "controlset/printer_data.h"
#include "devmode/restore.h"
#include "devmode/restricted.h"
#include "dialogs/add_profile_dlg.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "host/text_ids.h"
#include "store/app_profiles.h"
#include "store/profile_change.h"
#include "support/debug_log.h"
#include "support/guarded.h"
#include "support/window.h"

namespace qv
{
namespace
{

// Sets, for its life, the marks in the current settings that a stored profile has to carry.
class ProfileMarks : Pinned
{
public:
    explicit ProfileMarks(const Host& host) : m_host(host), m_former(host.Settings().ToBytes())
    {
        for (const auto mark : kMarks)
            m_host.Settings().Set(mark, true);
    }

    ~ProfileMarks()
    {
        Guarded([&] {
            for (const auto mark : kMarks)
                m_host.Settings().Take(mark, m_former);
        });
    }

private:
    static constexpr Flag<u16> kMarks[] = {settings::bSavedAsProfile, settings::bSavedWithValues};

    const Host& m_host;
    Bytes m_former;
};

// Takes out of the current settings what their color mode rules out.
void SettleColorOptions(const Host& host)
{
    const View current = host.Settings();
    RestoreDeviceOptions(host, current, current);
    if (host.Capabilities().Get(caps::bColorDevice) &&
        current.Get(settings::nColorMode) != settings::kMonochrome)
        current.Set(settings::bTextAsBlack, false);
}

} // namespace

void ApiControlSetProfil::ReloadList() const
{
    List().Load();
    List().AddFactoryDefaultIfEmpty();
}

bool ApiControlSetProfil::SaveAsProfile(HWND owner)
{
    if (m_host.Model().Get(model::bRestricted))
        ForceRestrictedSettings(m_host);
    const std::size_t count = List().Profiles().size();
    DebugLog("m_dwProfilCount = %d\n", static_cast<int>(count));
    if (count >= kMaxProfiles || !ReportFailure(owner, text::AddProfileTitle, CheckListWritable()))
        return false;

    SettleColorOptions(m_host);
    const ProfileMarks marks(m_host);
    for (std::optional<NewProfile> profile = AddProfileWithDialog(owner, {}); profile;)
    {
        const Status status = AddNewProfile(*profile);
        if (status.Error() != kNameTaken)
            return ReportStoreFailure(owner, text::AddProfileTitle, status);
        // Another program has saved a profile of this name since the user was asked.
        if (PageWindow())
            m_pPage->ShowNewProfile(profile->header.strProfileName);
        profile = ConfirmReplace(owner, *profile);
    }
    return false;
}

std::optional<std::string> ApiControlSetProfil::EditProfileHeader(HWND owner, const std::string& name,
                                                                  std::string* nowNamed)
{
    std::string ignored;
    std::string& stored = nowNamed ? *nowNamed : ignored;
    stored.clear();
    // The dialog shows the profile that is stored under that name now.
    ProfileHeader former;
    if (const Status status = LookUpStored(name, former); !status)
    {
        // A host may ask for any name; a page's row had its profile.
        if (nowNamed || status.Error() != outcome::kProfileGone)
            ReportFailure(owner, text::EditProfileTitle, status, name);
        if (status.Error() != outcome::kProfileGone)
            stored = name;
        return std::nullopt;
    }
    stored = name;
    if (!ReportFailure(owner, text::EditProfileTitle, CheckListWritable()))
        return std::nullopt;
    ProfileHeader edited = former;
    if (!CAddProfileDlg().DoModal(owner, m_host, edited, m_mode.codePage, List(), &former))
        return std::nullopt;
    MarkProfilesChanged();

    const std::string newName = edited.strProfileName;
    std::optional<u32> askedAbout;
    for (Asking asking = Asking::First;; asking = Asking::Again)
    {
        // Asked about the profile that is stored under the new name at this moment, and again whenever the
        // change finds another one there.
        const std::optional<u32> taken = newName == name ? std::nullopt : StoredNumberOf(newName);
        if (taken && taken != askedAbout)
        {
            const UINT reading = ReadingFlags(!m_mode.narrow && IsArabicOrHebrew(PageLanguage()));
            // The profile keeps its header as it is stored, also where another program has changed it.
            if (ShowMessage(owner, ReplaceQuestion(newName, asking), text::EditProfileTitle,
                            MB_YESNO | MB_ICONEXCLAMATION | reading) != IDYES)
                return "";
        }
        askedAbout = taken;
        std::optional<u32> replaced;
        const Status status = ChangeProfileHeader(name, edited, askedAbout, replaced);
        if (status.Error() == kNameTaken)
            continue; // the stored profile of the new name is not the one that the user was asked about
        if (!ReportFailure(owner, text::EditProfileTitle, status, name))
        {
            if (!List().Find(name.c_str()))
                stored.clear();
            return std::nullopt;
        }
        stored = newName;
        return replaced ? newName : "";
    }
}

Status ApiControlSetProfil::ChangeProfileHeader(const std::string& name, const ProfileHeader& edited,
                                                std::optional<u32> askedAbout, std::optional<u32>& replaced)
{
    ProfileChange change(m_host, List(), Store());
    if (!change.Begun())
        return change.Begun();
    // A profile that has gone is not worth another question about the name that it would take.
    if (!List().Find(name.c_str()))
        return Status(outcome::kProfileGone); // another program has deleted it, or renamed it
    const std::string newName = edited.strProfileName;
    replaced = newName == name ? std::nullopt : NumberOf(newName);
    if (replaced != askedAbout)
        return Status(kNameTaken);

    if (replaced)
        List().Remove(newName.c_str());
    // Its number and its place in the list stay.
    ProfileHeader& header = *List().Find(name.c_str());
    const u32 number = header.nProfRegNum;
    header = edited;
    header.nProfRegNum = number;
    // The replaced profile's bindings go, and the renamed one's take its new name, before any value goes.
    if (const Status status = change.Commit(); !status)
        return status;
    if (replaced)
        DeleteProfilePrinterRegData(change, newName, replaced);
    return {};
}

bool ApiControlSetProfil::DeleteProfiles(const std::vector<std::string>& names)
{
    if (names.empty())
        return true;
    std::vector<std::string> gone;
    if (!ReportFailure(PageWindow(), text::ControlSetName, CheckListWritable()) ||
        !ReportFailure(PageWindow(), text::ControlSetName, RemoveProfiles(names, gone)))
        return false;
    // Told once the lock is free again; the user meant those, and no other profile is deleted in their place.
    for (const std::string& name : gone)
        ReportFailure(PageWindow(), text::ControlSetName, Status(outcome::kProfileGone), name);
    MarkProfilesChanged();
    if (std::ranges::find(names, m_host.Settings().Get(settings::strAppliedProfile)) != names.end())
    {
        SetAppliedProfile(NoProfileName(PageLanguage(), m_mode.codePage), m_mode.codePage);
        m_host.Sheet().UpdateSheet();
    }
    return true;
}

Status ApiControlSetProfil::RemoveProfiles(const std::vector<std::string>& names,
                                           std::vector<std::string>& gone)
{
    ProfileChange change(m_host, List(), Store());
    if (!change.Begun())
        return change.Begun();
    std::vector<std::optional<u32>> numbers;
    for (const std::string& name : names)
    {
        numbers.push_back(NumberOf(name));
        if (!numbers.back())
            gone.push_back(name); // another program has deleted it, or renamed it
        List().Remove(name.c_str());
    }
    // The deleted profiles' bindings go with the list, before their values.
    if (const Status status = change.Commit(); !status)
        return status;
    for (std::size_t i = 0; i < names.size(); ++i)
        DeleteProfilePrinterRegData(change, names[i], numbers[i]);
    return {};
}

bool ApiControlSetProfil::MoveProfiles(const std::vector<std::string>& names, std::string after)
{
    if (!ReportFailure(PageWindow(), text::PageTitle, CheckListWritable()))
        return false;
    MarkProfilesChanged();
    const auto move = [&] {
        ProfileChange change(m_host, List(), Store());
        if (!change.Begun())
            return change.Begun();
        for (const std::string& name : names)
        {
            List().Move(name.c_str(), after.c_str());
            after = name;
        }
        return change.Commit();
    };
    return ReportFailure(PageWindow(), text::PageTitle, move());
}

// The header of the profile to add, once the user has agreed to replace any other of its name. `entries` fill
// the dialog.
std::optional<ApiControlSetProfil::NewProfile> ApiControlSetProfil::AddProfileWithDialog(
    HWND owner, ProfileHeader entries)
{
    CAddProfileDlg dialog;
    while (dialog.DoModal(owner, m_host, entries, m_mode.codePage, List(), nullptr))
    {
        MarkProfilesChanged();
        const std::string reserved = FactoryDefaultName();
        DebugLog("[%s], [%s]\n", reserved.c_str(), entries.strProfileName);
        if (reserved == entries.strProfileName)
            return std::nullopt;
        // Asked about the profile of that name that is stored at this moment.
        const std::optional<u32> taken = StoredNumberOf(entries.strProfileName);
        if (!taken)
            return NewProfile{entries, std::nullopt};
        const int answer = AskToReplace(owner, entries.strProfileName, Asking::First);
        if (answer != IDCANCEL)
            return answer == IDYES ? std::optional(NewProfile{entries, taken}) : std::nullopt;
    }
    return std::nullopt;
}

// Asks again about the profile that is stored under that name now; a name that has become free is not asked
// about, as it would not have been at first.
std::optional<ApiControlSetProfil::NewProfile> ApiControlSetProfil::ConfirmReplace(HWND owner,
                                                                                   NewProfile profile)
{
    profile.replaces = StoredNumberOf(profile.header.strProfileName);
    if (!profile.replaces)
        return profile;
    switch (AskToReplace(owner, profile.header.strProfileName, Asking::Again))
    {
    case IDYES:
        return profile;
    case IDCANCEL:
        return AddProfileWithDialog(owner, profile.header);
    default:
        return std::nullopt;
    }
}

// A wide box on the narrow platform too. Cancel leads back to the dialog, with the user's entries.
int ApiControlSetProfil::AskToReplace(HWND owner, std::string_view name, Asking asking) const
{
    return MessageBoxW(owner, AsShown(ReplaceQuestion(name, asking)).c_str(),
                       AsShown(m_host.Text(text::AddProfileTitle)).c_str(),
                       MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 |
                           ReadingFlags(IsArabicOrHebrew(PageLanguage())));
}

Status ApiControlSetProfil::AddNewProfile(NewProfile& profile)
{
    std::vector<ProfileValue> values =
        SaveProfilePrinterRegData(m_host, m_connection, m_bSharedStore, m_mode.codePage);
    values.insert(values.begin(), {value::kDevMode, m_host.DevMode().ToBytes()});
    ConvertDevMode(m_host, values.front().data);

    // The new profile does not inherit the bindings of the one that it replaces.
    std::optional<u32> replaced;
    if (const Status status = StoreProfile(profile.header, values, profile.replaces, false, replaced);
        !status)
        return status;
    if (PageWindow())
        m_pPage->ShowNewProfile(profile.header.strProfileName);
    return {};
}

// The host's question, behind the module's own news where it is asked again: else it would read as if the
// user's first answer had not counted.
std::wstring ApiControlSetProfil::ReplaceQuestion(std::string_view name, Asking asking) const
{
    const std::wstring wideName = m_mode.ToWide(name);
    std::wstring question = Format(m_host.Text(text::ReplaceProfileQuestion).c_str(), wideName.c_str());
    if (asking == Asking::First)
        return question;
    return outcome::OutcomeText(kNameTaken, wideName) + L"\n\n" + question;
}

std::optional<u32> ApiControlSetProfil::NumberOf(const std::string& name) const
{
    const ProfileHeader* header = List().Find(name.c_str());
    return header ? std::optional(header->nProfRegNum) : std::nullopt;
}

Status ApiControlSetProfil::LookUpStored(const std::string& name, ProfileHeader& found,
                                         StoreLock::Wait wait) const
{
    // A host's callback in the middle of a change of this page's own list: the list is the change's until
    // it ends, and the user may look again then.
    if (List().IsHeld())
        return Status(outcome::kChangeOpen);
    const StoreLock lock(m_host, List().StorePlace(), wait, StoreLock::Use::Look);
    if (!lock.Held())
        return lock.Held();
    ReloadList();
    // Of a list that cannot be read whole, what can be believed is what the page shows.
    const ProfileHeader* header = List().Find(name.c_str());
    if (!header)
        return Status(List().IsLoaded() ? outcome::kProfileGone : ERROR_READ_FAULT);
    found = *header;
    return {};
}

std::optional<u32> ApiControlSetProfil::StoredNumberOf(const std::string& name) const
{
    ProfileHeader header;
    const Status status = LookUpStored(name, header, StoreLock::Wait::ForTidying);
    if (status.Error() == outcome::kProfileGone)
        return std::nullopt;
    return status ? std::optional(header.nProfRegNum) : NumberOf(name);
}

Status ApiControlSetProfil::CheckListWritable() const
{
    if (List().IsReadOnly())
        return Status(ERROR_ACCESS_DENIED);
    return List().IsLoaded() ? Status() : Status(ERROR_READ_FAULT);
}

bool ApiControlSetProfil::ReportStoreFailure(HWND owner, u16 titleId, Status status) const
{
    if (status.Error() != kListFull)
        return ReportFailure(owner, titleId, status);
    ShowMessage(owner, Format(m_host.Text(text::TooManyProfiles).c_str(), static_cast<int>(kMaxProfiles - 1)),
                titleId, MB_OK | MB_ICONEXCLAMATION | ReadingFlags(m_bRightToLeft));
    return false;
}

Status ApiControlSetProfil::StoreProfile(ProfileHeader& header, std::span<const ProfileValue> values,
                                         std::optional<u32> askedAbout, bool bindingsFollow,
                                         std::optional<u32>& replaced)
{
    ProfileChange change(m_host, List(), Store());
    if (!change.Begun())
        return change.Begun();
    const std::string name(TextOf(header.strProfileName));
    replaced = NumberOf(name);
    // A freed number may be given out again, and another program may have saved over the profile meanwhile:
    // only the very profile that the user agreed to replace is replaced.
    if (replaced != askedAbout)
        return Status(kNameTaken);
    if (!replaced && List().Profiles().size() >= kMaxProfiles)
        return Status(kListFull);

    if (const Status status = change.StoreValues(values, header.nProfRegNum, replaced, bindingsFollow);
        !status)
        return status;
    List().Remove(name.c_str());
    if (!List().Add(&header, m_host.IsClientConnection()))
        return Status(ERROR_NOT_ENOUGH_MEMORY);
    // The replaced profile's bindings follow or go with the list, before its values go.
    if (const Status status = change.Commit(); !status)
        return status;
    if (replaced)
        DeleteProfilePrinterRegData(change, name, replaced);
    return {};
}

// `number` is the one that the profile had, before its header was taken out of the list.
void ApiControlSetProfil::DeleteProfilePrinterRegData(ProfileChange& change, const std::string& name,
                                                      std::optional<u32> number) const
{
    DebugLog("DeleteProfilePrinterRegData - %s\n", name.c_str());
    if (number)
        change.DeleteValues(*number);
    else
        DebugLog("Error - Could not find the node.\n");
}

} // namespace qv
