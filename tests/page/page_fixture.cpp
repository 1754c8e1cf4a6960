// What the page's tests share.
#include "page/page_fixture.h"

namespace qv::test
{

// Drives the page through window messages as a user would, and stores or reads back the host's
// values, so that a test can compare what is shown with what is kept. A dialog's steps are queued
// before the call that opens it, since that call returns only when the dialog is done. Profiles
// and application bindings are written straight to the host, without going through the page.
Ids EnabledButtonsOf(const Dialog& page)
{
    Ids buttons{kAdd, kDelete, kEdit, kImport, kApply, kExport};
    std::erase_if(buttons, [&](int button) { return !page.IsEnabled(button); });
    return buttons;
}

LPARAM PointOnRow(const Dialog& page, int row, int x)
{
    // LVM_GETITEMRECT reads the wanted part of the row from `left`, so that is set before the call
    // overwrites it.
    RECT bounds{.left = LVIR_BOUNDS};
    EXPECT_TRUE(page.List(kRows).Send(LVM_GETITEMRECT, row, AsParam(&bounds)));
    POINT point{bounds.left + x, (bounds.top + bounds.bottom) / 2};
    // The list answers in its own client coordinates, but DragRows sends its mouse messages to the
    // page. A row from 20 to 36 gives y = 28 before this shift.
    MapWindowPoints(page.Item(kRows), page.Window(), &point, 1);
    return MAKELPARAM(point.x, point.y);
}

void BeginDrag(const Dialog& page)
{
    // A row must be selected already: at(0) throws on an empty selection.
    const NMLISTVIEW start{.hdr = {page.Item(kRows), kRows, LVN_BEGINDRAG},
                           .iItem = page.SelectedRows(kRows).at(0)};
    page.Send(WM_NOTIFY, kRows, AsParam(&start));
}

void DragRows(const Dialog& page, const Ids& rows, int target)
{
    page.SelectRows(kRows, rows);
    BeginDrag(page);
    page.Send(WM_MOUSEMOVE, MK_LBUTTON, PointOnRow(page, target));
    page.Send(WM_LBUTTONUP, 0, PointOnRow(page, target));
}

void PageFixture::OnPage(Steps steps)
{
    ExpectDialog(std::move(steps));
    EXPECT_EQ(TheModule().RunProfile(nullptr, host.Collection(), nullptr, nullptr), 0);
}

void PageFixture::VisitPage(const Steps& steps)
{
    OnPage([&](Dialog page) {
        if (steps)
            steps(page);
        // The steps must leave the page open, as this click is what closes it.
        page.Click(IDCANCEL);
    });
}

ImportPatch PageFixture::UseNarrowPlatform()
{
    host.options.platformKind = 3;
    return PretendWindows(kWindows98);
}

void PageFixture::ExpectHeader(std::string name, std::string comment)
{
    // The strings are captured by value, because the steps run after this function has returned.
    ExpectDialog([name, comment](Dialog header) {
        header.Type(kName, name);
        if (!comment.empty())
            header.Type(kComment, comment);
        header.Click(IDOK);
    });
}

// Any message box that the save brings up has to be expected before this call.
bool PageFixture::SaveAs(std::string name)
{
    ExpectHeader(std::move(name));
    return TheModule().RunSaveAsProfile(nullptr, host.Collection(), nullptr) != 0;
}

void PageFixture::StoreProfiles(const Names& names, Place place)
{
    u32 number = 0;
    for (const std::string& name : names)
    {
        Bytes devMode = host.DefaultDevMode();
        // The copies tell profiles and places apart: the first two get 11 and 12 for the printer,
        // 21 and 22 elsewhere. The increment also numbers the header below, from 1.
        View(devMode).Set(kCopies, (place == Place::Printer ? 10 : 20) + ++number);
        host.StoreProfile(MakeHeader(name, number, "About " + name), {{"Default DevMode", devMode}}, place);
    }
}

void PageFixture::StoreManyProfiles(int count)
{
    Names names;
    for (int number = 1; number <= count; ++number)
        names.push_back(Format("P%d", number));
    StoreProfiles(names);
}

Names PageFixture::StoredValuesOf(u32 number, Place place) const
{
    Names names = host.Values(place).Names();
    std::erase_if(names,
                  [&](const std::string& name) { return !name.starts_with(Format("QVP_%04u", number)); });
    return names;
}

void PageFixture::BindApplications(const std::vector<u32>& numbers, Place place) const
{
    std::vector<AppProfileEntry> entries;
    for (const u32 number : numbers)
    {
        AppProfileEntry& entry = entries.emplace_back(AppProfileEntry{.nProfRegNum = number});
        SetText(entry.strAppName, Format("App %u", number));
        SetText(entry.strAppExe, Format("app%u.exe", number));
    }
    // The count is a value of its own beside the records, so both are written together, even for
    // an empty list.
    host.Values(place).WriteNumber("QvProfileAppCount", static_cast<u32>(entries.size()));
    host.Values(place).Write("QvProfileAppData", BytesOf(entries));
}

std::vector<AppProfileEntry> PageFixture::StoredBindings(Place place) const
{
    return RecordsOf<AppProfileEntry>(host.Values(place).Read("QvProfileAppData").value_or(Bytes()),
                                      host.Values(place).ReadNumber("QvProfileAppCount").value_or(0));
}

void PageFixture::ExpectLastError(DWORD error, u32 titleId)
{
    char text[MAX_PATH]{};
    ASSERT_NE(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0, text, MAX_PATH, nullptr), 0U);
    ASSERT_FALSE(messageBoxes.empty());
    // The system's text ends in a line break, so it is cut there and compared as a prefix; the box
    // may say more after it.
    EXPECT_THAT(messageBoxes.back().text, testing::StartsWith(std::string(text, std::strcspn(text, "\r\n"))));
    EXPECT_EQ(messageBoxes.back().caption, host.Utf8Text(titleId));
}

PageFixture::ServerPrinter::ServerPrinter(TestHost& host, std::string port)
    : m_port(std::move(port)),
      m_patches{
          REPLACE_IMPORT(OpenPrinterW,
                         [&host](wchar_t*, HANDLE* printer, PRINTER_DEFAULTSW* defaults) {
                             // The asked name is ignored and the host's own printer opened, so the
                             // server's name never has to exist.
                             std::wstring localName = host.Name();
                             return REAL_IMPORT(OpenPrinterW)(localName.data(), printer, defaults);
                         }),
          REPLACE_IMPORT(GetPrinterA,
                         [this](HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
                             const BOOL done = REAL_IMPORT(GetPrinterA)(printer, level, buffer, size, needed);
                             // A call that only asks for the size fails and leaves the buffer
                             // alone. The port name points into this object, which must outlive
                             // the caller's use of it.
                             if (done && level == 2)
                                 Param<PRINTER_INFO_2A>(AsParam(buffer)).pPortName = m_port.data();
                             return done;
                         }),
      }
{
    host.options.printerName = LR"(\\server\queue)";
}

} // namespace qv::test
