// A list-view control whose rows hold narrow texts.
#include "support/list_view.h"

#include "support/window.h"

#include <array>

namespace qv
{
namespace
{

template <class Column, class Char>
bool Insert(const ListView& list, UINT message, int index, int width, Char* title)
{
    Column column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = title;
    column.iSubItem = index;
    return list.Send(message, index, AsParam(&column)) != -1;
}

} // namespace

LRESULT ListView::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_window, message, wParam, lParam);
}

bool ListView::InsertColumn(int column, int width, std::string title) const
{
    return Insert<LVCOLUMNA>(*this, LVM_INSERTCOLUMNA, column, width, title.data());
}

bool ListView::InsertColumn(int column, int width, std::wstring title) const
{
    return Insert<LVCOLUMNW>(*this, LVM_INSERTCOLUMNW, column, width, title.data());
}

int ListView::AppendRow(std::string text, std::optional<int> image) const
{
    LVITEMA item{};
    item.mask = LVIF_TEXT | (image ? LVIF_IMAGE : 0);
    item.iItem = RowCount();
    item.pszText = text.data();
    item.iImage = image.value_or(0);
    return static_cast<int>(Send(LVM_INSERTITEMA, 0, AsParam(&item)));
}

void ListView::SetText(int row, int column, std::string text) const
{
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = text.data();
    Send(LVM_SETITEMA, 0, AsParam(&item));
}

void ListView::DeleteRow(int row) const
{
    Send(LVM_DELETEITEM, row);
}

void ListView::DeleteAllRows() const
{
    Send(LVM_DELETEALLITEMS);
}

int ListView::RowCount() const
{
    return static_cast<int>(Send(LVM_GETITEMCOUNT));
}

std::string ListView::Text(int row, int column) const
{
    std::array<char, MAX_PATH> buffer{};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = buffer.size();
    Send(LVM_GETITEMTEXTA, row, AsParam(&item));
    return buffer.data();
}

std::vector<int> ListView::SelectedRows() const
{
    std::vector<int> rows;
    for (auto row = NextRow(-1, LVNI_SELECTED); row; row = NextRow(*row, LVNI_SELECTED))
        rows.push_back(*row);
    return rows;
}

std::optional<int> ListView::FocusedRow() const
{
    return NextRow(-1, LVNI_FOCUSED);
}

std::optional<int> ListView::CurrentRow() const
{
    return NextRow(-1, LVNI_FOCUSED | LVNI_SELECTED);
}

void ListView::SetState(int row, UINT state, UINT mask) const
{
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    Send(LVM_SETITEMSTATE, row, AsParam(&item));
}

void ListView::SetBackground(COLORREF color) const
{
    Send(LVM_SETBKCOLOR, 0, color);
    Send(LVM_SETTEXTBKCOLOR, 0, color);
}

std::optional<int> ListView::NextRow(int after, UINT flags) const
{
    // A template without the control answers every message with 0, which is no row behind `after`.
    const auto row = static_cast<int>(Send(LVM_GETNEXTITEM, after, flags));
    return m_window && row > after ? std::optional(row) : std::nullopt;
}

} // namespace qv
