// The prompt for the administrator's password.
#pragma once

#include "dialogs/base_dlg.h"

namespace qv
{

// Normally the entry only goes into the host's model information, for the caller to judge. Where the host's
// sheet asks for unlock mode, the prompt judges it, and the right one removes the stored password.
class CIDTrkPsdConfDlg final : public BaseDlg
{
public:
    // 1 after OK, whatever was entered; 0 after Cancel.
    int DoModal(HWND parent, const Host& host);

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog();
    void OnCommand(int control);
    void OnContextHelp(HWND window) const;
    void ClearPasswordIfRight(HWND parent) const;

    UniqueFont m_editFont;
    std::string m_entry; // taken at OK
};

} // namespace qv
