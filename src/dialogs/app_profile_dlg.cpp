// The dialog that lists the bindings of applications to profiles.
#include "dialogs/app_profile_dlg.h"

#include "dialogs/admin_lock.h"
#include "dialogs/app_profile_edit_dlg.h"
#include "dialogs/password_dlg.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"
#include "store/outcomes.h"
#include "store/profile_change.h"
#include "store/profile_list.h"
#include "store/store_lock.h"
#include "store/value_store.h"
#include "support/mnemonic.h"

#include <ranges>

namespace qv
{
namespace
{

namespace id = ctl::bindings;

constexpr u16 kTitleTexts[] = {text::BindingsTitle, text::ApplicationName, text::ExecutableFile,
                               text::ControlSetName, text::CommentColumn};

constexpr DlgItemText kTexts[] = {
    {id::Note, text::BindingsNote},     {id::Add, text::BindingsAdd}, {id::Edit, text::BindingsEdit},
    {id::Delete, text::BindingsDelete}, {id::Cancel, text::Cancel},   {id::Ok, text::Ok},
};

struct Column
{
    u16 title;
    int width;
    bool hasMnemonic = false;
};

constexpr Column kColumns[] = {
    {text::ApplicationName, 100},
    {text::ExecutableFile, 100, true},
    {text::ControlSetName, 100},
    {text::CommentColumn, 200},
};

void AppendRow(const ListView& list, const AppProfileEntry& entry)
{
    const int row = list.AppendRow(std::string(TextOf(entry.strAppName)));
    int column = 0;
    for (const auto text :
         {TextOf(entry.strAppExe), TextOf(entry.strProfileName), TextOf(entry.strProfileInfo)})
        list.SetText(row, ++column, std::string(text));
}

} // namespace

int CAppProfileDlg::DoModal(HWND parent, const Host& host)
{
    Init(host);
    m_nLangID = host.GetUILanguage();
    const u16 dialog =
        IsRightToLeftLanguage(UILanguage()) ? res::BindingsDialogRightToLeft : res::BindingsDialog;
    return RunModal(m_hResModule, dialog, parent, false);
}

bool CAppProfileDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return false;
    case WM_NOTIFY:
        OnNotify(Param<NMHDR>(lParam));
        return false;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_HELP:
        ShowBigHelp(Param<HELPINFO>(lParam), res::BindingsHelp);
        return true;
    case WM_DESTROY:
        m_lock.reset();
        return false;
    default:
        return false;
    }
}

bool CAppProfileDlg::OnInitDialog()
{
    SelectCodePage();
    SetDlgTexts(kTexts, {text::BindingsTitle, m_nCodePage, kTitleTexts});
    m_list = ListView(Item(id::List));
    m_list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    FocusOk();

    const bool hasProfiles = LoadAppProfiles();
    UpdateButtons();
    if (!hasProfiles)
        return false;

    m_listFont = CreateDialogFont(SelectListFont());
    SetFont(m_list.Window(), m_listFont.get(), true);
    if (!InsertColumns())
        return false;
    FillAppList();
    MarkAsDefault(id::Ok);

    m_host.ReLayOut(m_hDlg, res::BindingsLayout);
    SetUpLockButton();
    ShowWindow(m_hDlg, SW_SHOW);
    return true;
}

void CAppProfileDlg::OnCommand(int control)
{
    if (control == id::Cancel)
        EndDialog(m_hDlg, 0);
    if (!IsDlgItemEnabled(m_hDlg, control))
        return;

    switch (control)
    {
    case id::Ok:
        OnOk();
        break;
    case id::Add:
        RunEditor(std::nullopt);
        break;
    case id::Edit:
        EditCurrent();
        break;
    case id::Delete:
        DeleteSelected();
        break;
    case id::Lock:
        OnUnlock();
        break;
    default:
        break;
    }
}

void CAppProfileDlg::OnNotify(const NMHDR& notice)
{
    if (notice.idFrom != id::List || !CanChangeRows())
        return;
    if (notice.code == LVN_ITEMCHANGED)
        UpdateButtons();
    else if (notice.code == NM_DBLCLK)
        EditCurrent();
}

void CAppProfileDlg::OnPaint() const
{
    const PaintDC dc(m_hDlg);
    if (m_lock)
        m_lock->DrawLockPicture(dc);
}

void CAppProfileDlg::OnOk()
{
    const Status status = StoreBindings();
    if (!status)
    {
        std::wstring text = outcome::OutcomeText(status.Error());
        ShowWideMessage(text.empty() ? SystemErrorText(status.Error()) : text, text::BindingsTitle,
                        MB_ICONEXCLAMATION);
    }
    EndDialog(m_hDlg, status ? 1 : 0);
}

// The user's changes go onto the bindings as they are stored now, for another program may have changed them
// while the dialog was open: a relink after a replaced profile, or another user's bindings dialog. A binding
// goes for want of its profile only where the list is read whole: of a list cut short, the missing headers
// may be the very ones that the bindings name.
Status CAppProfileDlg::StoreBindings() const
{
    const StoreLock lock(m_host, m_place);
    if (!lock.Held())
        return lock.Held();
    const HostValues values(m_host, m_place);
    const std::optional<AppProfileList> stored = AppProfileList::LoadAppProfilesFrom(values);
    const std::optional<ListContents<ProfileHeader>> profiles = kStoredProfiles.Read<ProfileHeader>(values);
    const std::optional<std::set<u32>> noted = ProfileChange::NotedNumbers(values);
    if (!stored || !profiles || profiles->damaged || profiles->cutShort || !noted)
        return Status(ERROR_READ_FAULT);
    const AppProfileList merged =
        MergeAppProfiles(m_loaded, m_bindings.value(), *stored, profiles->records, *noted);
    return Status::OfWrite(merged.SaveAppProfiles(values));
}

void CAppProfileDlg::OnUnlock()
{
    if (!m_lock || ReadStoredPassword(m_host).empty() || CIDTrkPsdConfDlg().DoModal(m_hDlg, m_host) == 0)
        return;

    // In unlock mode the prompt hands back no entry, but has removed the password: empty then matches empty.
    if (!IsAdminPassword(m_host, m_host.Model().Get(model::strEnteredPassword)))
    {
        ShowMessage(text::WrongPassword, text::PasswordTitle, MB_ICONEXCLAMATION);
        return;
    }

    m_host.Model().Set(model::strEnteredPassword, "");
    m_lock.reset();
    LiftLock(m_host);
    LoadAppProfiles();
    FillAppList();
}

// False when there are no profiles to bind to.
bool CAppProfileDlg::LoadAppProfiles()
{
    // The lock takes a client's own bindings out of use, along with their own profiles.
    m_place = PlaceOfProfiles(m_host, IsLocked(m_host) || UsesSharedProfiles(m_host));
    m_readOnly = m_place == Place::Printer && m_host.IsClientConnection();
    m_bindings.reset();
    if (HVPROFQVP(m_host).ReadProfileHeadersFrom(m_place).empty())
        return false;

    m_bindings = AppProfileList::LoadAppProfilesFrom({m_host, m_place});
    m_loaded = m_bindings.value_or(AppProfileList());
    SetItemText(id::Note, m_readOnly ? text::BindingsReadOnlyNote : text::BindingsNote);
    return true;
}

bool CAppProfileDlg::InsertColumns() const
{
    int index = 0;
    for (const Column& column : kColumns)
    {
        const std::wstring title = m_host.Text(column.title);
        if (!m_list.InsertColumn(index++, column.width,
                                 column.hasMnemonic ? StripCaptionMnemonic(title, UILanguage()) : title))
            return false;
    }
    return true;
}

void CAppProfileDlg::FillAppList() const
{
    m_list.DeleteAllRows();
    if (m_bindings)
    {
        const ProfileHeader factoryDefault = FactoryDefaultHeader(m_host, m_nCodePage);
        for (AppProfileEntry entry : m_bindings->Entries())
        {
            if (entry.nProfRegNum == kFactoryDefaultNumber)
                BindToProfile(entry, factoryDefault);
            AppendRow(m_list, entry);
        }
    }
    UpdateButtons();
}

void CAppProfileDlg::UpdateButtons() const
{
    const std::size_t selected = CanChangeRows() ? m_list.SelectedRows().size() : 0;
    EnableDlgItem(m_hDlg, id::Ok, CanSave());
    EnableDlgItem(m_hDlg, id::Add, CanSave() && !m_bindings->IsFull() && !AreBindingsLocked(m_host));
    EnableDlgItem(m_hDlg, id::Edit, selected == 1);
    EnableDlgItem(m_hDlg, id::Delete, selected >= 1);
}

void CAppProfileDlg::SetUpLockButton()
{
    if (!IsLocked(m_host) || ReadStoredPassword(m_host).empty())
        return;
    if (m_host.Model().Get(model::bOfferUnlock))
        m_lock.emplace(m_hDlg, m_hResModule, UILanguage(), m_host.Text(text::LockTip));
    else
        DestroyWindow(Item(id::Lock));
}

void CAppProfileDlg::FocusOk() const
{
    SendMessageW(m_hDlg, WM_NEXTDLGCTL, AsParam(Item(id::Ok)), TRUE);
}

void CAppProfileDlg::RunEditor(std::optional<std::size_t> edited)
{
    CAppProfileAddEditDlg(m_bindings.value(), edited).DoModal(m_hDlg, m_host);
    FillAppList();
    // The button that opened the editor may now be disabled, which would leave the keyboard without a target.
    if (!IsWindowEnabled(GetFocus()))
        FocusOk();
}

void CAppProfileDlg::EditCurrent()
{
    if (const std::optional<int> row = m_list.CurrentRow())
        RunEditor(*row);
}

void CAppProfileDlg::DeleteSelected()
{
    if (ShowWideMessage(m_host.Text(text::DeleteBindingsQuestion), text::BindingsTitle,
                        MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;

    // From the back, so that the positions still to come stay as they are.
    const std::vector<int> rows = m_list.SelectedRows();
    for (const int row : rows | std::views::reverse)
    {
        m_bindings.value().RemoveAppProfile(row);
        m_list.DeleteRow(row);
    }
    UpdateButtons();
    FocusOk();
}

// Edit and Delete yield to any lock, even to one that still allows Add.
bool CAppProfileDlg::CanChangeRows() const
{
    return CanSave() && !IsLocked(m_host);
}

} // namespace qv
