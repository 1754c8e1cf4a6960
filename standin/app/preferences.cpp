// The preferences window.
#include "standin/app/preferences.h"

#include "host/resource_ids.h"
#include "host/settings.h"
#include "standin/app/control_ids.h"
#include "support/language.h"

#include <cwctype>

namespace standin
{
namespace
{

// In the per-user store. It does not begin like the values that a profile carries.
constexpr char kAcceptedSettings[] = "StandInSettings";

constexpr int kMaxCopies = 999;
constexpr int kCopiesDigits = 3;

// "&Name:" becomes "Name(&N):".
std::wstring WithBracketedMnemonic(std::wstring text)
{
    const std::size_t mark = text.find(L'&');
    if (mark == text.npos)
        return text;
    text.erase(mark, 1);
    return text.insert(text.find_last_not_of(L":.") + 1, Format(L"(&%c)", std::towupper(text[mark])));
}

} // namespace

// The words stay English, but the module looks for a mnemonic where the language has it.
u32 Preferences::SheetHost::LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8)
{
    const u32 length = Host::LoadString(id, buffer, capacity, nullptr, 0, 0);
    const Language language = LanguageOf(options.language);
    if (length == 0 || !(IsRightToLeftLanguage(language) || IsDoubleByteLanguage(language)))
        return length;
    CopyText({buffer, capacity}, WithBracketedMnemonic(buffer));
    return static_cast<u32>(std::wcslen(buffer));
}

Preferences::Preferences(const Module& module, const std::wstring& printerName)
    : m_module(module), m_host(printerName, *this),
      m_controlSets(module.Make<CApiCtrlSetCollection>("CControlSetProfil")),
      m_settings(ListedSettings(m_host))
{
    if (!m_controlSets)
        throw std::runtime_error("The profile module has no control sets.");
    m_controlSets->SetUIManager(&m_host);
    m_controlSets->SetDriverUIManager(&m_host);

    const Bytes accepted = m_host.UserValues().Read(kAcceptedSettings).value_or(Bytes());
    if (IsSoundDevMode(accepted))
        m_host.ReplaceDevMode(accepted);
    m_host.Settings().Set(settings::bUnlocked, 0); // a lock is lifted for one run only
    m_controlSets->CheckPrivateData(&m_host);
}

void Preferences::Run(bool openPage)
{
    m_openPage = openPage;
    if (RunModal(GetModuleHandleW(nullptr), prefs::Window, nullptr, false) == 0)
        throw std::runtime_error("Cannot show a window. Is there a display?");
}

bool Preferences::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int control = LOWORD(wParam);
    if (message == WM_INITDIALOG)
        OnInit();
    else if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
        OnButton(control);
    else if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
        OnChoice(control);
    else if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && m_userIsTyping)
        OnCopiesTyped();
    else if (message == WM_NOTIFY && Param<NMHDR>(lParam).code == static_cast<UINT>(PSN_SETACTIVE))
        Show();
    else
        return false;
    return true;
}

void Preferences::OnInit()
{
    m_host.options.pageWindow = m_hDlg;
    m_host.options.pageId = CApiSheetUIManager::kNotifiedPageId;

    SetWindowTextW(m_hDlg, (m_host.options.printerName + L" Preferences").c_str());
    SendMessageW(m_hDlg, WM_SETICON, ICON_BIG,
                 AsParam(LoadIconW(m_host.GetResourceModule(), MAKEINTRESOURCEW(res::WindowIcon))));
    Send(prefs::Copies, EM_LIMITTEXT, kCopiesDigits);
    Send(prefs::CopiesSpin, UDM_SETRANGE32, 1, kMaxCopies);
    for (const ListedSetting& setting : m_settings)
        for (const Choice& choice : setting.choices)
            Send(setting.control, CB_ADDSTRING, 0, AsParam(choice.label.c_str()));
    Show();

    if (m_openPage)
    {
        ShowWindow(m_hDlg, SW_SHOWNORMAL);
        PostMessageW(m_hDlg, WM_COMMAND, prefs::OpenPage, 0);
    }
}

void Preferences::OnButton(int control)
{
    switch (control)
    {
    case IDOK:
        m_host.UserValues().Write(kAcceptedSettings, m_host.DevMode());
        [[fallthrough]];
    case IDCANCEL:
        EndDialog(m_hDlg, control);
        return;
    case prefs::OpenPage:
        m_module.RunProfile(m_hDlg, m_host.Collection(), nullptr, nullptr);
        break;
    case prefs::SaveAs:
        m_module.RunSaveAsProfile(m_hDlg, m_host.Collection(), nullptr);
        break;
    case prefs::ApplyProfile:
        ApplyChosenProfile();
        break;
    case prefs::EditProfile:
        EditChosenProfile();
        break;
    default:
        return;
    }
    // The module goes on changing the settings after its last UpdateSheet.
    Show();
}

void Preferences::OnChoice(int control)
{
    const auto setting = std::ranges::find(m_settings, control, &ListedSetting::control);
    if (setting == m_settings.end())
        return;
    setting->set(m_host.DevMode(), setting->choices.at(Send(control, CB_GETCURSEL)));
    OnSettingChanged();
}

void Preferences::OnCopiesTyped()
{
    const int copies = std::clamp<int>(GetDlgItemInt(m_hDlg, prefs::Copies, nullptr, FALSE), 1, kMaxCopies);
    if (copies == m_host.DevMode().Get(dm::dmCopies))
        return;
    m_host.DevMode().Set(dm::dmCopies, copies);
    OnSettingChanged();
}

// The settings are no longer a profile's.
void Preferences::OnSettingChanged()
{
    m_host.Settings().Set(settings::strAppliedProfile, "");
    ShowAppliedProfile();
}

void Preferences::Show()
{
    for (const ListedSetting& setting : m_settings)
    {
        const auto chosen = std::ranges::find(setting.choices, setting.get(m_host.DevMode()), &Choice::value);
        Send(setting.control, CB_SETCURSEL,
             chosen == setting.choices.end() ? -1 : chosen - setting.choices.begin());
    }
    m_userIsTyping = false;
    SetDlgItemInt(m_hDlg, prefs::Copies, m_host.DevMode().Get(dm::dmCopies), TRUE);
    m_userIsTyping = true;

    ShowAppliedProfile();
    ShowSavedProfiles();
}

void Preferences::ShowAppliedProfile()
{
    m_controlSets->DevModeChanged(&m_host);
    if (const TreeListNode* node = m_controlSets->GetSummary())
    {
        SetDlgItemTextW(m_hDlg, prefs::SummaryTitle, node->pszName);
        SetDlgItemTextW(m_hDlg, prefs::AppliedProfile, node->pszText);
    }
}

void Preferences::ShowSavedProfiles()
{
    const std::string chosen = ChosenProfile();
    const std::vector<std::string> known = std::exchange(m_profileNames, {});
    Send(prefs::Profiles, CB_RESETCONTENT);

    std::optional<LRESULT> choice; // a profile that was just added or renamed, or else the one chosen before
    const auto list = m_module.Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    list->Init(m_host.GetSettings(), m_host.GetDevMode(), &m_host, m_host.Collection(), CodePage());
    for (const ProfileHeaderNode* node = list->Load() ? list->GetHead()->pNext : nullptr; node;
         node = node->pNext)
    {
        const std::string& name = m_profileNames.emplace_back(TextOf(node->strProfileName));
        const LRESULT row = Send(prefs::Profiles, CB_ADDSTRING, 0, AsParam(ToWide(name, CodePage()).c_str()));
        const bool isNew = IsWindowVisible(m_hDlg) && std::ranges::find(known, name) == known.end();
        if (isNew || (name == chosen && !choice))
            choice = row;
    }
    Send(prefs::Profiles, CB_SETCURSEL, choice.value_or(0));
    for (const int control : {prefs::Profiles, prefs::ApplyProfile, prefs::EditProfile})
        EnableDlgItem(m_hDlg, control, !m_profileNames.empty());
}

// The module looks the name up in the list as stored now, and says nothing where it applies nothing. What is
// not applied is not recorded as applied, nor are the profile's copies of the printer's values written back.
void Preferences::ApplyChosenProfile()
{
    const std::string name = ChosenProfile();
    const int formerSets = m_host.devModeSets;
    m_module.RestoreDevModeFromProfile(m_host.Collection(), nullptr, name.c_str());
    if (m_host.devModeSets == formerSets)
    {
        if (!IsStored(name))
            TellProfileGone(name);
        else
            // The module has said nothing, and the host cannot tell whether the settings are damaged or
            // another program kept the profiles busy.
            Tell(Format(L"The profile \"%s\" could not be applied: its settings cannot be read, or another "
                        L"program is changing the profiles. Nothing has been applied.",
                        ToWide(name, CodePage()).c_str()));
        return;
    }
    m_module.RestoreProfilePrinterReg(m_host.Collection(), nullptr, name.c_str());
    // Unlike the page, these two leave it to the host to note what was applied.
    m_host.Settings().Set(settings::strAppliedProfile, name);
}

// EditProfileDialog answers 0 for a Cancel as for a name that is not stored, and tells of nothing but what
// fails once the user has pressed OK. So the host looks first, and tells of a profile that has gone itself.
void Preferences::EditChosenProfile()
{
    const std::string name = ChosenProfile();
    if (!IsStored(name))
    {
        TellProfileGone(name);
        return;
    }
    char replaced[sizeof(ProfileHeader::strProfileName)]{};
    m_module.EditProfileDialog(m_hDlg, m_host.Collection(), nullptr, name.c_str(), replaced,
                               sizeof(replaced));
}

bool Preferences::IsStored(const std::string& name)
{
    const auto list = m_module.Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    list->Init(m_host.GetSettings(), m_host.GetDevMode(), &m_host, m_host.Collection(), CodePage());
    return list->Load() && list->Find(name.c_str()) != nullptr;
}

void Preferences::TellProfileGone(const std::string& name) const
{
    Tell(Format(L"Another program has deleted the profile \"%s\" in the meantime.",
                ToWide(name, CodePage()).c_str()));
}

void Preferences::Tell(const std::wstring& text) const
{
    wchar_t title[MAX_PATH]{};
    GetWindowTextW(m_hDlg, title, MAX_PATH);
    MessageBoxW(m_hDlg, text.c_str(), title, MB_OK | MB_ICONEXCLAMATION);
}

std::string Preferences::ChosenProfile() const
{
    const LRESULT row = Send(prefs::Profiles, CB_GETCURSEL);
    return row == CB_ERR ? "" : m_profileNames.at(row);
}

u32 Preferences::CodePage() const
{
    return CodePageOf(LanguageOf(m_host.options.language));
}

LRESULT Preferences::Send(int control, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(Item(control), message, wParam, lParam);
}

} // namespace standin
