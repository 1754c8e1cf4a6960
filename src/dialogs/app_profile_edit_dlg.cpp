// The binding editor.
#include "dialogs/app_profile_edit_dlg.h"

#include "dialogs/admin_lock.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"
#include "store/profile_list.h"
#include "store/value_store.h"

#include <array>

namespace qv
{
namespace
{

namespace id = ctl::editor;

// The profile list's column heads. The title, for adding or for editing, is not among them.
constexpr u16 kTitleTexts[] = {text::ControlSetName, text::CommentColumn};

constexpr DlgItemText kTexts[] = {
    {id::NameLabel, text::ApplicationName},
    {id::ExecutableLabel, text::ExecutableFile},
    {id::Ok, text::Ok},
    {id::Cancel, text::Cancel},
    {id::Flag, text::EditorFlag},
    {id::Browse, text::EditorBrowse},
    {id::ApplicationHeading, text::EditorApplicationHeading},
    {id::UseKnownApp, text::EditorKnownApplication},
    {id::UseTypedExecutable, text::ExecutableFile},
    {id::ProfileHeading, text::EditorProfileHeading},
};

constexpr int kLockedControls[] = {id::NameLabel, id::Name, id::ExecutableLabel, id::Browse, id::Executable,
                                   id::Flag,      id::Ok};

constexpr int kNameColumnWidth = 100;
constexpr int kCommentColumnWidth = 200;
constexpr int kThaiComboPoints = 9;

// Of an application's name and of its executable.
constexpr std::size_t kMaxTextBytes = sizeof(AppProfileEntry::strAppExe) - 1;

// Something has to stand before the suffix.
bool HasExeSuffix(std::string_view name)
{
    constexpr std::string_view kSuffix = ".exe";
    return name.size() > kSuffix.size() &&
           CompareNoCase(name.substr(name.size() - kSuffix.size()), kSuffix) == 0;
}

bool IsFactoryDefault(const ProfileHeader& profile)
{
    return profile.nProfRegNum == kFactoryDefaultNumber;
}

template <class Predicate>
std::optional<int> FindRow(const std::vector<ProfileHeader>& rows, Predicate matches)
{
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found != rows.end() ? std::optional(static_cast<int>(found - rows.begin())) : std::nullopt;
}

// The factory default's name changes with the language, and may be another profile's too: it goes by its
// number, the others by their names.
std::optional<int> RowOfProfile(const std::vector<ProfileHeader>& rows, const AppProfileEntry& binding)
{
    if (binding.nProfRegNum == kFactoryDefaultNumber)
        return FindRow(rows, IsFactoryDefault);
    return FindRow(rows, [&](const ProfileHeader& profile) {
        return !IsFactoryDefault(profile) && TextOf(profile.strProfileName) == TextOf(binding.strProfileName);
    });
}

} // namespace

CAppProfileAddEditDlg::CAppProfileAddEditDlg(AppProfileList& bindings, std::optional<std::size_t> edited)
    : m_bindings(bindings), m_edited(edited),
      m_former(edited ? bindings.Entries().at(*edited) : AppProfileEntry{}), m_flag(m_former.bFlag)
{
}

void CAppProfileAddEditDlg::DoModal(HWND parent, const Host& host)
{
    Init(host);
    m_nLangID = host.GetUILanguage();
    const u16 dialog = IsRightToLeftLanguage(UILanguage()) ? res::EditorDialogRightToLeft : res::EditorDialog;
    RunModal(m_hResModule, dialog, parent, false);
}

bool CAppProfileAddEditDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return false;
    case WM_NOTIFY:
        if (const auto& notice = Param<NMHDR>(lParam);
            notice.idFrom == id::Profiles && notice.code == LVN_ITEMCHANGED)
            UpdateOk();
        return false;
    case WM_HELP:
        ShowBigHelp(Param<HELPINFO>(lParam), res::EditorHelp);
        return true;
    default:
        return false;
    }
}

bool CAppProfileAddEditDlg::OnInitDialog()
{
    SelectCodePage();
    SetDlgTexts(kTexts, {Title(), m_nCodePage, kTitleTexts});
    m_profileList = ListView(Item(id::Profiles));
    m_profileList.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SetListFonts();
    HideDlgItem(m_hDlg, id::Flag);
    DisableDlgItem(m_hDlg, id::Flag);
    DisableDlgItem(m_hDlg, id::Ok);

    FillKnownApps();
    if (!FillProfiles())
        return false;
    SetEditLimits();
    if (m_edited)
        StartEditing();
    else
        StartAdding();
    SetFocus(Item(id::Name));

    if (AreBindingsLocked(m_host))
        for (const int control : kLockedControls)
            DisableDlgItem(m_hDlg, control);

    m_host.ReLayOut(m_hDlg, res::EditorLayout);
    ShowWindow(m_hDlg, SW_SHOW);
    return true;
}

void CAppProfileAddEditDlg::OnCommand(int control, UINT notification)
{
    switch (control)
    {
    case id::Name:
    case id::Executable:
    case id::KnownApps:
        if (notification == EN_CHANGE || notification == CBN_SELCHANGE)
            UpdateOk();
        break;
    case id::UseKnownApp:
        OnSourceClicked(Source::KnownApp);
        break;
    case id::UseTypedExecutable:
        OnSourceClicked(Source::Typed);
        break;
    case id::Flag:
        if (notification == BN_CLICKED)
            m_flag = !m_flag;
        break;
    case id::Browse:
        BrowseForExe();
        break;
    case id::Ok:
        OnOk();
        break;
    case id::Cancel:
        EndDialog(m_hDlg, 0);
        break;
    default:
        break;
    }
}

void CAppProfileAddEditDlg::OnOk()
{
    if (!IsDlgItemEnabled(m_hDlg, id::Ok) || !SelectedProfile())
        return;
    const std::string executable = Executable();
    const std::optional<std::size_t> bound = m_bindings.Find(executable);

    if (m_edited && bound && CompareNoCase(executable, TextOf(m_former.strAppExe)) != 0)
    {
        ShowWideMessage(m_host.Text(text::ExecutableAlreadyBound), Title(), MB_ICONEXCLAMATION);
        return;
    }
    if (m_edited || !bound ||
        ShowWideMessage(m_host.Text(text::ReplaceBindingQuestion), Title(), MB_OKCANCEL | MB_ICONQUESTION) ==
            IDOK)
        Bind(executable, m_edited ? m_edited : bound);
    EndDialog(m_hDlg, 1);
}

void CAppProfileAddEditDlg::Bind(std::string_view executable, std::optional<std::size_t> replaced)
{
    AppProfileEntry entry{};
    SetText(entry.strAppName, TrimmedText(id::Name), m_nCodePage);
    SetText(entry.strAppExe, executable);
    entry.bFlag = m_flag;
    BindToProfile(entry, *SelectedProfile());

    if (replaced)
        m_bindings.RemoveAppProfile(*replaced);
    m_bindings.InsertAppProfile(entry);
}

void CAppProfileAddEditDlg::SetListFonts()
{
    const FontSpec font = SelectListFont();
    m_listFont = CreateDialogFont(font);
    SetFont(m_profileList.Window(), m_listFont.get(), true);
    if (UILanguage() == Language::Thai)
        m_comboFont = CreateDialogFont({font.face, kThaiComboPoints, DEFAULT_CHARSET});
    SetFont(Item(id::KnownApps), (m_comboFont ? m_comboFont : m_listFont).get(), false);
}

void CAppProfileAddEditDlg::FillKnownApps()
{
    m_knownApps = LoadKnownApps(m_host, m_nCodePage);
    LPARAM position = 0;
    for (const KnownApp& app : m_knownApps)
        SendToKnownApps(CB_SETITEMDATA, SendToKnownApps(CB_ADDSTRING, 0, AsParam(app.name.c_str())),
                        position++);
    SendToKnownApps(CB_SETCURSEL, 0);
}

bool CAppProfileAddEditDlg::FillProfiles()
{
    const std::vector<ProfileHeader> stored = HVPROFQVP(m_host).ReadProfileHeaders();
    if (stored.empty() ||
        !m_profileList.InsertColumn(0, kNameColumnWidth, NarrowText(text::ControlSetName)) ||
        !m_profileList.InsertColumn(1, kCommentColumnWidth, NarrowText(text::CommentColumn)))
        return false;

    const bool hideFactoryDefault = m_host.Model().Get(model::bHideFactoryDefault);
    for (const ProfileHeader& header : stored)
    {
        if (!IsFactoryDefault(header))
            m_profiles.push_back(header);
        else if (!hideFactoryDefault)
            m_profiles.push_back(FactoryDefaultHeader(m_host, m_nCodePage));
    }
    for (const ProfileHeader& profile : m_profiles)
    {
        const int row = m_profileList.AppendRow(std::string(TextOf(profile.strProfileName)));
        m_profileList.SetText(row, 1, std::string(TextOf(profile.strProfileInfo)));
    }
    return true;
}

void CAppProfileAddEditDlg::SetEditLimits() const
{
    const std::size_t limit = IsDoubleByteLanguage(UILanguage()) ? kMaxTextBytes / 2 : kMaxTextBytes;
    for (const int edit : {id::Name, id::Executable})
        SendMessageW(Item(edit), EM_LIMITTEXT, limit, 0);
}

void CAppProfileAddEditDlg::StartAdding()
{
    SetSource(Source::KnownApp);
    MarkAsDefault(id::Cancel);
    if (m_host.Model().Get(model::bHideFactoryDefault))
        m_profileList.Select(0);
    else if (const auto row = FindRow(m_profiles, IsFactoryDefault))
        m_profileList.Select(*row);
}

void CAppProfileAddEditDlg::StartEditing()
{
    const std::string executable(TextOf(m_former.strAppExe));
    SetWindowTextIn(WideMode(), Item(id::Name), std::string(TextOf(m_former.strAppName)));
    if (SelectKnownApp(executable))
    {
        SetSource(Source::KnownApp);
    }
    else
    {
        SetSource(Source::Typed);
        SetWindowTextIn(WideMode(), Item(id::Executable), executable);
        CheckDlgButton(m_hDlg, id::Flag, m_flag ? BST_CHECKED : BST_UNCHECKED);
        MarkAsDefault(id::Ok);
    }

    m_profileList.Select(RowOfProfile(m_profiles, m_former).value_or(0));
    EnableDlgItem(m_hDlg, id::Ok, SelectedProfile() != nullptr);
}

bool CAppProfileAddEditDlg::SelectKnownApp(std::string_view executable) const
{
    for (LRESULT item = 0; item < SendToKnownApps(CB_GETCOUNT); ++item)
        if (KnownExecutable(item) == executable)
            return SendToKnownApps(CB_SETCURSEL, item) != CB_ERR;
    return false;
}

void CAppProfileAddEditDlg::SetSource(Source source)
{
    m_source = source;
    const bool typed = source == Source::Typed;
    CheckDlgButton(m_hDlg, id::UseKnownApp, typed ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(m_hDlg, id::UseTypedExecutable, typed ? BST_CHECKED : BST_UNCHECKED);
    EnableDlgItem(m_hDlg, id::Executable, typed);
    EnableDlgItem(m_hDlg, id::Browse, typed);
}

void CAppProfileAddEditDlg::OnSourceClicked(Source source)
{
    SetSource(source);
    EnableDlgItem(m_hDlg, id::KnownApps, source == Source::KnownApp);
    EnableDlgItem(m_hDlg, id::KnownAppsHint, source == Source::KnownApp);
    UpdateOk();
}

void CAppProfileAddEditDlg::BrowseForExe() const
{
    using namespace std::string_literals;
    const std::wstring filter =
        m_host.Text(text::ExecutableFile) + L"\0*.exe\0"s + m_host.Text(text::AllFiles) + L" (*.*)\0*.*\0"s;
    const std::wstring title = m_host.Text(text::BindingsTitle);
    std::array<wchar_t, 2 * MAX_PATH> path{};
    std::array<wchar_t, 2 * MAX_PATH> fileTitle{};

    OPENFILENAMEW request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = m_hDlg;
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path.data();
    request.nMaxFile = path.size();
    request.lpstrFileTitle = fileTitle.data();
    request.nMaxFileTitle = fileTitle.size();
    request.lpstrInitialDir = LR"(C:\)";
    request.lpstrTitle = title.c_str();
    request.Flags = OFN_LONGNAMES | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (!GetOpenFileNameW(&request))
        return;

    const std::wstring chosen = path.data();
    SetWindowTextIn(WideMode(), Item(id::Executable), chosen.substr(chosen.rfind(L'\\') + 1));
}

void CAppProfileAddEditDlg::UpdateOk() const
{
    // A browsed or a known name is not held to the edit's limit, and cut short it would never match. A known
    // list may be empty, and a binding without an executable would never match either.
    const std::string executable = Executable();
    const bool usable = !executable.empty() && executable.size() <= kMaxTextBytes &&
                        (m_source == Source::KnownApp || HasExeSuffix(executable));
    EnableDlgItem(m_hDlg, id::Ok,
                  usable && !TrimmedText(id::Name).empty() && SelectedProfile() &&
                      !AreBindingsLocked(m_host));
}

u16 CAppProfileAddEditDlg::Title() const
{
    return m_edited ? text::EditBindingTitle : text::AddBindingTitle;
}

std::string CAppProfileAddEditDlg::TrimmedText(int edit) const
{
    std::string text = GetWindowTextIn(WideMode(), Item(edit));
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

// Empty when there is no such item.
std::string CAppProfileAddEditDlg::KnownExecutable(LRESULT item) const
{
    const auto position = static_cast<std::size_t>(SendToKnownApps(CB_GETITEMDATA, item));
    return position < m_knownApps.size() ? Mode().ToNarrow(m_knownApps[position].executable) : "";
}

std::string CAppProfileAddEditDlg::Executable() const
{
    return m_source == Source::Typed ? TrimmedText(id::Executable)
                                     : KnownExecutable(SendToKnownApps(CB_GETCURSEL));
}

const ProfileHeader* CAppProfileAddEditDlg::SelectedProfile() const
{
    const std::optional<int> row = m_profileList.CurrentRow();
    return row ? &m_profiles.at(*row) : nullptr;
}

LRESULT CAppProfileAddEditDlg::SendToKnownApps(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(Item(id::KnownApps), message, wParam, lParam);
}

} // namespace qv
