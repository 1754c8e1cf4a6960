// The dialog in which a profile gets its header.
#include "dialogs/add_profile_dlg.h"

#include "host/text_ids.h"
#include "support/debug_log.h"

namespace qv
{
namespace
{

namespace id = ctl::header;

constexpr u16 kTitleTexts[] = {text::AddProfileTitle, text::EditProfileTitle};

constexpr DlgItemText kTexts[] = {
    {id::Ok, text::Ok},
    {id::Cancel, text::Cancel},
    {id::NameLabel, text::HeaderNameLabel},
    {id::IconLabel, text::HeaderIconLabel},
    {id::ColorLabel, text::HeaderColorLabel},
    {id::CommentLabel, text::HeaderCommentLabel},
    {id::SummaryLabel, text::HeaderSummaryLabel},
    {id::SecondColorLabel, text::HeaderColorLabel},
};

// In characters of one byte.
constexpr int kMaxNameLength = sizeof(ProfileHeader::strProfileName) - 1;
constexpr int kMaxCommentLength = 255;

constexpr int kExtraWidthOfBulgarianColors = 70;

} // namespace

// The dialog works on header directly: its fields fill the controls, and OnOk writes them back and
// ends with 1, while Cancel ends with 0 and leaves header as it was. The pointers to header, list
// and summaryProfile are kept in members for the message handlers, so all three must live until
// the modal loop ends.
bool CAddProfileDlg::DoModal(HWND parent, const Host& host, ProfileHeader& header, UINT codePage,
                             CProfilLinkFromToReg& list, const ProfileHeader* summaryProfile)
{
    Init(host);
    m_pHeader = &header;
    m_pProfileList = &list;
    m_pSummaryProfile = summaryProfile;
    // Loaded on the first call and kept for later ones. This has to happen before RunModal,
    // because WM_MEASUREITEM already reads the icon size.
    if (!m_icons)
        m_icons.emplace(m_hResModule);

    const Language language = LanguageOf(host.GetUILanguage());
    // For Russian the language's own code page overrides the one the caller passes. It decides how
    // long the edits' text may be and how name and comment are cut or stored.
    m_nCodePage = language == Language::Russian ? CodePageOf(language) : codePage;
    const u16 dialog = IsRightToLeftLanguage(language) ? res::HeaderDialogRightToLeft : res::HeaderDialog;
    return RunModal(m_hResModule, dialog, parent, m_bNarrow) != 0;
}

bool CAddProfileDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return true;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return true;
    case WM_NOTIFY:
        if (auto& notice = Param<NMHDR>(lParam); notice.idFrom == id::Summary)
            m_summary.OnNotify(notice, Mode());
        return true;
    case WM_MEASUREITEM:
        // For lists with a fixed item height Windows sends this before WM_INITDIALOG, so m_colors
        // does not exist yet. The height goes to whichever control asks, and a zero height leaves
        // the system's default.
        if (const LONG height = m_icons->Size().cy)
            Param<MEASUREITEMSTRUCT>(lParam).itemHeight = height;
        return true;
    case WM_DRAWITEM:
        OnDrawItem(Param<DRAWITEMSTRUCT>(lParam));
        return true;
    case WM_HELP:
        ShowBigHelp(Param<HELPINFO>(lParam), res::HeaderHelp);
        return true;
    case WM_CONTEXTMENU:
        m_host.ShowSmallHelp(WindowParam(wParam), res::HeaderHelp);
        return true;
    case WM_DESTROY:
        // The object can be shown again, and FillColors then builds a new list for the new window.
        // From here on OnDrawItem finds m_colors empty and skips the colors.
        m_colors.reset();
        return true;
    default:
        return false;
    }
}

void CAddProfileDlg::OnInitDialog()
{
    // Must come before the name edit is filled, since the edit's notification searches this list
    // through IsAcceptableName.
    m_pProfileList->AddFactoryDefaultIfEmpty();

    const std::string_view name = TextOf(m_pHeader->strProfileName);
    // An empty name in the header marks a new profile; otherwise the dialog edits an existing one.
    SetDlgTexts(kTexts, {name.empty() ? text::AddProfileTitle : text::EditProfileTitle, CP_ACP, kTitleTexts});
    DisableDlgItem(m_hDlg, id::Ok); // until the name edit reports a good name
    // Setting the text triggers the edit's change notification, which enables OK again for a good
    // name. Disabling OK after this call would leave it off until the user types.
    FillEdit(id::Name, name, kMaxNameLength);
    FillEdit(id::Comment, TextOf(m_pHeader->strProfileInfo), kMaxCommentLength);
    FillIcons();
    FillColors();
    SetFocus(Item(id::Name));
    FillSummary();
}

void CAddProfileDlg::OnCommand(int control, UINT notification)
{
    switch (control)
    {
    case id::Name:
        EnableDlgItem(m_hDlg, id::Ok, IsAcceptableName(EnteredName()));
        break;
    case id::Icons:
        if (notification == LBN_SELCHANGE)
        {
            DebugLog("oncommand: profile icon change\n");
            RedrawWindow(Item(id::Icons), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        break;
    case id::Colors:
        if (notification == CBN_SELCHANGE)
            m_colors.value().OnSelectionChanged(m_hDlg);
        else if (notification == CBN_DBLCLK)
            DebugLog("CBN_DBLCLK\n");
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

void CAddProfileDlg::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    // An empty list reports item 0xFFFFFFFF, which the cast turns into -1. A mere change of focus
    // is skipped as well, as the frame in DrawIcon follows the selection.
    if (static_cast<int>(item.itemID) < 0 || !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return;
    if (item.CtlID == id::Icons)
        DrawIcon(item);
    else if (item.CtlID == id::Colors && m_colors)
        m_colors->DrawItem(item);
}

void CAddProfileDlg::OnOk()
{
    const std::string name = EnteredName();
    // Nothing is written before this check, so a refused name leaves both the dialog open and the
    // header unchanged.
    if (!IsAcceptableName(name))
        return;

    SetText(m_pHeader->strProfileName, name);
    SetText(m_pHeader->strProfileInfo, GetWindowTextIn(Mode(), Item(id::Comment)), m_nCodePage);
    // Without a selection the header keeps its earlier icon number.
    if (const LRESULT icon = SendMessageW(Item(id::Icons), LB_GETCURSEL, 0, 0); icon != LB_ERR)
        m_pHeader->nProfileIcon = static_cast<u32>(icon);
    // Has to be read before the window goes, because WM_DESTROY discards m_colors.
    m_pHeader->rgbIconColor = m_colors.value().Selected();
    EndDialog(m_hDlg, 1);
}

void CAddProfileDlg::FillEdit(int edit, std::string_view text, int limit) const
{
    // A wide edit counts characters, and in these code pages each may need two bytes.
    const bool halve = !m_bNarrow && IsOneOf(m_nCodePage, {932, 936, 949, 950});
    // With code page 932 and a wide edit, a limit of 255 becomes 127 characters. The limit binds
    // typing only, not text set by the program, so the next lines can still put in a longer one.
    SendMessageW(Item(edit), EM_LIMITTEXT, halve ? limit / 2 : limit, 0);
    SetFont(Item(edit), m_hSmallFont.get(), true);
    SetWindowTextIn(Mode(), Item(edit), std::string(text));
}

void CAddProfileDlg::FillIcons()
{
    HWND list = Item(id::Icons);
    if (const SIZE size = m_icons->Size(); size.cx != 0)
    {
        SendMessageW(list, LB_SETHORIZONTALEXTENT, WPARAM{res::ProfileIconCount} * size.cx, 0);
        SendMessageW(list, LB_SETITEMHEIGHT, 0, size.cy);
        SendMessageW(list, LB_SETCOLUMNWIDTH, size.cx, 0);
    }
    // The strings stay empty because DrawIcon paints by item number; that number is also what
    // nProfileIcon stores.
    for (int icon = 0; icon < res::ProfileIconCount; ++icon)
        SendMessageW(list, LB_ADDSTRING, 0, AsParam(L""));
    // A number outside the list selects nothing, and OnOk then keeps it.
    SendMessageW(list, LB_SETCURSEL, m_pHeader->nProfileIcon, 0);
}

void CAddProfileDlg::FillColors()
{
    m_colors.emplace(m_host, Item(id::Colors), Mode(), m_pHeader->rgbIconColor);
    if (LanguageOf(m_host.LangId()) == Language::Bulgarian)
    {
        DebugLog("Resize\n");
        GrowControl(id::Colors, kExtraWidthOfBulgarianColors, 0);
    }
}

void CAddProfileDlg::FillSummary()
{
    const ListView list(Item(id::Summary));
    list.SetBackground(GetSysColor(COLOR_BTNFACE));
    SetFont(list.Window(), m_hSmallFont.get(), true);

    m_summary.Init(m_host, list.Window());
    if (!m_summary.InsertColumns())
        return;
    // Without a summary profile, the list is filled from a default header.
    const ProfileHeader profile = m_pSummaryProfile ? *m_pSummaryProfile : ProfileHeader{};
    m_summary.UpdateListView(TextOf(profile.strProfileName), profile.nProfRegNum, std::nullopt);
}

void CAddProfileDlg::DrawIcon(const DRAWITEMSTRUCT& item)
{
    // A focus rectangle is drawn by inverting, so an earlier one has to go first.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
    m_icons->Draw(item.hDC, item.itemID, {item.rcItem.left, item.rcItem.top});
    if (item.itemState & ODS_SELECTED)
        DrawFocusRect(item.hDC, &item.rcItem);
}

// As the header will hold it.
std::string CAddProfileDlg::EnteredName() const
{
    // IsAcceptableName must see the cut name: an overlong entry could otherwise pass as new and
    // match a listed profile only after being shortened.
    return std::string(CutText(GetWindowTextIn(Mode(), Item(id::Name)), kMaxNameLength, m_nCodePage));
}

// Another profile's name is welcome: the caller asks whether to replace that profile.
bool CAddProfileDlg::IsAcceptableName(const std::string& name) const
{
    if (name.empty() || name == value::kFactoryDefault)
        return false;
    const ProfileHeaderNode* namesake = m_pProfileList->Find(name.c_str());
    // The factory default is also recognized by its number, so its name in the list is refused
    // even where it differs from the constant above.
    return !namesake || namesake->nProfRegNum != kFactoryDefaultNumber;
}

} // namespace qv
