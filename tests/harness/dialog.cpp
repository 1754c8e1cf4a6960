// A dialog as its user sees and works it.
#include "harness/dialog.h"

#include "support/window.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

constexpr int kTextCapacity = 2048;
constexpr int kMessageLimit = 10000;

std::string TextOfWindow(HWND window)
{
    wchar_t text[kTextCapacity]{};
    GetWindowTextW(window, text, kTextCapacity);
    return ToNarrow(text, CP_UTF8);
}

bool IsOfClass(HWND window, const char* className)
{
    char actual[64]{};
    GetClassNameA(window, actual, sizeof(actual));
    return CompareNoCase(actual, className) == 0;
}

} // namespace

std::string Dialog::Title() const
{
    return TextOfWindow(m_window);
}

std::string Dialog::Text(int control) const
{
    EXPECT_TRUE(Item(control)) << "There is no control " << control;
    return TextOfWindow(Item(control));
}

void Dialog::Click(int control) const
{
    if (const HWND window = Reach(control))
        SendMessageW(window, IsOfClass(window, WC_BUTTONA) ? BM_CLICK : WM_LBUTTONDOWN, 0, 0);
    Settle();
}

void Dialog::Type(int control, const std::string& text) const
{
    if (const HWND edit = Reach(control))
    {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, AsParam(ToWide(text, CP_UTF8).c_str()));
    }
    Settle();
}

void Dialog::Press(UINT key) const
{
    constexpr LPARAM kPressed = 1;
    constexpr LPARAM kReleased = 0xC0000001;
    const HWND target = IsChild(m_window, GetFocus()) ? GetFocus() : m_window;
    PostMessageW(target, WM_KEYDOWN, key, kPressed);
    PostMessageW(target, WM_KEYUP, key, kReleased);
    Settle();
}

LRESULT Dialog::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    const LRESULT result = SendMessageW(m_window, message, wParam, lParam);
    Settle();
    return result;
}

void Dialog::Choose(int control, int index) const
{
    const HWND list = Reach(control);
    if (!list)
        return;
    const bool dropDown = IsOfClass(list, WC_COMBOBOXA);
    EXPECT_EQ(SendMessageW(list, dropDown ? CB_SETCURSEL : LB_SETCURSEL, index, 0), index)
        << "Control " << control << " has no such entry";
    if (dropDown)
        Send(WM_COMMAND, MAKEWPARAM(control, CBN_SELENDOK), AsParam(list));
    static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
    Send(WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), AsParam(list));
}

int Dialog::Choice(int control) const
{
    const HWND list = Item(control);
    return static_cast<int>(
        SendMessageW(list, IsOfClass(list, WC_COMBOBOXA) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

std::vector<std::string> Dialog::Choices(int control) const
{
    std::vector<std::string> choices;
    for (LRESULT index = 0; index < SendMessageW(Item(control), CB_GETCOUNT, 0, 0); ++index)
    {
        wchar_t text[kTextCapacity]{};
        SendMessageW(Item(control), CB_GETLBTEXT, index, AsParam(text));
        choices.push_back(ToNarrow(text, CP_UTF8));
    }
    return choices;
}

std::string Dialog::Cell(int control, int row, int column) const
{
    wchar_t text[kTextCapacity]{};
    LVITEMW item{.iSubItem = column, .pszText = text, .cchTextMax = kTextCapacity};
    List(control).Send(LVM_GETITEMTEXTW, row, AsParam(&item));
    return ToNarrow(item.pszText, CP_UTF8);
}

std::vector<std::string> Dialog::Column(int control, int column) const
{
    std::vector<std::string> cells;
    for (int row = 0; row < List(control).RowCount(); ++row)
        cells.push_back(Cell(control, row, column));
    return cells;
}

std::vector<std::vector<std::string>> Dialog::Rows(int control) const
{
    std::vector<std::vector<std::string>> rows(List(control).RowCount());
    LVCOLUMNW probe{.mask = LVCF_WIDTH};
    for (int column = 0; List(control).Send(LVM_GETCOLUMNW, column, AsParam(&probe)); ++column)
        for (int row = 0; row < std::ssize(rows); ++row)
            rows[row].push_back(Cell(control, row, column));
    return rows;
}

void Dialog::SelectRows(int control, const std::vector<int>& rows) const
{
    if (!Reach(control))
        return;
    const ListView list = List(control);
    list.SetState(-1, 0, LVIS_SELECTED);
    for (const int row : rows)
    {
        ASSERT_LT(row, list.RowCount()) << "Control " << control << " has no such row";
        list.Select(row);
    }
    Settle();
}

void Dialog::SelectRow(int control, const std::string& text) const
{
    const std::vector<std::string> texts = Column(control);
    const auto found = std::ranges::find(texts, text);
    ASSERT_TRUE(found != texts.end()) << "No row \"" << text << "\" in " << testing::PrintToString(texts);
    SelectRows(control, {static_cast<int>(found - texts.begin())});
}

void Dialog::DoubleClickRow(int control, int row) const
{
    SelectRows(control, {row});
    const NMITEMACTIVATE notification{.hdr = {Item(control), static_cast<UINT_PTR>(control), NM_DBLCLK},
                                      .iItem = row};
    Send(WM_NOTIFY, control, AsParam(&notification));
}

void Dialog::Settle() const
{
    MSG message;
    for (int count = 0; IsOpen() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count)
    {
        ASSERT_LT(count, kMessageLimit) << "The dialog never comes to rest: message " << message.message;
        if (IsDialogMessageW(m_window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND Dialog::Reach(int control) const
{
    if (!IsVisible(control) || !IsEnabled(control))
    {
        ADD_FAILURE() << "Control " << control << " of \"" << Title() << "\" is "
                      << (!Item(control)       ? "missing"
                          : IsVisible(control) ? "disabled"
                                               : "hidden");
        return nullptr;
    }
    SetFocus(Item(control));
    return Item(control);
}

} // namespace qv::test
