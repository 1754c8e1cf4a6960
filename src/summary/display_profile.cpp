// The settings summary in a dialog's two-column list view.
#include "summary/display_profile.h"

#include "host/summary_text_ids.h"
#include "summary/catalogue.h"
#include "support/window.h"

namespace qv
{
namespace
{

// UpdateListView has the settings summarized, keeps the rows in m_rows and inserts one item per
// row without its text. When the list view needs a text, it notifies its owner, and OnNotify
// fetches the cell from m_rows and converts it to the owner's width. Init has to come first, then
// InsertColumns. Items and rows must stay in step, because an item's index selects its row and its
// lParam points at it.
struct Column
{
    int index;
    int width;
    u16 title;
};
constexpr Column kNameColumn{0, 110, text::SummarySettingColumn};
constexpr Column kValueColumn{1, 180, text::SummaryValueColumn};

// Item and Char select the narrow or the wide structure. The callback constant in place of a text
// makes the list view ask for it later. The lParam is the address of an element of m_rows, so that
// vector must not grow or be replaced while items exist.
template <class Item, class Char>
void InsertItem(const ListView& list, UINT message, Char* askOwner, int index, const SummaryRow& row)
{
    Item item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_DI_SETITEM;
    item.iItem = index;
    item.pszText = askOwner;
    item.lParam = AsParam(&row);
    list.Send(message, 0, AsParam(&item));
}

} // namespace

void CDisplayProfile::Init(const Host& host, HWND listView)
{
    m_host = host;
    m_list = ListView(listView);
    m_rows.clear();
}

bool CDisplayProfile::InsertColumns()
{
    const auto insert = [&](const Column& column) {
        const std::wstring title = m_host.Text(column.title);
        if (!m_host.IsNarrow())
            return m_list.InsertColumn(column.index, column.width, title);
        return m_list.InsertColumn(column.index, column.width,
                                   ToNarrow(title, CodePageOf(LanguageOf(m_host.LangId()))));
    };
    return insert(kNameColumn) && insert(kValueColumn);
}

void CDisplayProfile::UpdateListView(std::string_view profileName, u32 profileNumber,
                                     std::optional<std::string_view> comment)
{
    {
        // The inner block ends the pause before UpdateWindow paints, so the list view is drawn
        // once, with its new rows.
        const RedrawPause pause(m_list);
        ClearListView();
        summary::Summary summary = summary::Summarize(m_host, {profileName, profileNumber, comment});
        m_rows = std::move(summary.rows);
        m_rowMode = summary.mode;
        InsertItems();
        m_list.SetState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    UpdateWindow(m_list.Window());
}

void CDisplayProfile::ClearListView()
{
    // The items go before the rows that they point to.
    m_list.DeleteAllRows();
    m_rows.clear();
}

void CDisplayProfile::OnNotify(NMHDR& header, TextMode ownerMode) const
{
    // The owner's width decides which request is answered, not the width of the rows; the two can
    // differ.
    const UINT request = ownerMode.narrow ? LVN_GETDISPINFOA : LVN_GETDISPINFOW;
    if (header.hwndFrom != m_list.Window() || header.code != request)
        return;
    if (ownerMode.narrow)
        Answer(NotificationOf<NMLVDISPINFOA>(header).item);
    else
        Answer(NotificationOf<NMLVDISPINFOW>(header).item, ownerMode);
}

void CDisplayProfile::Answer(LVITEMA& item) const
{
    // A request that does not ask for text leaves the item untouched.
    if (item.mask & LVIF_TEXT)
        CopyText(BufferOf(item.pszText, item.cchTextMax),
                 m_rowMode.ToNarrow(CellText(item.iItem, item.iSubItem)), m_rowMode.codePage);
}

void CDisplayProfile::Answer(LVITEMW& item, TextMode ownerMode) const
{
    if (!(item.mask & LVIF_TEXT))
        return;
    std::wstring text(CellText(item.iItem, item.iSubItem));
    // The bytes of a narrow row are read in the owner's code page, in which it has stored the comment.
    if (m_rowMode.narrow && ownerMode.codePage != m_rowMode.codePage)
        text = ownerMode.ToWide(m_rowMode.ToNarrow(text));
    CopyText(BufferOf(item.pszText, item.cchTextMax), text);
}

void CDisplayProfile::InsertItems() const
{
    int index = 0;
    for (const SummaryRow& row : m_rows)
    {
        if (m_rowMode.narrow)
            InsertItem<LVITEMA>(m_list, LVM_INSERTITEMA, LPSTR_TEXTCALLBACKA, index++, row);
        else
            InsertItem<LVITEMW>(m_list, LVM_INSERTITEMW, LPSTR_TEXTCALLBACKW, index++, row);
    }
}

std::wstring_view CDisplayProfile::CellText(int row, int column) const
{
    // An index outside the rows, as after they were cleared, gives an empty text.
    if (row < 0 || row >= std::ssize(m_rows))
        return {};
    return column == kNameColumn.index ? m_rows[row].name : m_rows[row].value;
}

} // namespace qv
