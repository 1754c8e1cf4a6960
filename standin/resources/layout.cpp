// The layout export: what the page's template cannot know before the page is shown.
#include "host/interfaces.h"
#include "host/resource_ids.h"
#include "own_text_ids.h"
#include "support/win32.h"

#include <array>
#include <cstdint>

namespace standin
{
namespace
{

using namespace qv;

struct ControlText
{
    int control;
    std::uint16_t text;
};

// The page's controls to which the module gives no text.
constexpr ControlText kOwnTexts[] = {
    {ctl::page::SharedStore, own::SharedStore},
    {ctl::page::OwnStore, own::OwnStore},
    {ctl::page::EditingHint, own::EditingHint},
};

// In pixels: the column for which the module draws right-to-left rows, and the list's frame around it.
constexpr int kColumnWidth = 245;
constexpr int kWideColumnWidth = 325;
constexpr int kListFrame = 4;

void SetOwnTexts(HWND page, HMODULE resources)
{
    for (const auto& [control, text] : kOwnTexts)
    {
        std::array<wchar_t, MAX_PATH> buffer{};
        LoadStringW(resources, text, buffer.data(), buffer.size());
        SetDlgItemTextW(page, control, buffer.data());
    }
}

void ShowStoreButtons(HWND page)
{
    for (const int button : {ctl::page::SharedStore, ctl::page::OwnStore})
        ShowWindow(GetDlgItem(page, button), SW_SHOWNA);
}

RECT PlaceOf(HWND control)
{
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void Widen(HWND window, int by)
{
    RECT place{};
    GetWindowRect(window, &place);
    SetWindowPos(window, nullptr, 0, 0, place.right - place.left + by, place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A right-to-left row has its icon at a fixed pixel and its name measured from the column's end. The two meet
// only when the list has one exact width, whatever the font. The list is at the page's right edge: the page
// grows with it, and the controls above and below it keep to that edge.
void FitRightToLeftList(HWND page, int columnWidth)
{
    const HWND list = GetDlgItem(page, ctl::page::ProfileList);
    const RECT listPlace = PlaceOf(list);
    const int growth =
        columnWidth + GetSystemMetrics(SM_CXVSCROLL) + kListFrame - (listPlace.right - listPlace.left);

    Widen(page, growth);
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
    {
        const RECT place = PlaceOf(control);
        if (place.right <= listPlace.left)
            continue;
        if (control == list || place.left < listPlace.left)
            Widen(control, growth);
        else
            SetWindowPos(control, nullptr, place.left + growth, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void LayOutPage(HWND page, CApiDriverUIManager& driver)
{
    SetOwnTexts(page, driver.GetResourceModule());
    if (driver.IsClientConnection())
        ShowStoreButtons(page);
    if (GetWindowLongW(page, GWL_EXSTYLE) & WS_EX_RTLREADING)
        FitRightToLeftList(page, driver.IsWideRowLayout() ? kWideColumnWidth : kColumnWidth);
}

} // namespace
} // namespace standin

extern "C" __declspec(dllexport) void ReLayOutDlg_Controls(HWND dialog, std::uint32_t layoutId,
                                                           qv::CApiCtrlSetCollection* collection)
{
    // The other dialogs are right as their templates have them.
    if (layoutId == qv::res::PageLayout)
        standin::LayOutPage(dialog, *collection->GetDriverUIManager());
}
