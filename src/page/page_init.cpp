// The profile page: its initialisation and its end.
#include "page/profile_page.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/resource_ids.h"
#include "host/settings.h"
#include "host/text_ids.h"
#include "page/page_look.h"
#include "store/app_profiles.h"
#include "support/debug_log.h"
#include "support/system.h"

#include <utility>

namespace qv
{
namespace
{

using namespace ctl::page;

struct ControlText
{
    int control;
    u16 text;
};

constexpr ControlText kTexts[] = {
    {StoreLabel, text::PageProfilesLabel},
    {Add, text::PageAdd},
    {Delete, text::PageDelete},
    {Edit, text::PageEdit},
    {Apply, text::PageApply},
    {Import, text::PageImport},
    {Export, text::PageExport},
    {CommentLabel, text::PageCommentLabel},
    {RenewHotKeys, text::PageRenewHotKeys},
    {Ok, text::Ok},
    {Cancel, text::PageCancel},
    {SummaryLabel, text::PageSummaryLabel},
    {Bindings, text::PageBindings},
};

constexpr int kControlsWithPageFont[] = {ProfileList, Ok,     Cancel,   Add,   Edit,   Delete,
                                         Import,      Export, Bindings, Apply, Summary};

void MarkClientAsOpened(const Host& host)
{
    constexpr u32 kOpened = 1;
    const HostValues perUser(host, Place::PerUser);
    if (perUser.ReadNumber(value::kClientData) != kOpened)
        perUser.Write(value::kClientData, BytesOf(kOpened), REG_DWORD);
}

} // namespace

bool ProfilePage::OnInit()
{
    if (std::exchange(m_bInitStarted, true))
        return true;
    SetWindowTextIn(m_owner.Mode(), m_hDlg, m_host.Text(text::PageTitle, Host::kLongTextCapacity));
    m_host.ReLayOut(m_hDlg, res::PageLayout);
    m_rows.Attach(Item(ProfileList));
    SetPageFont();
    SetPageTexts();

    m_bBound = m_owner.InitForPage();
    if (!m_bBound)
        return false;
    m_bReadOnly =
        !m_host.Driver().CanChangeSettings() || m_host.Model().Get(model::nType) == model::Type::Fax;
    if (m_host.IsClientConnection())
        ShowStoreLabel();
    m_summary.Init(m_host, Item(Summary));
    // Before the rows, whose selection fills the summary at once. Without its columns the page still gets its
    // rows and bindings, and its initialisation ends after them.
    const bool hasSummary = m_summary.InsertColumns();

    DeferringDetails([&] {
        if (m_owner.List().AddFactoryDefaultIfEmpty())
            ShowFirstProfile();
        else
            FillAndSelectProfiles();
    });
    // The button is there for its hot key alone. A page without its summary ends before the hide below.
    if (!m_host.Capabilities().Get(caps::bHotKeyButton))
        HideDlgItem(m_hDlg, RenewHotKeys);
    if (m_owner.GetConnection().isClient && !m_host.Model().Get(model::bBindingsOnClient))
        DisableDlgItem(m_hDlg, Bindings);
    // Only tidying, which the next opening does when another program holds the store now.
    SyncAppProfiles(m_host, m_owner.List().StorePlace(), StoreLock::Wait::ForTidying);
    UpdateSheetKeepingBooklet();
    if (!hasSummary)
        return false;

    DisableButtons({Comment, CommentLabel});
    ListView(Item(Summary)).SetBackground(GetSysColor(COLOR_BTNFACE));
    HideDlgItem(m_hDlg, RenewHotKeys);
    MakeOkTheDefault();
    SetFocus(Item(Ok));
    return true;
}

void ProfilePage::OnDestroyPage()
{
    m_bBound = false;
    m_drag.reset();
    m_hotKeys.UnregisterPageHotKeys(m_hDlg);
    m_rows.DeleteAllRows();
    m_owner.ReleaseFromPage();
}

void ProfilePage::SetPageFont()
{
    DebugLog("m_wLangID = %x\n", m_owner.LangId());
    const bool hasSegoeUI = IsVistaOrLater();
    if (hasSegoeUI)
        m_owner.DropLanguageOverride();
    m_hPageFont = CreateDialogFont(SelectDialogFont(m_owner.LangId(), hasSegoeUI));
    for (const int control : kControlsWithPageFont)
        SetFont(Item(control), m_hPageFont.get(), false);
}

void ProfilePage::SetPageTexts() const
{
    for (const ControlText& entry : kTexts)
        SetWindowTextIn(m_owner.Mode(), Item(entry.control),
                        m_host.Text(entry.text, Host::kLongTextCapacity));
}

// Selects the applied profile. When it has no row, none is selected; on the narrow platform the first is.
void ProfilePage::FillAndSelectProfiles()
{
    DisableDlgItem(m_hDlg, Placeholder);
    RefillProfileRows();
    m_rows.Select(0);
    UpdateProfileButtons();
    if (!MayEditProfiles())
        DisableButtons({Edit, Delete, Export});
    if (m_owner.Mode().narrow)
        return;

    const std::string applied = m_host.Settings().Get(settings::strAppliedProfile);
    const std::optional<int> row =
        m_rows.FindProfileRow(applied == value::kFactoryDefault ? m_owner.FactoryDefaultName() : applied);
    if (row == 0)
        return;
    if (row)
        m_rows.SelectAndShow(*row);
    m_rows.Deselect(0);
    if (!row && m_owner.List().IsReadOnly())
        DisableButtons({Add, Edit, Delete, Import});
}

// The list was empty, and has just been given the factory default.
void ProfilePage::ShowFirstProfile()
{
    RefillProfileRows();
    SetFocus(m_rows.Window());
    m_rows.Select(0);
    UpdateProfileButtons();
    if (!m_host.IsClientConnection())
        return;
    MarkClientAsOpened(m_host);
    if (m_owner.Store().ReadProfileHeaders().empty())
        DisableDlgItem(m_hDlg, Bindings);
}

bool ProfilePage::MayEditProfiles() const
{
    using model::Type;
    if (!IsOneOf(m_host.Model().Get(model::nType),
                 {Type::PclXl, Type::Pcl5e, Type::Pcl5c, Type::PostScript, Type::PclXlCompatible}))
        return false;
    return m_owner.Mode().narrow || m_host.Sheet().CanEditProfiles() || m_host.Driver().CanChangeSettings() ||
           IsWindows2000();
}

// The host's refresh may switch booklet printing on, which merely opening the page must not do.
void ProfilePage::UpdateSheetKeepingBooklet() const
{
    const bool keepOff =
        m_host.Settings().Get(settings::bKeepBooklet) && !m_host.Settings().Get(settings::bBooklet);
    m_host.Sheet().UpdateSheet();
    if (keepOff)
        m_host.Settings().Set(settings::bBooklet, false);
}

} // namespace qv
