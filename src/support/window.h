// Dialog windows and their controls: the edge at which the A or the W call is chosen.
#pragma once

#include "support/handles.h"
#include "support/text.h"

#include <string>

namespace qv
{

// Binds an object to the dialog made from a template, and hands it the dialog's messages. An exception in a
// handler ends that message and goes no further.
class DialogWindow : Pinned
{
public:
    virtual ~DialogWindow() = default;

protected:
    // The dialog's result, or 0 when it cannot be shown.
    int RunModal(HMODULE resources, u16 templateId, HWND owner, bool narrow);
    void CreateModeless(HMODULE resources, u16 templateId, HWND owner, bool narrow);

    // The result is that of a dialog procedure.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    HWND Item(int control) const { return GetDlgItem(m_hDlg, control); }

    // Null before the first message and after the last.
    HWND m_hDlg = nullptr;

private:
    static INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

// The structure that a message's parameter points to.
template <class T>
T& Param(LPARAM lParam)
{
    return *reinterpret_cast<T*>(lParam); // NOLINT(performance-no-int-to-ptr)
}

// The notification that a header begins.
template <class T>
T& NotificationOf(NMHDR& header)
{
    return reinterpret_cast<T&>(header);
}

// The window that a message's parameter names.
inline HWND WindowParam(UINT_PTR parameter)
{
    return reinterpret_cast<HWND>(parameter); // NOLINT(performance-no-int-to-ptr)
}

// A pointer or a handle as a message's parameter.
inline LPARAM AsParam(const void* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

void EnableDlgItem(HWND dialog, int control, bool enable = true);
void DisableDlgItem(HWND dialog, int control);
void HideDlgItem(HWND dialog, int control);
bool IsDlgItemEnabled(HWND dialog, int control);

// A control's rectangle in its dialog's client coordinates.
RECT GetControlRect(HWND dialog, int control);

void SetWindowTextIn(TextMode mode, HWND window, const std::wstring& text);
void SetWindowTextIn(TextMode mode, HWND window, const std::string& text);
// The window's text in the mode's code page.
std::string GetWindowTextIn(TextMode mode, HWND window);

constexpr UINT ReadingFlags(bool rightToLeft)
{
    return rightToLeft ? MB_RTLREADING | MB_RIGHT : 0;
}

int MessageBoxIn(TextMode mode, HWND owner, const std::wstring& text, const std::wstring& caption,
                 UINT flags);

struct FontSpec
{
    std::string face;
    int points = 8;
    BYTE charSet = DEFAULT_CHARSET;
};

// A regular font of that size on the screen.
UniqueFont CreateDialogFont(const FontSpec& spec);
void SetFont(HWND window, HFONT font, bool redraw);

} // namespace qv
