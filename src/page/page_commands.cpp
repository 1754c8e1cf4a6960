// The profile page: its commands.
#include "page/profile_page.h"

#include "dialogs/app_profile_dlg.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"
#include "support/debug_log.h"
#include "support/file.h"
#include "support/guarded.h"

namespace qv
{
namespace
{

using namespace ctl::page;

constexpr INT_PTR kClosed = 1; // the page's result, by whichever button it was closed

// The host knows the notification that follows an Apply by this control id.
constexpr UINT_PTR kAppliedNotification = 1016;

// Whether anything was applied of the selected profile: false when none was selected, or it could not be
// read.
bool IsApplied(std::optional<ApiControlSetProfil::Applied> applied)
{
    using Applied = ApiControlSetProfil::Applied;
    return applied && *applied != Applied::Gone && *applied != Applied::NotRead;
}

} // namespace

// While a command runs, and shows dialogs of its own, the buttons are off, so that no hot key starts another.
// Apply shows none, and leaves its own button off until the selection changes.
void ProfilePage::OnPageCommand(int id, int code)
{
    if (!m_bBound)
    {
        if (id == Ok || id == Cancel)
            EndDialog(m_hDlg, kClosed);
        return;
    }
    if (IsOneOf(id, {Add, Delete, Edit, Import, Export, Apply, Ok}))
        MakeOkTheDefault();
    if (id == Apply)
    {
        OnApply();
        return;
    }

    const bool mayEdit = IsDlgItemEnabled(m_hDlg, Edit);
    const HWND focus = GetFocus();
    DisableProfileButtons();
    const ScopeExit restoreButtons([&] {
        Guarded([&] { UpdateProfileButtons(); });
        // A button that is disabled drops the focus, and the keyboard's user would lose their place.
        if (IsChild(m_hDlg, focus) && GetActiveWindow() == m_hDlg)
            SetFocus(IsWindowEnabled(focus) ? focus : m_rows.Window());
    });
    if (id == ProfileList && code == LBN_SELCHANGE)
        m_shownProfile.reset(); // the list's owner asks for the details afresh
    DeferringDetails([&] { RunCommand(id == ProfileList && code == LBN_DBLCLK && mayEdit ? Edit : id); });
}

void ProfilePage::RunCommand(int id)
{
    switch (id)
    {
    case Ok:
        OnOk();
        break;
    case Cancel:
        OnCancel();
        break;
    case Add:
        OnAdd();
        break;
    case Delete:
        OnDelete();
        break;
    case Edit:
        EditSelectedProfile();
        break;
    case Import:
        OnImport();
        break;
    case Export:
        OnExport();
        break;
    case SharedStore:
    case OwnStore:
        SwitchProfileStore(id == SharedStore);
        break;
    case RenewHotKeys:
        ReRegisterPageHotKeys();
        break;
    case Bindings:
        RunAppProfileDialog();
        break;
    default:
        break;
    }
}

// The profile that is applied is the one stored under the row's name at that moment. When there is none, the
// user has been told, and the rows follow the stored list with none selected, so that no other profile takes
// the row's place.
std::optional<ApiControlSetProfil::Applied> ProfilePage::ApplySelectedProfile()
{
    using Applied = ApiControlSetProfil::Applied;
    const std::optional<int> row = m_rows.CurrentRow();
    if (!row)
    {
        DebugLog("Not selected.\n");
        return std::nullopt;
    }
    DebugLog("IDC_BUTTON_PROFILE_APPLY\n");
    const std::string name = m_rows.NameOf(*row);
    const Applied applied = m_owner.ApplyProfile(name);
    if (applied == Applied::Gone)
    {
        RefillProfileRows();
        // With no row selected, the pane shows none of the deleted profile; within a command it is filled at
        // the command's end.
        if (!m_bDetailsDeferred)
            ShowProfileDetails();
        UpdateProfileButtons();
        return applied;
    }
    FollowListSelecting({name});
    if (applied != Applied::NotRead)
    {
        DisableDlgItem(m_hDlg, Apply);
        SetFocus(m_hDlg);
    }
    return applied;
}

void ProfilePage::OnApply()
{
    const std::optional<ApiControlSetProfil::Applied> applied = ApplySelectedProfile();
    m_owner.NotifySheet(kAppliedNotification);
    if (!IsApplied(applied))
        return;
    m_host.Sheet().NotifyPageChanged(m_host.Sheet().GetPageId(), 0);
    m_owner.StoreLoginValues();
}

// A profile that could not be applied keeps the page open, for another choice.
void ProfilePage::OnOk()
{
    const std::optional<ApiControlSetProfil::Applied> applied = ApplySelectedProfile();
    if (!applied)
    {
        OnCancel();
        return;
    }
    if (!IsApplied(applied))
        return;
    m_owner.StoreLoginValues();
    EndDialog(m_hDlg, kClosed);
}

void ProfilePage::OnCancel() const
{
    if (m_owner.ProfilesChanged())
        m_owner.NotifyProfilesChanged();
    EndDialog(m_hDlg, kClosed);
}

void ProfilePage::OnAdd()
{
    m_owner.ReloadList();
    m_owner.SaveAsProfile(m_hDlg);
    FollowList();
}

void ProfilePage::OnDelete()
{
    if (!Confirm(text::DeleteProfilesQuestion, text::ControlSetName, MB_DEFBUTTON2))
        return;
    std::vector<std::string> names = m_rows.SelectedNames();
    std::erase(names, m_owner.FactoryDefaultName());
    m_owner.ReloadList();
    m_owner.DeleteProfiles(names);
    RefillProfileRows();
    ClearDetails();
}

void ProfilePage::EditSelectedProfile()
{
    const std::optional<int> row = m_rows.FocusedRow();
    if (!row)
        return;
    std::string nowNamed;
    m_owner.EditProfileHeader(m_hDlg, m_rows.NameOf(*row), &nowNamed);
    // The edited profile's row is selected wherever it stands now, and none when another program has deleted
    // it: the selection never moves onto another profile.
    RefillProfileRows();
    if (const std::optional<int> edited = nowNamed.empty() ? std::nullopt : m_rows.FindProfileRow(nowNamed))
        m_rows.SelectAndShow(*edited);
}

void ProfilePage::OnImport()
{
    if (m_owner.List().Profiles().size() >= kMaxProfiles)
        return;
    const ScopeExit done([&] { m_bFileDialogOpen = false; });
    const std::optional<PlatformText> path = AskForFile(Transfer::Import);
    if (!path)
        return;
    m_owner.ReloadList();
    FollowList();
    m_owner.MarkProfilesChanged();
    m_owner.ImportProfiles(*path);
    FollowList();
}

void ProfilePage::OnExport()
{
    const ScopeExit done([&] { m_bFileDialogOpen = false; });
    const std::optional<PlatformText> path = AskForFile(Transfer::Export);
    if (!path || (FileExists(*path) && !Confirm(text::OverwriteFileQuestion, text::ExportTitle)))
        return;
    const std::vector<std::string> selected = m_rows.SelectedNames();
    std::vector<std::string> names = selected;
    const bool withFactoryDefault = std::erase(names, m_owner.FactoryDefaultName()) != 0;
    if (withFactoryDefault && !Confirm(text::ExportWithoutFactoryDefaultQuestion, text::ExportTitle))
        return;
    m_owner.ExportProfiles(names, *path);
    // The export has read the stored list, and told of the profiles that another program has deleted: their
    // rows go, and are not asked about again.
    m_owner.ReloadList();
    FollowListSelecting(selected);
}

void ProfilePage::SwitchProfileStore(bool shared)
{
    if (shared == m_owner.UsesSharedStore() || !m_owner.SwitchProfileStore(shared))
        return;
    ShowStoreLabel();
    RefillProfileRows();
    ClearDetails();
    m_rows.SelectAndShow(0);
}

void ProfilePage::RunAppProfileDialog() const
{
    CAppProfileDlg().DoModal(m_hDlg, m_host);
}

void ProfilePage::ReRegisterPageHotKeys()
{
    m_hotKeys.UnregisterPageHotKeys(m_hDlg);
    m_hotKeys.RegisterPageHotKeys(m_hDlg, m_owner.PageLanguage());
}

std::optional<PlatformText> ProfilePage::AskForFile(Transfer transfer)
{
    m_bFileDialogOpen = !m_owner.Mode().narrow;
    return AskForProfileFile(m_hDlg, m_host, m_owner.Mode(), transfer);
}

// The page's own questions keep the wide texts only in the host's own Vietnamese, and not in one that the
// model has the page take instead: the host's texts are in the host's language.
bool ProfilePage::Confirm(u16 questionId, u16 titleId, UINT flags) const
{
    flags |= MB_YESNO | MB_ICONEXCLAMATION | ReadingFlags(IsRightToLeftLanguage(m_owner.PageLanguage()));
    const TextMode mode = m_owner.Mode();
    const Language hostLanguage = LanguageOf(m_host.LangId());
    return MessageBoxIn(mode, m_hDlg, AsShownIn(mode, hostLanguage, m_host.Text(questionId)),
                        AsShownIn(mode, hostLanguage, m_host.Text(titleId)), flags) == IDYES;
}

} // namespace qv
