// The page object changes the list of profiles: save, edit, delete and reorder.
//
// The list is saved when a new profile's values are all there, and before an old one's go. So no stored
// header ever names half a profile.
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
    std::optional<ProfileHeader> header = AddProfileWithDialog(owner);
    return header && AddNewProfile(owner, *header);
}

std::optional<std::string> ApiControlSetProfil::EditProfileHeader(HWND owner, const std::string& name)
{
    const ProfileHeader* found = List().Find(name.c_str());
    if (!found || !ReportFailure(owner, text::EditProfileTitle, CheckListWritable()))
        return std::nullopt;
    const ProfileHeader former = *found;
    ProfileHeader edited = former;
    if (!CAddProfileDlg().DoModal(owner, m_host, edited, m_mode.codePage, List(), &former))
        return std::nullopt;
    MarkProfilesChanged();

    const std::string newName = edited.strProfileName;
    std::optional<u32> replaced = newName == name ? std::nullopt : NumberOf(newName);
    const UINT reading = ReadingFlags(!m_mode.narrow && IsArabicOrHebrew(PageLanguage()));
    if (replaced && ShowMessage(owner, ReplaceQuestion(newName), text::EditProfileTitle,
                                MB_YESNO | MB_ICONEXCLAMATION | reading) != IDYES)
    {
        edited = former;
        replaced.reset();
    }

    if (replaced)
        List().Remove(newName.c_str());
    // Found anew: the dialogs have run message loops of their own.
    if (ProfileHeader* header = List().Find(name.c_str()))
        *header = edited;
    if (!ReportFailure(owner, text::EditProfileTitle, SaveList()))
        return std::nullopt;
    if (!replaced)
        return "";
    DeleteProfilePrinterRegData(newName, replaced);
    RebindAppProfiles(m_host, *replaced, std::nullopt);
    return newName;
}

bool ApiControlSetProfil::DeleteProfiles(const std::vector<std::string>& names)
{
    if (names.empty())
        return true;
    if (!ReportFailure(PageWindow(), text::ControlSetName, CheckListWritable()))
        return false;
    std::vector<std::optional<u32>> numbers;
    for (const std::string& name : names)
    {
        numbers.push_back(NumberOf(name));
        List().Remove(name.c_str());
    }
    if (!ReportFailure(PageWindow(), text::ControlSetName, SaveList()))
        return false;
    MarkProfilesChanged();
    for (std::size_t i = 0; i < names.size(); ++i)
        DeleteProfilePrinterRegData(names[i], numbers[i]);

    if (std::ranges::find(names, m_host.Settings().Get(settings::strAppliedProfile)) != names.end())
    {
        SetAppliedProfile(NoProfileName(PageLanguage(), m_mode.codePage), m_mode.codePage);
        m_host.Sheet().UpdateSheet();
    }
    return true;
}

bool ApiControlSetProfil::MoveProfiles(const std::vector<std::string>& names, std::string after)
{
    if (!ReportFailure(PageWindow(), text::PageTitle, CheckListWritable()))
        return false;
    for (const std::string& name : names)
    {
        List().Move(name.c_str(), after.c_str());
        after = name;
    }
    MarkProfilesChanged();
    return ReportFailure(PageWindow(), text::PageTitle, SaveList());
}

// The header of the profile to add, once the user has agreed to replace any other of its name.
std::optional<ProfileHeader> ApiControlSetProfil::AddProfileWithDialog(HWND owner)
{
    CAddProfileDlg dialog;
    ProfileHeader header{};
    while (dialog.DoModal(owner, m_host, header, m_mode.codePage, List(), nullptr))
    {
        MarkProfilesChanged();
        const std::string reserved = FactoryDefaultName();
        DebugLog("[%s], [%s]\n", reserved.c_str(), header.strProfileName);
        if (reserved == header.strProfileName)
            return std::nullopt;
        if (!List().Find(header.strProfileName))
            return header;

        // A wide box on the narrow platform too. Cancel leads back to the dialog, with the user's entries.
        const int answer = MessageBoxW(owner, AsShown(ReplaceQuestion(header.strProfileName)).c_str(),
                                       AsShown(m_host.Text(text::AddProfileTitle)).c_str(),
                                       MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 |
                                           ReadingFlags(IsArabicOrHebrew(PageLanguage())));
        if (answer != IDCANCEL)
            return answer == IDYES ? std::optional(header) : std::nullopt;
    }
    return std::nullopt;
}

bool ApiControlSetProfil::AddNewProfile(HWND owner, ProfileHeader& header)
{
    std::vector<ProfileValue> values =
        SaveProfilePrinterRegData(m_host, m_connection, m_bSharedStore, m_mode.codePage);
    values.insert(values.begin(), {value::kDevMode, m_host.DevMode().ToBytes()});
    ConvertDevMode(m_host, values.front().data);

    const std::optional<u32> replaced = NumberOf(header.strProfileName);
    if (!ReportFailure(owner, text::AddProfileTitle, StoreProfile(header, values)))
        return false;
    if (replaced)
    {
        // The new profile may have the old one's number, but it does not inherit its bindings.
        RebindAppProfiles(m_host, *replaced, std::nullopt);
        SyncAppProfiles(m_host);
    }
    if (PageWindow())
        m_pPage->ShowNewProfile(header.strProfileName);
    return true;
}

std::wstring ApiControlSetProfil::ReplaceQuestion(std::string_view name) const
{
    return Format(m_host.Text(text::ReplaceProfileQuestion).c_str(), m_mode.ToWide(name).c_str());
}

std::optional<u32> ApiControlSetProfil::NumberOf(const std::string& name) const
{
    const ProfileHeader* header = List().Find(name.c_str());
    return header ? std::optional(header->nProfRegNum) : std::nullopt;
}

Status ApiControlSetProfil::CheckListWritable() const
{
    if (List().IsReadOnly())
        return Status(ERROR_ACCESS_DENIED);
    return List().IsLoaded() ? Status() : Status(ERROR_READ_FAULT);
}

Status ApiControlSetProfil::SaveList()
{
    const Status status = Status::OfWrite(List().Save());
    if (!status)
        List().Load();
    return status;
}

Status ApiControlSetProfil::StoreProfile(ProfileHeader& header, std::span<const ProfileValue> values)
{
    if (const Status status = CheckListWritable(); !status)
        return status;
    const std::string name(TextOf(header.strProfileName));
    const std::optional<u32> replaced = NumberOf(name);
    List().Remove(name.c_str());
    header.nProfRegNum = List().GetAvailableRegNum();

    Status status(ERROR_NOT_ENOUGH_MEMORY);
    if (List().Add(&header, m_host.IsClientConnection()))
        status = Store().ReplaceProfileValues(header.nProfRegNum, values,
                                              [&] { return Status::OfWrite(List().Save()); });
    if (!status)
        List().Load();
    else if (replaced)
        DeleteProfilePrinterRegData(name, replaced, header.nProfRegNum);
    return status;
}

// `number` is the one that the profile had, before its header was taken out of the list. A replacement
// that got the same number has already written its values over the old ones, which are then gone.
void ApiControlSetProfil::DeleteProfilePrinterRegData(const std::string& name, std::optional<u32> number,
                                                      std::optional<u32> successor) const
{
    DebugLog("DeleteProfilePrinterRegData - %s\n", name.c_str());
    if (!number)
        DebugLog("Error - Could not find the node.\n");
    else if (number != successor)
        Store().DeleteProfileValues(*number);
}

} // namespace qv
