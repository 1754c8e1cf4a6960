// The bindings dialog's lock button.
#include "dialogs/lock_button.h"

#include "host/resource_ids.h"
#include "support/mnemonic.h"
#include "support/window.h"

#include <uxtheme.h>

namespace qv
{
namespace
{

constexpr COLORREF kTransparent = RGB(0, 128, 128);

constexpr COLORREF kTipBackground = RGB(190, 230, 253);
constexpr COLORREF kTipText = RGB(55, 50, 17);
constexpr RECT kTipMargins{5, 5, 5, 5};
constexpr int kTipWidth = 200;
constexpr int kThaiTipWidth = 300;
constexpr int kTipMilliseconds = 7000;

struct Shift
{
    Language language;
    POINT by;
};

// How far the lock moves from its place in the template, in pixels.
constexpr Shift kShifts[] = {
    {Language::Arabic, {-100, 1}}, {Language::Hebrew, {-100, 1}}, {Language::Greek, {-20, 0}},
    {Language::Korean, {-20, 0}},  {Language::Dutch, {-15, 0}},   {Language::Portuguese, {-10, 0}},
    {Language::Russian, {-30, 0}},
};

UniqueWindow CreateTooltip(HWND owner, Language language)
{
    const DWORD direction = IsArabicOrHebrew(language) ? WS_EX_LAYOUTRTL | WS_EX_RIGHT : 0;
    HWND tooltip =
        CreateWindowExA(direction, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
    // A themed tooltip ignores its colors.
    if (IsAppThemed())
        SetWindowTheme(tooltip, L" ", L" ");
    SendMessageW(tooltip, TTM_SETTIPBKCOLOR, kTipBackground, 0);
    SendMessageW(tooltip, TTM_SETTIPTEXTCOLOR, kTipText, 0);
    SendMessageW(tooltip, TTM_SETMARGIN, 0, AsParam(&kTipMargins));
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, language == Language::Thai ? kThaiTipWidth : kTipWidth);
    SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTipMilliseconds);
    return UniqueWindow(tooltip);
}

} // namespace

LockButton::LockButton(HWND dialog, HMODULE resources, Language language, const std::wstring& tip)
    : m_dialog(dialog), m_button(GetDlgItem(dialog, ctl::bindings::Lock)), m_language(language),
      m_tip(StripCaptionMnemonic(tip, language)),
      m_picture(Image::FromResource(resources, res::PictureType, res::LockPicture))
{
    if (m_picture)
        m_picture->SetTransparentColor(kTransparent);
    SetWindowSubclass(m_button.get(), LockButtonProc, 0, AsParam(this));
    PlaceLockButton();
}

LockButton::~LockButton()
{
    RemoveWindowSubclass(m_button.get(), LockButtonProc, 0);
    // The picture may be larger than the control.
    InvalidateRect(m_dialog, nullptr, TRUE);
}

void LockButton::DrawLockPicture(HDC dialogDC) const
{
    const RECT rect = GetControlRect(m_dialog, ctl::bindings::Lock);
    if (m_button && m_picture)
        m_picture->Draw(dialogDC, {rect.left, rect.top});
}

LRESULT CALLBACK LockButton::LockButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR /*id*/, DWORD_PTR self)
{
    switch (message)
    {
    case WM_SETCURSOR:
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    case WM_MOUSEMOVE:
        Param<LockButton>(static_cast<LPARAM>(self)).ShowLockTip();
        return 0;
    default:
        return DefSubclassProc(button, message, wParam, lParam);
    }
}

void LockButton::PlaceLockButton() const
{
    const RECT rect = GetControlRect(m_dialog, ctl::bindings::Lock);
    for (const Shift& shift : kShifts)
        if (shift.language == m_language)
            SetWindowPos(m_button.get(), nullptr, rect.left + shift.by.x, rect.top + shift.by.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Once it has the tool, the tooltip watches the pointer by itself.
void LockButton::ShowLockTip()
{
    if (m_tooltip)
        return;
    m_tooltip = CreateTooltip(m_dialog, m_language);

    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // the hosting program may have the older common controls
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_button.get();
    tool.uId = AsParam(m_button.get());
    tool.lpszText = m_tip.data();
    GetClientRect(m_button.get(), &tool.rect);
    SendMessageW(m_tooltip.get(), TTM_ADDTOOLW, 0, AsParam(&tool));
}

} // namespace qv
