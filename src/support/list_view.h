// A list-view control whose rows hold narrow texts, spoken to without message codes.
#pragma once

#include "support/pinned.h"
#include "support/types.h"
#include "support/win32.h"

#include <optional>
#include <string>
#include <vector>

namespace qv
{

class ListView
{
public:
    explicit ListView(HWND window = nullptr) : m_window(window) {}

    HWND Window() const { return m_window; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Left-aligned. False when the control refuses.
    bool InsertColumn(int column, int width, std::string title) const;
    bool InsertColumn(int column, int width, std::wstring title) const;

    // Returns the new row, or -1.
    int AppendRow(std::string text, std::optional<int> image = std::nullopt) const;
    void SetText(int row, int column, std::string text) const;
    void DeleteRow(int row) const;
    void DeleteAllRows() const;

    int RowCount() const;
    std::string Text(int row, int column = 0) const;

    std::vector<int> SelectedRows() const;
    std::optional<int> FocusedRow() const;
    // The row that is both focused and selected.
    std::optional<int> CurrentRow() const;

    // Row -1 stands for every row.
    void SetState(int row, UINT state, UINT mask) const;
    void Select(int row) const { SetState(row, kCurrent, kCurrent); }
    void Deselect(int row) const { SetState(row, 0, kCurrent); }

    void SetBackground(COLORREF color) const;

    static constexpr UINT kCurrent = LVIS_SELECTED | LVIS_FOCUSED;

private:
    std::optional<int> NextRow(int after, UINT flags) const;

    HWND m_window;
};

// Keeps a list view from laying itself out again for every row.
class RedrawPause : Pinned
{
public:
    // A hidden window is left alone: the end of the pause would show it.
    explicit RedrawPause(ListView list) : m_list(list), m_paused(IsWindowVisible(list.Window()))
    {
        if (m_paused)
            m_list.Send(WM_SETREDRAW, FALSE);
    }
    ~RedrawPause()
    {
        if (!m_paused)
            return;
        m_list.Send(WM_SETREDRAW, TRUE);
        InvalidateRect(m_list.Window(), nullptr, TRUE);
    }

private:
    ListView m_list;
    bool m_paused;
};

} // namespace qv
