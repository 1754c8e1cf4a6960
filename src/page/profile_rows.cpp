// The rows of the page's profile list.
#include "page/profile_rows.h"

#include "host/resource_ids.h"
#include "support/window.h"

namespace qv
{
namespace
{

constexpr int kExpectedRows = 10;
constexpr COLORREF kSelectedBackground = RGB(0xDD, 0xDD, 0xDD);

// Pixels.
constexpr int kFirstColumnWidth = 245;
constexpr int kListBorders = 4;
constexpr int kRoomBesideName = 60;
constexpr int kIconMargin = 2;
constexpr int kNameIndent = 38;
// A right-to-left list is not mirrored; its rows are drawn from the right.
constexpr int kMirroredRightMargin = 10;
constexpr int kMirroredNameIndent = 32;
constexpr int kMirroredIconLeft = 205;
constexpr int kWideLayoutExtra = 80;

void SetRowColors(HDC dc, bool selected, bool readOnly)
{
    SetTextColor(dc, GetSysColor(readOnly ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    if (readOnly)
        SetBkColor(dc, GetSysColor(COLOR_INACTIVEBORDER));
    else
        SetBkColor(dc, selected ? kSelectedBackground : GetSysColor(COLOR_WINDOW));
}

void DrawName(HDC dc, const RECT& rect, const std::string& name, TextMode mode)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const POINT at{rect.left + kNameIndent, (rect.top + rect.bottom - metrics.tmHeight) / 2};
    constexpr UINT kOptions = ETO_CLIPPED | ETO_OPAQUE;
    if (mode.narrow)
    {
        ExtTextOutA(dc, at.x, at.y, kOptions, &rect, name.c_str(), static_cast<UINT>(name.size()), nullptr);
        return;
    }
    const std::wstring wide = mode.ToWide(name);
    ExtTextOutW(dc, at.x, at.y, kOptions, &rect, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

void DrawNameRightToLeft(HDC dc, RECT rect, const std::string& name)
{
    rect.left += kIconMargin;
    rect.right -= kMirroredRightMargin;
    SetTextAlign(dc, TA_RTLREADING);
    SetBkMode(dc, OPAQUE);
    ExtTextOutA(dc, rect.left, rect.top, ETO_OPAQUE, &rect, " ", 1, nullptr);
    rect.right -= kMirroredNameIndent;
    // The page's font has the language's character set, which says how to read the narrow text.
    DrawTextA(dc, name.c_str(), -1, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The row's rectangle less a pixel at the top and at the bottom, in which its name is written.
RECT BandOf(const DRAWITEMSTRUCT& item)
{
    RECT band = item.rcItem;
    InflateRect(&band, 0, -1);
    return band;
}

} // namespace

void ProfileRows::Attach(HWND listView)
{
    ListView::operator=(ListView(listView));
    Send(LVM_SETITEMCOUNT, kExpectedRows);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = kFirstColumnWidth;
    Send(LVM_INSERTCOLUMNA, 0, AsParam(&column));
    CreateProfileIconList();
}

void ProfileRows::RefillProfileRows(const std::list<ProfileHeaderNode>& profiles, bool hideFactoryDefault)
{
    const int top = static_cast<int>(Send(LVM_GETTOPINDEX));
    m_rows = RowsOf(profiles, hideFactoryDefault);
    {
        const RedrawPause pause(*this);
        DeleteAllRows();
        for (const Row& row : m_rows)
            AddProfileRow(row);
    }
    FitColumnWidth();
    // A row that is scrolled to from below comes to stand at the top.
    ScrollTo(RowCount() - 1);
    ScrollTo(top);
}

void ProfileRows::SelectAndShow(int row) const
{
    Select(row);
    ScrollTo(row);
}

bool ProfileRows::Shows(const std::list<ProfileHeaderNode>& profiles, bool hideFactoryDefault) const
{
    return m_rows == RowsOf(profiles, hideFactoryDefault);
}

std::optional<int> ProfileRows::FindProfileRow(std::string_view name) const
{
    const auto row = std::ranges::find(m_rows, name, &Row::name);
    return row == m_rows.end() ? std::nullopt : std::optional(static_cast<int>(row - m_rows.begin()));
}

std::string ProfileRows::NameOf(int row) const
{
    return row >= 0 && row < std::ssize(m_rows) ? m_rows[row].name : "";
}

std::optional<u32> ProfileRows::NumberOf(int row) const
{
    return row >= 0 && row < std::ssize(m_rows) ? std::optional(m_rows[row].number) : std::nullopt;
}

std::vector<std::string> ProfileRows::SelectedNames() const
{
    std::vector<std::string> names;
    for (const int row : SelectedRows())
        names.push_back(NameOf(row));
    return names;
}

void ProfileRows::MeasureIconItem(MEASUREITEMSTRUCT& item)
{
    if (const LONG height = m_icons.Size().cy; height > 0)
        item.itemHeight = height;
}

void ProfileRows::DrawProfileRow(const DRAWITEMSTRUCT& item, const RowStyle& style)
{
    if (item.itemID >= m_rows.size() || (item.itemAction != ODA_DRAWENTIRE && item.itemAction != ODA_SELECT))
        return;
    if (style.rightToLeft)
    {
        DrawProfileRowRTL(item, style);
        return;
    }
    const Row& row = m_rows[item.itemID];
    const SavedDC saved(item.hDC);
    SetRowColors(item.hDC, (item.itemState & ODS_SELECTED) != 0, style.readOnly);
    DrawName(item.hDC, BandOf(item), row.name, style.mode);
    m_icons.Draw(item.hDC, row.icon, {item.rcItem.left + kIconMargin, item.rcItem.top + kIconMargin});
}

void ProfileRows::DrawProfileRowRTL(const DRAWITEMSTRUCT& item, const RowStyle& style)
{
    const Row& row = m_rows[item.itemID];
    const SavedDC saved(item.hDC);
    SetRowColors(item.hDC, (item.itemState & ODS_SELECTED) != 0, style.readOnly);
    DrawNameRightToLeft(item.hDC, BandOf(item), row.name);
    const int iconLeft = kMirroredIconLeft + (style.wideLayout ? kWideLayoutExtra : 0);
    m_icons.Draw(item.hDC, row.icon, {item.rcItem.left + iconLeft, item.rcItem.top + kIconMargin});
}

std::vector<ProfileRows::Row> ProfileRows::RowsOf(const std::list<ProfileHeaderNode>& profiles,
                                                  bool hideFactoryDefault)
{
    std::vector<Row> rows;
    for (const ProfileHeader& header : profiles)
        if (!hideFactoryDefault || header.nProfRegNum != kFactoryDefaultNumber)
            rows.push_back({header.strProfileName, header.nProfRegNum, header.nProfileIcon});
    return rows;
}

void ProfileRows::AddProfileRow(const Row& row) const
{
    AppendRow(row.name, static_cast<int>(row.icon));
}

void ProfileRows::ScrollTo(int row) const
{
    if (row >= 0 && row < RowCount())
        Send(LVM_ENSUREVISIBLE, row, FALSE);
}

// As wide as the list beside its scroll bar, or as the longest name needs.
void ProfileRows::FitColumnWidth() const
{
    RECT rect{};
    GetWindowRect(Window(), &rect);
    LRESULT width = rect.right - rect.left - kListBorders;
    for (const Row& row : m_rows)
        width = std::max(width, Send(LVM_GETSTRINGWIDTHA, 0, AsParam(row.name.c_str())) + kRoomBesideName);
    width -= std::max(GetSystemMetrics(SM_CXVSCROLL), 0);
    if (width > 0)
        Send(LVM_SETCOLUMNWIDTH, 0, LOWORD(width));
}

// The rows draw their own icons. The control needs these for its hit test and its drag images.
void ProfileRows::CreateProfileIconList()
{
    const int side = GetSystemMetrics(SM_CXICON);
    UniqueImageList images(ImageList_Create(side, side, ILC_MASK, res::ProfileIconCount, 1));
    for (int icon = 0; icon < res::ProfileIconCount; ++icon)
        if (const HBITMAP bitmap = m_icons.Bitmap(icon))
            ImageList_Add(images.get(), bitmap, nullptr);
    // The control destroys the images that it is given.
    if (Window())
        Send(LVM_SETIMAGELIST, LVSIL_SMALL, AsParam(images.release()));
}

} // namespace qv
