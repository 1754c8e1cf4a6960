// Dialog windows and their controls.
#include "support/window.h"

#include "support/guarded.h"

#include <utility>

namespace qv
{
namespace
{

// The object that the dialog now being created belongs to. The creation parameter would come too late: an
// owner-drawn list asks for its row height before WM_INITDIALOG.
DialogWindow* g_pPendingDialog = nullptr;

} // namespace

int DialogWindow::RunModal(HMODULE resources, u16 templateId, HWND owner, bool narrow)
{
    g_pPendingDialog = this;
    const INT_PTR result = narrow
                               ? DialogBoxParamA(resources, MAKEINTRESOURCEA(templateId), owner, DlgProc, 0)
                               : DialogBoxParamW(resources, MAKEINTRESOURCEW(templateId), owner, DlgProc, 0);
    g_pPendingDialog = nullptr;
    return result > 0 ? static_cast<int>(result) : 0;
}

void DialogWindow::CreateModeless(HMODULE resources, u16 templateId, HWND owner, bool narrow)
{
    g_pPendingDialog = this;
    m_hDlg = narrow ? CreateDialogParamA(resources, MAKEINTRESOURCEA(templateId), owner, DlgProc, 0)
                    : CreateDialogParamW(resources, MAKEINTRESOURCEW(templateId), owner, DlgProc, 0);
    g_pPendingDialog = nullptr;
}

INT_PTR CALLBACK DialogWindow::DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_pPendingDialog && GetWindowLongPtrW(dialog, GWLP_USERDATA) == 0)
    {
        g_pPendingDialog->m_hDlg = dialog;
        SetWindowLongPtrW(dialog, GWLP_USERDATA, AsParam(std::exchange(g_pPendingDialog, nullptr)));
    }
    const LONG_PTR bound = GetWindowLongPtrW(dialog, GWLP_USERDATA);
    if (bound == 0)
        return FALSE;

    auto& self = Param<DialogWindow>(bound);
    const bool handled = Guarded(false, [&] { return self.OnMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY)
        self.m_hDlg = nullptr;
    return handled ? TRUE : FALSE;
}

void EnableDlgItem(HWND dialog, int control, bool enable)
{
    EnableWindow(GetDlgItem(dialog, control), enable);
}

void DisableDlgItem(HWND dialog, int control)
{
    EnableDlgItem(dialog, control, false);
}

void HideDlgItem(HWND dialog, int control)
{
    ShowWindow(GetDlgItem(dialog, control), SW_HIDE);
}

bool IsDlgItemEnabled(HWND dialog, int control)
{
    return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE;
}

RECT GetControlRect(HWND dialog, int control)
{
    RECT rect{};
    GetWindowRect(GetDlgItem(dialog, control), &rect);
    // Mapped as two points, left and right come out in order in a mirrored dialog too.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void SetWindowTextIn(TextMode mode, HWND window, const std::wstring& text)
{
    if (mode.narrow)
        SetWindowTextA(window, mode.ToNarrow(text).c_str());
    else
        SetWindowTextW(window, text.c_str());
}

void SetWindowTextIn(TextMode mode, HWND window, const std::string& text)
{
    if (mode.narrow)
        SetWindowTextA(window, text.c_str());
    else
        SetWindowTextW(window, mode.ToWide(text).c_str());
}

std::string GetWindowTextIn(TextMode mode, HWND window)
{
    if (mode.narrow)
    {
        const int capacity = GetWindowTextLengthA(window) + 1;
        std::string text(capacity, '\0');
        text.resize(GetWindowTextA(window, text.data(), capacity));
        return text;
    }
    const int capacity = GetWindowTextLengthW(window) + 1;
    std::wstring text(capacity, L'\0');
    text.resize(GetWindowTextW(window, text.data(), capacity));
    return mode.ToNarrow(text);
}

int MessageBoxIn(TextMode mode, HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags)
{
    if (mode.narrow)
        return MessageBoxA(owner, mode.ToNarrow(text).c_str(), mode.ToNarrow(caption).c_str(), flags);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
}

UniqueFont CreateDialogFont(const FontSpec& spec)
{
    constexpr int kPointsPerInch = 72;
    const int height = MulDiv(spec.points, GetDeviceCaps(WindowDC(), LOGPIXELSY), kPointsPerInch);
    return UniqueFont(CreateFontA(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, spec.charSet,
                                  OUT_TT_PRECIS, CLIP_EMBEDDED, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                  spec.face.c_str()));
}

void SetFont(HWND window, HFONT font, bool redraw)
{
    SendMessageW(window, WM_SETFONT, AsParam(font), redraw);
}

} // namespace qv
