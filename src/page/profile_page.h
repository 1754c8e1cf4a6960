// The window of the profile page. It shows the page object's state, and turns the user's actions into its
// operations. Defined in profile_page.cpp (messages), page_init.cpp and page_commands.cpp.
#pragma once

#include "controlset/control_set.h"
#include "page/file_dialogs.h"
#include "page/hot_keys.h"
#include "page/profile_rows.h"
#include "page/row_drag.h"
#include "summary/display_profile.h"
#include "support/window.h"

namespace qv
{

class ProfilePage final : public PageView, private DialogWindow
{
public:
    explicit ProfilePage(ApiControlSetProfil& owner);
    ~ProfilePage() override;

    int ShowModal(HWND parent, u16 templateId);
    void ShowModeless(u16 templateId);

    HWND Window() const override { return m_hDlg; }
    int RowCount() const override { return m_rows.RowCount(); }
    void ShowNewProfile(std::string_view name) override;
    void UpdateProfileButtons() override;
    void OnLeave() override;

private:
    // profile_page.cpp
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPageNotify(NMHDR& header);
    void OnRowsNotify(NMHDR& header);
    void OnRowChanged(const NMLISTVIEW& change);
    void OnRowsKey(WORD key) const;
    void OnPageHotKey(WPARAM id) const;
    void OnBeginDrag(const NMLISTVIEW& start);
    void OnDrop(POINT point);
    void DrawPageBitmap() const;
    void PressIfEnabled(int button) const;
    void RefillProfileRows();
    void FollowList();
    // The same, and the rows of those names are selected again, as far as the list still has them.
    void FollowListSelecting(const std::vector<std::string>& names);
    // Posted by the details pane, which learns in the middle of a change of selection that the rows are
    // behind the stored list.
    void OnFollowStore();
    void ShowProfileDetails();
    void ClearDetails();
    void DeferringDetails(const std::function<void()>& change);
    void ShowStoreLabel() const;
    void DisableProfileButtons() const;
    void DisableButtons(std::initializer_list<int> buttons) const;
    void MakeOkTheDefault() const;

    // page_init.cpp
    // False where it stopped short: the host lacks a record, or the summary cannot be set up.
    bool OnInit();
    void OnDestroyPage();
    void SetPageFont();
    void SetPageTexts() const;
    void FillAndSelectProfiles();
    void ShowFirstProfile();
    bool MayEditProfiles() const;
    void UpdateSheetKeepingBooklet() const;

    // page_commands.cpp
    void OnPageCommand(int id, int code);
    void RunCommand(int id);
    // Nothing when no row is selected.
    std::optional<ApiControlSetProfil::Applied> ApplySelectedProfile();
    void OnApply();
    void OnOk();
    void OnCancel() const;
    void OnAdd();
    void OnDelete();
    void EditSelectedProfile();
    void OnImport();
    void OnExport();
    void SwitchProfileStore(bool shared);
    void RunAppProfileDialog() const;
    void ReRegisterPageHotKeys();
    std::optional<PlatformText> AskForFile(Transfer transfer);
    bool Confirm(u16 questionId, u16 titleId, UINT flags = 0) const;

    ApiControlSetProfil& m_owner;
    const Host& m_host;
    ProfileRows m_rows;
    CDisplayProfile m_summary;
    PageHotKeys m_hotKeys;
    std::unique_ptr<RowDrag> m_drag; // during a drag
    UniqueFont m_hPageFont;

    bool m_bInitStarted = false;
    bool m_bBound = false; // the page object has its list and its store
    bool m_bReadOnly = false;
    bool m_bFileDialogOpen = false; // in wide mode, from an Import's or Export's file dialog to its end
    // What the details pane was made from. A summary is built from the profile's header and what its store
    // holds under that number, and the same header in the other store is another profile.
    struct ShownProfile
    {
        std::string name;
        u32 number = 0;
        std::string comment;
        bool sharedStore = false;

        friend bool operator==(const ShownProfile&, const ShownProfile&) = default;
    };

    // The list view reports one change of selection several times, and a command changes it several times.
    // The summary is built when that has settled on another profile.
    bool m_bDetailsDeferred = false;
    // Set where the pane is filled and dropped where it is emptied, so that it never outlives what it names.
    std::optional<ShownProfile> m_shownProfile;
    // For OnFollowStore: the row that stays selected, and the name of a profile that another program has
    // deleted, of which the user is told.
    std::string m_followedName;
    std::string m_goneName;
};

} // namespace qv
