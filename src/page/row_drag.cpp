// Dragging the selected rows of the profile list to another place in it.
#include "page/row_drag.h"

#include "support/system.h"
#include "support/window.h"

namespace qv
{
namespace
{

// The images of the selected rows, one below the other; null when the control gives none.
UniqueImageList CreateDragImage(const ListView& list)
{
    // Each message returns a new image list that the caller must destroy, hence the owning handle
    // for each row's image.
    UniqueImageList stack;
    for (const int row : list.SelectedRows())
    {
        POINT corner{};
        UniqueImageList image(
            std::bit_cast<HIMAGELIST>(list.Send(LVM_CREATEDRAGIMAGE, row, AsParam(&corner))));
        // The bottom edge of image 0 is the height stacked so far, so with two rows of 20 pixels
        // the third goes in at y = 40. Merging makes a new list, and reset frees the old one only
        // after it has been read.
        IMAGEINFO above{};
        if (!stack)
            stack = std::move(image);
        else if (image && ImageList_GetImageInfo(stack.get(), 0, &above))
            stack.reset(ImageList_Merge(stack.get(), 0, image.get(), 0, 0, above.rcImage.bottom));
    }
    return stack;
}

// Only the topmost dragged row decides, which is why `dragged` must be ascending: {2, 5} on row 3
// lands behind it, since 2 < 3.
bool LandsBehind(const std::vector<int>& dragged, int target)
{
    return !dragged.empty() && dragged.front() < target;
}

} // namespace

std::optional<int> RowBeforeDrop(const std::vector<int>& dragged, int target)
{
    // The dragged rows leave their places, so none of them can serve as the anchor. {3, 4} dropped
    // on 4 starts at 4 and steps up to 2, which leaves the rows where they were; {2} dropped on 0
    // starts at -1 and gives none.
    int row = LandsBehind(dragged, target) ? target : target - 1;
    while (std::ranges::find(dragged, row) != dragged.end())
        --row;
    return row >= 0 ? std::optional(row) : std::nullopt;
}

RowDrag::RowDrag(HWND page, ListView list, POINT start)
    : m_page(page), m_list(list), m_hDragImage(CreateDragImage(list))
{
    if (m_hDragImage)
    {
        ImageList_BeginDrag(m_hDragImage.get(), 0, 0, 0);
        ClientToScreen(m_list.Window(), &start);
        // The desktop window is named here, so this position and those in OnDragMove are screen
        // coordinates.
        ImageList_DragEnter(GetDesktopWindow(), start.x, start.y);
    }
    SetCapture(m_page);
}

RowDrag::~RowDrag()
{
    if (m_hDragImage)
    {
        ImageList_DragLeave(GetDesktopWindow());
        ImageList_EndDrag();
    }
    SetInsertMark(-1, false);
    // By now another window may have taken the capture, and it must keep it. ReleaseCapture sends
    // WM_CAPTURECHANGED to the page before it returns, so that handler runs while this object is
    // being destroyed.
    if (GetCapture() == m_page)
        ReleaseCapture();
}

void RowDrag::OnDragMove(POINT point) const
{
    // The hit test needs the page's coordinates, so it comes before ClientToScreen overwrites
    // `point`.
    const int row = HitTest(point).iItem;
    if (m_hDragImage)
    {
        ClientToScreen(m_page, &point);
        ImageList_DragShowNolock(row >= 0);
        ImageList_DragMove(point.x, point.y);
    }
    // RowBeforeDrop picks the side by the same test, so the mark shows where a drop would land.
    SetInsertMark(row, row >= 0 && LandsBehind(m_list.SelectedRows(), row));
}

std::optional<int> RowDrag::DropTarget(POINT point) const
{
    const LVHITTESTINFO hit = HitTest(point);
    const bool onName = hit.iItem >= 0 && (hit.flags & (LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)) != 0;
    return onName ? std::optional(hit.iItem) : std::nullopt;
}

LVHITTESTINFO RowDrag::HitTest(POINT point) const
{
    // The rest of the structure starts as zeros; the message fills in the flags that DropTarget
    // reads, and returns -1 where there is no row.
    LVHITTESTINFO hit{point};
    MapWindowPoints(m_page, m_list.Window(), &hit.pt, 1);
    hit.iItem = static_cast<int>(m_list.Send(LVM_HITTEST, 0, AsParam(&hit)));
    return hit;
}

// Row -1 removes the mark.
void RowDrag::SetInsertMark(int row, bool after) const
{
    if (!IsVistaOrLater())
        return;
    const LVINSERTMARK mark{sizeof(mark), after ? DWORD{LVIM_AFTER} : 0, row};
    m_list.Send(LVM_SETINSERTMARK, 0, AsParam(&mark));
}

} // namespace qv
