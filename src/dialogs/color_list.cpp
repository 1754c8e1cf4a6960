// The drop-down list of a profile's colors.
#include "dialogs/color_list.h"

#include "host/text_ids.h"
#include "host/value_names.h"
#include "support/window.h"

#include <array>

namespace qv
{
namespace
{

struct NamedColor
{
    u16 name;
    COLORREF color;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGray = RGB(192, 192, 192);

constexpr NamedColor kColors[] = {
    {text::ProfileColorWhite, kWhite},
    {text::ProfileColorBlack, RGB(0, 0, 0)},
    {text::ProfileColorRed, RGB(255, 0, 0)},
    {text::ProfileColorGreen, RGB(0, 255, 0)},
    {text::ProfileColorBlue, RGB(0, 0, 255)},
    {text::ProfileColorCyan, RGB(0, 255, 255)},
    {text::ProfileColorYellow, RGB(255, 255, 0)},
    {text::ProfileColorMagenta, RGB(255, 0, 255)},
    {text::ProfileColorLightGray, kLightGray},
    {text::ProfileColorGray, RGB(128, 128, 128)},
    {text::ProfileColorDarkRed, RGB(128, 0, 0)},
    {text::ProfileColorDarkGreen, RGB(0, 128, 0)},
    {text::ProfileColorDarkBlue, RGB(0, 0, 128)},
    {text::ProfileColorTeal, RGB(0, 128, 128)},
    {text::ProfileColorPurple, RGB(128, 0, 128)},
    {text::ProfileColorOlive, RGB(128, 128, 0)},
    {text::ProfileColorCustom, kWhite},
};
constexpr int kCustomEntry = std::size(kColors) - 1;

// An entry's layout, in pixels.
constexpr int kEntryHeight = 16;
constexpr int kSwatchLeft = 5;
constexpr int kSwatchRight = 50;
constexpr int kNameLeft = 60;

// The color dialog's custom colors, which all of a printer's profiles share.
using CustomColors = std::array<COLORREF, 16>;

CustomColors ReadCustomColors(HANDLE printer)
{
    CustomColors colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = kColors[i].color;

    std::string name = value::kCustomColors;
    std::array<u8, sizeof(colors)> stored{};
    DWORD type = 0;
    DWORD size = 0;
    if (GetPrinterDataA(printer, name.data(), &type, stored.data(), stored.size(), &size) == ERROR_SUCCESS)
        View(colors.data(), sizeof(colors)).Fill(ConstView(stored).First(size));
    return colors;
}

void WriteCustomColors(HANDLE printer, CustomColors colors)
{
    std::string name = value::kCustomColors;
    SetPrinterDataA(printer, name.data(), REG_BINARY, View(colors.data(), sizeof(colors)).Data(),
                    sizeof(colors));
}

int EntryOf(COLORREF color)
{
    int entry = 0;
    while (entry < kCustomEntry && kColors[entry].color != color)
        ++entry;
    return entry;
}

} // namespace

ColorList::ColorList(const Host& host, HWND combo, TextMode mode, COLORREF initial)
    : m_host(host), m_combo(combo), m_initial(initial)
{
    constexpr int kSelectionField = -1;
    Send(CB_SETITEMHEIGHT, kSelectionField, kEntryHeight);
    Send(CB_SETITEMHEIGHT, 0, kEntryHeight);

    for (const NamedColor& entry : kColors)
    {
        const std::wstring& name = m_names.emplace_back(host.Text(entry.name));
        const LRESULT index = mode.narrow
                                  ? SendMessageA(combo, CB_ADDSTRING, 0, AsParam(mode.ToNarrow(name).c_str()))
                                  : Send(CB_ADDSTRING, 0, AsParam(name.c_str()));
        Send(CB_SETITEMDATA, index, entry.color);
    }

    const int selected = EntryOf(initial);
    Send(CB_SETITEMDATA, selected, initial);
    Send(CB_SETCURSEL, selected);
}

COLORREF ColorList::Selected() const
{
    const LRESULT entry = Send(CB_GETCURSEL);
    return entry == CB_ERR ? m_initial : static_cast<COLORREF>(Send(CB_GETITEMDATA, entry));
}

void ColorList::OnSelectionChanged(HWND dialog) const
{
    if (Send(CB_GETCURSEL) != kCustomEntry)
        return;

    HANDLE printer = m_host.Driver().GetPrinterHandle();
    CustomColors customColors = ReadCustomColors(printer);
    CHOOSECOLORA choice{};
    choice.lStructSize = sizeof(choice);
    choice.hwndOwner = dialog;
    choice.rgbResult = m_initial;
    choice.lpCustColors = customColors.data();
    choice.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorA(&choice))
        return;

    Send(CB_SETITEMDATA, kCustomEntry, choice.rgbResult);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    WriteCustomColors(printer, customColors);
}

void ColorList::DrawItem(const DRAWITEMSTRUCT& item) const
{
    if (item.itemID >= std::size(kColors))
        return;
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    const SavedDC saved(dc);

    SelectObject(dc, GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc, item.itemState & ODS_SELECTED ? kLightGray : kWhite);
    PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
    SetDCBrushColor(dc, static_cast<COLORREF>(item.itemData));
    Rectangle(dc, rect.left + kSwatchLeft, rect.top + 1, rect.left + kSwatchRight, rect.bottom - 1);

    RECT nameRect{rect.left + kNameLeft, rect.top, rect.right, rect.bottom};
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, m_names[item.itemID].c_str(), -1, &nameRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

LRESULT ColorList::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_combo, message, wParam, lParam);
}

} // namespace qv
