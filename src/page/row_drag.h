// Dragging the selected rows of the profile list to another place in it.
#pragma once

#include "support/handles.h"
#include "support/list_view.h"

namespace qv
{

// The row behind which the dragged rows land when they are dropped on `target`; none: they go to the top.
// Dragged down they land behind the target, and dragged up before it. `dragged` is ascending and not empty.
std::optional<int> RowBeforeDrop(const std::vector<int>& dragged, int target);

// Lives as long as one drag, and holds the mouse capture and the drag image. Points are in the page's client
// coordinates, as its mouse messages have them.
class RowDrag : Pinned
{
public:
    // `start` is in the list's coordinates.
    RowDrag(HWND page, ListView list, POINT start);
    ~RowDrag();

    void OnDragMove(POINT point) const;
    // The row whose name lies under the point. A drop anywhere else changes nothing.
    std::optional<int> DropTarget(POINT point) const;

private:
    LVHITTESTINFO HitTest(POINT point) const;
    void SetInsertMark(int row, bool after) const;

    HWND m_page;
    ListView m_list;
    UniqueImageList m_hDragImage;
};

} // namespace qv
