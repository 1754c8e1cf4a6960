// The profile page: its messages, and what it shows of the page object's state.
#include "page/profile_page.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "host/text_ids.h"
#include "page/button_rules.h"
#include "page/page_look.h"
#include "support/debug_log.h"
#include "support/system.h"

#include <utility>

#include <windowsx.h>

namespace qv
{
namespace
{

using namespace ctl::page;

POINT PointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The page's own, posted to itself.
constexpr UINT kFollowStoreMessage = WM_APP + 1;

void ProfileRowsFollow(HWND page)
{
    PostMessageW(page, kFollowStoreMessage, 0, 0);
}

// Fills the details pane again, once the lock that another program held may be free.
constexpr UINT_PTR kDetailsRetryTimer = 1;
constexpr UINT kDetailsRetryMs = 100;

} // namespace

ProfilePage::ProfilePage(ApiControlSetProfil& owner)
    : m_owner(owner), m_host(owner.GetHost()), m_rows(owner.ResourceModule())
{
}

ProfilePage::~ProfilePage()
{
    if (m_hDlg)
        DestroyWindow(m_hDlg);
}

int ProfilePage::ShowModal(HWND parent, u16 templateId)
{
    const ActivationScope commonControls;
    return RunModal(m_owner.ResourceModule(), templateId, parent, m_owner.Mode().narrow);
}

void ProfilePage::ShowModeless(u16 templateId)
{
    const ActivationScope commonControls;
    CreateModeless(m_owner.ResourceModule(), templateId, GetDesktopWindow(), m_owner.Mode().narrow);
}

void ProfilePage::ShowNewProfile(std::string_view name)
{
    // A profile stored again under its name may well have its former header, but not its former values.
    m_shownProfile.reset();
    RefillProfileRows();
    if (const std::optional<int> row = m_rows.FindProfileRow(name))
        m_rows.SelectAndShow(*row);
}

void ProfilePage::UpdateProfileButtons()
{
    if (!m_bBound)
        return;
    if (m_bReadOnly)
    {
        DisableProfileButtons();
        DisableButtons({ProfileList, Comment, EditingHint, CommentLabel});
        return;
    }

    const std::vector<std::string> selected = m_rows.SelectedNames();
    const bool isClient = m_owner.GetConnection().isClient;
    const PageState state{
        .rows = m_rows.RowCount(),
        .selected = static_cast<int>(selected.size()),
        .factoryDefaultSelected = std::ranges::find(selected, m_owner.FactoryDefaultName()) != selected.end(),
        .factoryDefaultHidden = m_host.Model().Get(model::bHideFactoryDefault),
        .sharedOnClient = isClient && m_owner.UsesSharedStore(),
        .earlyClient = isClient && m_host.Sheet().GetPlatformKind() == CApiSheetUIManager::kEarlyPlatform,
    };
    const Buttons enabled = EnabledButtons(state);
    EnableDlgItem(m_hDlg, Add, enabled.addAndImport);
    EnableDlgItem(m_hDlg, Edit, enabled.edit);
    EnableDlgItem(m_hDlg, Apply, enabled.apply);
    EnableDlgItem(m_hDlg, Delete, enabled.remove);
    EnableDlgItem(m_hDlg, Import, enabled.addAndImport);
    EnableDlgItem(m_hDlg, Export, enabled.exportFile);
    EnableDlgItem(m_hDlg, EditingHint, enabled.editingHint);
    EnableDlgItem(m_hDlg, RenewHotKeys);
}

void ProfilePage::OnLeave()
{
    m_hotKeys.UnregisterPageHotKeys(m_hDlg);
    EnableDlgItem(m_hDlg, Apply, !m_bReadOnly);
}

bool ProfilePage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInit();
        return false; // the page has set the focus itself
    case WM_DESTROY:
        OnDestroyPage();
        return false;
    case WM_COMMAND:
        OnPageCommand(LOWORD(wParam), HIWORD(wParam));
        return false;
    case WM_NOTIFY:
        OnPageNotify(Param<NMHDR>(lParam));
        return false;
    case WM_HOTKEY:
        OnPageHotKey(wParam);
        return false;
    case kFollowStoreMessage:
        OnFollowStore();
        return true;
    case WM_TIMER:
        if (wParam != kDetailsRetryTimer)
            return false;
        KillTimer(m_hDlg, kDetailsRetryTimer);
        // A change of selection that is under way fills the pane at its end.
        if (m_bBound && !m_bDetailsDeferred)
            ShowProfileDetails();
        return true;

    case WM_MEASUREITEM:
        m_rows.MeasureIconItem(Param<MEASUREITEMSTRUCT>(lParam));
        return true;
    case WM_DRAWITEM:
        if (wParam == ProfileList)
            m_rows.DrawProfileRow(Param<DRAWITEMSTRUCT>(lParam),
                                  {m_owner.Mode(), m_bReadOnly, m_owner.IsRightToLeft(),
                                   m_owner.IsRightToLeft() && m_host.Driver().IsWideRowLayout()});
        return false;
    case WM_PAINT:
        DrawPageBitmap();
        return true;

    case WM_MOUSEMOVE:
        if (m_drag)
            m_drag->OnDragMove(PointOf(lParam));
        return false;
    case WM_LBUTTONUP:
        OnDrop(PointOf(lParam));
        return false;
    case WM_CAPTURECHANGED:
        m_drag.reset();
        return false;

    case WM_CONTEXTMENU:
        m_host.ShowSmallHelp(WindowParam(wParam), res::PageHelp);
        return true;
    case WM_HELP:
        // From Vista on a file dialog passes its own F1 to its owner.
        if (!m_bFileDialogOpen || !IsVistaOrLater())
            m_host.ShowBigHelp(m_hDlg, res::PageHelp, Param<HELPINFO>(lParam).iCtrlId);
        return true;
    default:
        return false;
    }
}

void ProfilePage::OnPageNotify(NMHDR& header)
{
    if (!m_bBound)
        return;
    if (header.idFrom == ProfileList)
        OnRowsNotify(header);
    else if (header.idFrom == Summary)
        m_summary.OnNotify(header, m_owner.Mode());
    else if (header.idFrom == StoreSwitch && IsOneOf(NotificationOf<NMLISTVIEW>(header).iItem, {0, 1}))
        OnPageCommand(m_owner.UsesSharedStore() ? OwnStore : SharedStore, 0);
}

// The edit of a row's label is refused by leaving its notification unanswered.
void ProfilePage::OnRowsNotify(NMHDR& header)
{
    switch (header.code)
    {
    case LVN_KEYDOWN:
        OnRowsKey(NotificationOf<NMLVKEYDOWN>(header).wVKey);
        break;
    case LVN_BEGINDRAG:
        OnBeginDrag(NotificationOf<NMLISTVIEW>(header));
        break;
    case LVN_ITEMCHANGED:
        OnRowChanged(NotificationOf<NMLISTVIEW>(header));
        break;
    case NM_DBLCLK:
        if (IsDlgItemEnabled(m_hDlg, Edit) && m_rows.CurrentRow())
            OnPageCommand(Edit, 0);
        break;
    case NM_CLICK:
        if (!m_rows.CurrentRow())
            UpdateProfileButtons();
        break;
    default:
        break;
    }
}

void ProfilePage::OnRowChanged(const NMLISTVIEW& change)
{
    if (!m_bDetailsDeferred)
        ShowProfileDetails();
    const bool selectedAgain = change.uOldState == LVIS_FOCUSED && change.uNewState == ListView::kCurrent;
    if (change.uOldState == 0 || change.iItem == 0 || selectedAgain)
        UpdateProfileButtons();
}

void ProfilePage::OnRowsKey(WORD key) const
{
    if (key == VK_SPACE)
        PressIfEnabled(Apply);
    else if (key == VK_INSERT)
        PressIfEnabled(Add);
    else if (key == VK_DELETE)
        PressIfEnabled(Delete);
}

void ProfilePage::OnPageHotKey(WPARAM id) const
{
    const std::optional<int> button = m_hotKeys.ButtonOf(id);
    if (button && (*button != RenewHotKeys || m_host.Capabilities().Get(caps::bHotKeyButton)))
        PressIfEnabled(*button);
}

void ProfilePage::OnBeginDrag(const NMLISTVIEW& start)
{
    DebugLog("LVN_BEGINDRAG - item index = %d\n", start.iItem);
    if (!m_drag && !m_owner.List().IsReadOnly())
        m_drag = std::make_unique<RowDrag>(m_hDlg, m_rows, start.ptAction);
}

void ProfilePage::OnDrop(POINT point)
{
    if (!m_drag)
        return;
    const std::optional<int> target = m_drag->DropTarget(point);
    m_drag.reset();
    const std::vector<int> dragged = m_rows.SelectedRows();
    if (!target || dragged.empty())
        return;

    const std::optional<int> before = RowBeforeDrop(dragged, *target);
    m_owner.ReloadList();
    m_owner.MoveProfiles(m_rows.SelectedNames(), before ? m_rows.NameOf(*before) : "");
    RefillProfileRows();
    ShowProfileDetails();
    DisableButtons({Edit, Delete, Export, Apply});
}

void ProfilePage::DrawPageBitmap() const
{
    const PaintDC dc(m_hDlg);
    if (!m_host.Capabilities().Get(caps::bNoPageBitmap))
        DrawBitmapInControl(dc, m_hDlg, BitmapArea, m_owner.ResourceModule(), res::PageBitmap);
}

void ProfilePage::PressIfEnabled(int button) const
{
    if (IsDlgItemEnabled(m_hDlg, button))
        PostMessageW(m_hDlg, WM_COMMAND, button, 0);
}

// Leaves no row selected.
void ProfilePage::RefillProfileRows()
{
    m_rows.RefillProfileRows(m_owner.List().Profiles(), m_host.Model().Get(model::bHideFactoryDefault));
}

// After a failure the list is what is stored, which need not be what the rows show.
void ProfilePage::FollowList()
{
    if (!m_rows.Shows(m_owner.List().Profiles(), m_host.Model().Get(model::bHideFactoryDefault)))
        RefillProfileRows();
}

void ProfilePage::FollowListSelecting(const std::vector<std::string>& names)
{
    if (m_rows.Shows(m_owner.List().Profiles(), m_host.Model().Get(model::bHideFactoryDefault)))
        return;
    RefillProfileRows();
    for (const std::string& name : names)
        if (const std::optional<int> row = m_rows.FindProfileRow(name))
            m_rows.SelectAndShow(*row);
}

void ProfilePage::OnFollowStore()
{
    if (!m_bBound)
        return;
    const std::string gone = std::exchange(m_goneName, {});
    const std::string followed = std::exchange(m_followedName, {});
    DeferringDetails([&] {
        if (gone.empty())
            FollowListSelecting({followed});
        else
            RefillProfileRows();
    });
    UpdateProfileButtons();
    if (!gone.empty())
        m_owner.ReportFailure(m_hDlg, text::PageTitle, Status(outcome::kProfileGone), gone);
}

// The pane shows the profile that is stored under the row's name at this moment. Where that is another than
// the row's, or none, the rows follow the stored list once the change of selection is over. The lock is held
// while the summary reads the profile's values; nothing there asks the user anything.
void ProfilePage::ShowProfileDetails()
{
    const std::optional<int> row = m_rows.CurrentRow();
    if (!row)
    {
        // Without a profile the pane shows none: another profile's settings under "no profile" would mislead.
        ClearDetails();
        SetWindowTextIn(m_owner.Mode(), Item(Comment), m_host.Text(text::NoProfileSelected));
        return;
    }
    const std::string name = m_rows.NameOf(*row);
    // Header and values are read under one lock, so that the pane shows one profile whole. Briefly: the pane
    // is not worth a wait. While another program holds the lock, a number from the list in memory may by now
    // be another profile's, so the pane stays empty and is filled once the lock is free.
    const StoreLock lock(m_host, m_owner.List().StorePlace(), StoreLock::Wait::ForTidying,
                         StoreLock::Use::Look);
    ProfileHeader header;
    Status status = lock.Held() ? m_owner.LookUpStored(name, header) : lock.Held();
    if (status.Error() == ERROR_BUSY || status.Error() == outcome::kChangeOpen)
    {
        ClearDetails();
        SetWindowTextIn(m_owner.Mode(), Item(Comment), "");
        SetTimer(m_hDlg, kDetailsRetryTimer, kDetailsRetryMs, nullptr);
        return;
    }
    // A program that may not have the lock at all reads the list as it is stored now, as best it can.
    if (status.Error() == outcome::kNoLock)
    {
        m_owner.ReloadList();
        const ProfileHeader* stored = m_owner.List().Find(name.c_str());
        if (stored)
            header = *stored;
        status =
            stored ? Status() : Status(m_owner.List().IsLoaded() ? outcome::kProfileGone : ERROR_READ_FAULT);
    }
    if (!status)
    {
        const ProfileHeader* inMemory = m_owner.List().Find(name.c_str());
        if (status.Error() == outcome::kProfileGone || !inMemory)
        {
            ClearDetails();
            m_goneName = status.Error() == outcome::kProfileGone ? name : "";
            ProfileRowsFollow(m_hDlg);
            return;
        }
        header = *inMemory;
    }
    if (header.nProfRegNum != m_rows.NumberOf(*row))
    {
        m_followedName = name;
        ProfileRowsFollow(m_hDlg);
    }
    ShownProfile shown{name, header.nProfRegNum, std::string(TextOf(header.strProfileInfo)),
                       m_owner.UsesSharedStore()};
    if (shown == m_shownProfile)
        return;
    m_shownProfile.reset(); // until the pane is whole again
    m_summary.UpdateListView(shown.name, shown.number, shown.comment);
    SetWindowTextIn(m_owner.Mode(), Item(Comment), shown.comment);
    m_shownProfile = std::move(shown);
}

void ProfilePage::ClearDetails()
{
    m_shownProfile.reset();
    m_summary.ClearListView();
}

// Makes a change that moves the selection several times, and fills the details pane once, at its end.
void ProfilePage::DeferringDetails(const std::function<void()>& change)
{
    {
        const bool former = std::exchange(m_bDetailsDeferred, true);
        const ScopeExit resume([&] { m_bDetailsDeferred = former; });
        change();
    }
    if (m_bBound)
        ShowProfileDetails();
}

void ProfilePage::ShowStoreLabel() const
{
    SetWindowTextIn(
        m_owner.Mode(), Item(StoreLabel),
        m_host.Text(m_owner.UsesSharedStore() ? text::SharedProfilesLabel : text::OwnProfilesLabel));
}

void ProfilePage::DisableProfileButtons() const
{
    DisableButtons({Add, Edit, Apply, Delete, Import, Export});
}

void ProfilePage::DisableButtons(std::initializer_list<int> buttons) const
{
    for (const int button : buttons)
        DisableDlgItem(m_hDlg, button);
}

// A button that was pressed would otherwise keep the default button's frame.
void ProfilePage::MakeOkTheDefault() const
{
    SendMessageW(Item(Ok), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    for (const int button : {Add, Delete, Edit, Export, Import})
        SendMessageW(Item(button), BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
}

} // namespace qv
