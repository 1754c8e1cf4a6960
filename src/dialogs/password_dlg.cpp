// The prompt for the administrator's password.
#include "dialogs/password_dlg.h"

#include "dialogs/admin_lock.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"
#include "support/system.h"

#include <cstdio>

namespace qv
{
namespace
{

namespace id = ctl::password;

constexpr int kMaxEntryLength = 16;

constexpr u16 kTitleTexts[] = {text::PasswordTitle, text::WrongPassword};

constexpr DlgItemText kTexts[] = {
    {id::Ok, text::Ok},
    {id::Cancel, text::Cancel},
    {id::Label, text::PasswordLabel},
};

// Pairs of a control and its topic in the help files, ended by zeros.
constexpr DWORD kHelpTopics[][2] = {{id::Label, 893}, {id::Entry, 893}, {id::Ok, 124}, {id::Cancel, 125}, {}};

struct HelpFile
{
    Language language;
    const char* name;
};

constexpr HelpFile kHelpFiles[] = {
    {Language::Czech, "VTWTCZ43.HLP"},
    {Language::German, "VTWTDE43.HLP"},
    {Language::English, "VTWTEN43.HLP"},
    {Language::Spanish, "VTWTSP43.HLP"},
    {Language::French, "VTWTFR43.HLP"},
    {Language::Italian, "VTWTIT43.HLP"},
    {Language::Japanese, "VTWTJP43.HLP"},
    {Language::Polish, "VTWTPL43.HLP"},
    {Language::Portuguese, "VTWTPT43.HLP"},
    {Language::Russian, "VTWTRU43.HLP"},
    {Language::SimplifiedChinese, "VTWTCS43.HLP"},
    {Language::TraditionalChinese, "VTWTCT43.HLP"},
};

bool CanRead(const std::string& path)
{
    return Unique<std::FILE*, std::fclose>(std::fopen(path.c_str(), "r")) != nullptr;
}

// The path of the language's own help file, else that of the English one.
std::optional<std::string> FindHelpFile(const std::string& directory, Language language)
{
    for (const Language wanted : {language, Language::English})
        for (const HelpFile& file : kHelpFiles)
            if (file.language == wanted && CanRead(directory + file.name))
                return directory + file.name;
    return std::nullopt;
}

} // namespace

int CIDTrkPsdConfDlg::DoModal(HWND parent, const Host& host)
{
    Init(host);
    m_entry.clear();
    const u16 dialog =
        IsArabicOrHebrew(OverrideOrHostLanguage()) ? res::PasswordDialogRightToLeft : res::PasswordDialog;
    const int result = RunModal(m_hResModule, dialog, parent, false);

    if (host.Sheet().GetDialogId() != CApiSheetUIManager::kUnlockDialogId)
        host.Model().Set(model::strEnteredPassword, m_entry);
    else if (result != 0)
        ClearPasswordIfRight(parent);
    return result;
}

bool CIDTrkPsdConfDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return true;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return true;
    case WM_HELP:
        ShowBigHelp(Param<HELPINFO>(lParam), res::PasswordHelp);
        return true;
    case WM_CONTEXTMENU:
        OnContextHelp(WindowParam(wParam));
        return true;
    default:
        return false;
    }
}

void CIDTrkPsdConfDlg::OnInitDialog()
{
    ShowWindow(m_hDlg, SW_SHOW);
    SetDlgTexts(kTexts, {text::PasswordTitle, CP_ACP, kTitleTexts});
    SendMessageW(Item(id::Entry), EM_LIMITTEXT, kMaxEntryLength, 0);

    using enum Language;
    if (IsOneOf(UILanguage(), {Japanese, SimplifiedChinese, TraditionalChinese}))
        m_editFont = CreateDialogFont({IsVistaOrLater() ? kSegoeUIFace : kSansSerifFace});
    SetFont(Item(id::Entry), (m_editFont ? m_editFont : m_hSmallFont).get(), true);

    m_host.ReLayOut(m_hDlg, res::PasswordLayout);
}

void CIDTrkPsdConfDlg::OnCommand(int control)
{
    if (control == id::Ok)
    {
        m_entry = GetWindowTextIn({.narrow = true}, Item(id::Entry));
        m_entry.resize(std::min(m_entry.size(), model::strEnteredPassword.kMaxLength));
        EndDialog(m_hDlg, 1);
    }
    else if (control == id::Cancel)
    {
        EndDialog(m_hDlg, 0);
    }
}

void CIDTrkPsdConfDlg::OnContextHelp(HWND window) const
{
    const std::string directory = Mode().ToNarrow(TextOrEmpty(m_host.Driver().GetHelpDirectory()));
    const std::optional<std::string> path = FindHelpFile(directory, OverrideOrHostLanguage());
    if (path && window)
        WinHelpA(window, path->c_str(), HELP_CONTEXTMENU, AsParam(kHelpTopics));
}

void CIDTrkPsdConfDlg::ClearPasswordIfRight(HWND parent) const
{
    if (IsAdminPassword(m_host, m_entry))
        ClearAdminPassword(m_host);
    else
        MessageBoxIn(WideMode(), parent, m_host.Text(text::WrongPassword), m_host.Text(text::PasswordTitle),
                     MB_ICONEXCLAMATION);
}

} // namespace qv
