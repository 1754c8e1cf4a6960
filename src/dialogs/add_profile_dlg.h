// The dialog in which a new or a stored profile gets its header: name, comment, icon and color.
#pragma once

#include "dialogs/base_dlg.h"
#include "dialogs/color_list.h"
#include "dialogs/profile_icons.h"
#include "store/profile_list.h"
#include "summary/display_profile.h"

namespace qv
{

class CAddProfileDlg final : public BaseDlg
{
public:
    // Starts from `header`, and after OK (true) has put the entries there; its number is never touched. The
    // summary lists the settings of `summaryProfile`, or without one the current settings. `list` changes
    // only when it is empty: it then gets the factory default's header. May be called again.
    bool DoModal(HWND parent, const Host& host, ProfileHeader& header, UINT codePage,
                 CProfilLinkFromToReg& list, const ProfileHeader* summaryProfile);

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog();
    void OnCommand(int control, UINT notification);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnOk();

    void FillEdit(int edit, std::string_view text, int limit) const;
    void FillIcons();
    void FillColors();
    void FillSummary();
    void DrawIcon(const DRAWITEMSTRUCT& item);

    std::string EnteredName() const;
    bool IsAcceptableName(const std::string& name) const;

    ProfileHeader* m_pHeader = nullptr;
    CProfilLinkFromToReg* m_pProfileList = nullptr;
    const ProfileHeader* m_pSummaryProfile = nullptr;
    std::optional<ProfileIcons> m_icons;
    std::optional<ColorList> m_colors;
    CDisplayProfile m_summary;
};

} // namespace qv
