// The settings summary in a dialog's two-column list view.
#pragma once

#include "bridge/host.h"
#include "summary/summary_row.h"
#include "support/list_view.h"
#include "support/text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qv
{

// The list view holds no texts: it asks its owner for them, and the owner passes that on to OnNotify. The
// list view may be destroyed before this object.
class CDisplayProfile
{
public:
    // Comes first, and again for each new list view.
    void Init(const Host& host, HWND listView);
    // False when the list view refuses one.
    bool InsertColumns();

    // Replaces the rows. An empty name stands for the current settings. With a comment, even an empty one,
    // the color data listed are the profile's; without one, the printer's.
    void UpdateListView(std::string_view profileName, u32 profileNumber,
                        std::optional<std::string_view> comment);
    void ClearListView();

    // Answers the list view's request for a text, in the owner's width. Ignores every other notification.
    void OnNotify(NMHDR& header, TextMode ownerMode) const;

private:
    void Answer(LVITEMA& item) const;
    void Answer(LVITEMW& item, TextMode ownerMode) const;
    void InsertItems() const;
    std::wstring_view CellText(int row, int column) const;

    Host m_host;
    ListView m_list;
    TextMode m_rowMode;
    std::vector<SummaryRow> m_rows; // row i belongs to item i
};

} // namespace qv
