// Turns the bindings dialog's blank lock control into a button: a picture, a hand cursor and a tooltip. A
// click reaches the dialog as the control's own WM_COMMAND.
#pragma once

#include "support/image.h"
#include "support/language.h"

#include <string>

namespace qv
{

// The control is destroyed with this object.
class LockButton : Pinned
{
public:
    LockButton(HWND dialog, HMODULE resources, Language language, const std::wstring& tip);
    ~LockButton();

    // For the dialog's WM_PAINT: the control itself paints nothing.
    void DrawLockPicture(HDC dialogDC) const;

private:
    static LRESULT CALLBACK LockButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR self);
    void PlaceLockButton() const;
    void ShowLockTip();

    HWND m_dialog;
    UniqueWindow m_button;
    UniqueWindow m_tooltip; // made when the pointer first comes by
    Language m_language;
    std::wstring m_tip;
    std::optional<Image> m_picture;
};

} // namespace qv
