// The dialog that lists the bindings of applications to profiles, and stores them when it is closed with OK.
#pragma once

#include "dialogs/base_dlg.h"
#include "dialogs/lock_button.h"
#include "store/app_profiles.h"
#include "support/status.h"

namespace qv
{

class CAppProfileDlg final : public BaseDlg
{
public:
    // 1 when OK has stored the bindings, else 0.
    int DoModal(HWND parent, const Host& host);

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog();
    void OnCommand(int control);
    void OnNotify(const NMHDR& notice);
    void OnPaint() const;
    void OnOk();
    Status StoreBindings() const;
    void OnUnlock();

    bool LoadAppProfiles();
    bool InsertColumns() const;
    void FillAppList() const;
    void UpdateButtons() const;
    void SetUpLockButton();
    void FocusOk() const;

    void RunEditor(std::optional<std::size_t> edited);
    void EditCurrent();
    void DeleteSelected();

    bool CanSave() const { return m_bindings && !m_readOnly; }
    bool CanChangeRows() const;

    // One for each row. Nothing when they could not be read: saving would then wipe the stored ones.
    std::optional<AppProfileList> m_bindings;
    // As they were loaded, so that OK can tell what the user changed from what another program changed.
    AppProfileList m_loaded;
    Place m_place = Place::Printer;
    bool m_readOnly = false; // a client only looks at the printer's bindings
    ListView m_list;
    UniqueFont m_listFont;
    std::optional<LockButton> m_lock;
};

} // namespace qv
