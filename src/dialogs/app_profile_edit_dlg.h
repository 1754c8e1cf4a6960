// The binding editor: the dialog in which one application is bound to a profile.
#pragma once

#include "dialogs/base_dlg.h"
#include "dialogs/known_apps.h"
#include "store/app_profiles.h"

namespace qv
{

class CAppProfileAddEditDlg final : public BaseDlg
{
public:
    // Edits the binding at that position, or without one adds a binding. OK changes `bindings`; storing them
    // is left to the caller.
    CAppProfileAddEditDlg(AppProfileList& bindings, std::optional<std::size_t> edited);

    void DoModal(HWND parent, const Host& host);

private:
    enum class Source
    {
        KnownApp,
        Typed,
    };

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog();
    void OnCommand(int control, UINT notification);
    void OnOk();
    void Bind(std::string_view executable, std::optional<std::size_t> replaced);

    void SetListFonts();
    void FillKnownApps();
    bool FillProfiles();
    void SetEditLimits() const;
    void StartAdding();
    void StartEditing();
    bool SelectKnownApp(std::string_view executable) const;

    void SetSource(Source source);
    void OnSourceClicked(Source source);
    void BrowseForExe() const;
    void UpdateOk() const;

    u16 Title() const;
    std::string TrimmedText(int edit) const;
    std::string KnownExecutable(LRESULT item) const;
    std::string Executable() const;
    const ProfileHeader* SelectedProfile() const;
    LRESULT SendToKnownApps(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    AppProfileList& m_bindings;
    std::optional<std::size_t> m_edited;
    AppProfileEntry m_former; // zeros when adding
    u8 m_flag;

    Source m_source = Source::KnownApp;
    std::vector<KnownApp> m_knownApps;     // a combo item's data is its position here
    std::vector<ProfileHeader> m_profiles; // one for each row, with the texts that it shows
    ListView m_profileList;
    UniqueFont m_listFont;
    UniqueFont m_comboFont;
};

} // namespace qv
