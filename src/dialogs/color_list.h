// The owner-drawn drop-down list from which a profile's color is chosen: 16 fixed colors and a custom one.
#pragma once

#include "bridge/host.h"

#include <vector>

namespace qv
{

class ColorList
{
public:
    // Fills the control and selects `initial`, which becomes the custom color when it is none of the others.
    ColorList(const Host& host, HWND combo, TextMode mode, COLORREF initial);

    COLORREF Selected() const;
    // Opens the color dialog when the custom entry has been selected.
    void OnSelectionChanged(HWND dialog) const;
    void DrawItem(const DRAWITEMSTRUCT& item) const;

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    Host m_host;
    HWND m_combo;
    COLORREF m_initial;
    std::vector<std::wstring> m_names; // the host's, loaded once for the list and all its drawing
};

} // namespace qv
