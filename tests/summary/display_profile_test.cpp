// The summary in a real list view, whose owner passes its notifications on.
#include "summary/display_profile.h"

#include "summary/every_change.h"
#include "support/window.h"

namespace qv::test
{
namespace
{

// The list view is a child of the owner window, so its notifications reach OwnerProc, which hands
// them to display.OnNotify together with the current text mode.
class DisplayProfile : public SummaryTest
{
public:
    DisplayProfile()
    {
        // The list view's window class must be registered before OpenList can create one.
        InitCommonControls();
        const WNDCLASSW ownerClass{.lpfnWndProc = OwnerProc, .lpszClassName = L"SummaryOwner"};
        // The registration fails harmlessly for later tests in the same process, because the class
        // from the first one remains and OwnerProc finds its fixture through the window.
        RegisterClassW(&ownerClass);
        m_owner.reset(CreateWindowW(ownerClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 320, 200,
                                    nullptr, nullptr, nullptr, nullptr));
        // This must precede OpenList: a list view sends WM_NOTIFYFORMAT while it is being created,
        // and OwnerProc then follows this pointer.
        SetWindowLongPtrW(m_owner.get(), GWLP_USERDATA, AsParam(this));
        OpenList({.narrow = false, .codePage = 1252});
    }

    // Destroys the list view that was open before.
    void OpenList(TextMode ownerMode)
    {
        DestroyWindow(list.Window());
        // Set before the window is created, since the answer to the new list view's
        // WM_NOTIFYFORMAT comes from it.
        m_ownerMode = ownerMode;
        list = ListView(CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 320, 200,
                                      m_owner.get(), nullptr, nullptr, nullptr));
        display.Init(host.Bridge(), list.Window());
        ASSERT_TRUE(display.InsertColumns());
    }

    // The capacity includes the terminator, and the text ends at the first zero.
    std::wstring Cell(int row, int column, int capacity = 300) const
    {
        std::wstring text(capacity, L'\0');
        LVITEMW item{.iSubItem = column, .pszText = text.data(), .cchTextMax = capacity};
        list.Send(LVM_GETITEMTEXTW, row, AsParam(&item));
        return text.c_str();
    }

    Rows Shown() const
    {
        Rows rows;
        for (int row = 0; row < list.RowCount(); ++row)
            rows.push_back(RowText(Cell(row, 0), Cell(row, 1)));
        return rows;
    }

    CDisplayProfile display;
    ListView list;

private:
    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_NOTIFY && message != WM_NOTIFYFORMAT)
            return DefWindowProcW(window, message, wParam, lParam);
        // Read only for these two messages, because the owner receives others during its own
        // creation, before the pointer is stored.
        const DisplayProfile& test = Param<DisplayProfile>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_NOTIFYFORMAT)
            return test.m_ownerMode.narrow ? NFR_ANSI : NFR_UNICODE;
        test.display.OnNotify(Param<NMHDR>(lParam), test.m_ownerMode);
        return 0;
    }

    TextMode m_ownerMode;
    // Declared last and so destroyed first: the child list view goes with it while display and
    // m_ownerMode can still serve its last notifications.
    Unique<HWND, DestroyWindow> m_owner;
};

const Rows kUnchanged{"[<8581>]", "<4031>|<30004>", "<39>;|<43>", "", "[<8582>]", "<1944>"};

TEST_F(DisplayProfile, ShowsAProfileWithManyChangesInOrderAndThenNothingOfIt)
{
    Arrange(AllChangesAtOnce());
    StoreDevMode(4, host.DevMode());
    Rows expected{"[<1933>]", "Many changes", ""};
    // The last unchanged row, "<1944>", stands for an empty list of changes, so it gives way to
    // one row for each change.
    expected.insert(expected.end(), kUnchanged.begin(), kUnchanged.end() - 1);
    for (const SingleChange& each : EveryChange())
        expected.push_back(each.name + '|' + each.value);

    display.UpdateListView("Many", 4, "Many changes");
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(list.FocusedRow(), 0);

    Arrange({});
    display.UpdateListView("", 0, std::nullopt);
    EXPECT_EQ(Shown(), kUnchanged);

    display.ClearListView();
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(DisplayProfile, HasTwoTitledColumnsOnEitherPlatform)
{
    const auto column = [&](int index) {
        wchar_t title[32]{};
        LVCOLUMNW description{.mask = LVCF_TEXT | LVCF_WIDTH, .pszText = title, .cchTextMax = 32};
        list.Send(LVM_GETCOLUMNW, index, AsParam(&description));
        return RowText(title, std::to_wstring(description.cx));
    };
    // This letter shows whether a title went through narrow text, which would turn it into "?".
    host.texts[1919] = L"Ж";
    OpenList({.narrow = false});
    EXPECT_EQ((Rows{column(0), column(1)}), (Rows{"<1918>|110", "Ж|180"}));

    // Set before OpenList, because that is where the columns are inserted.
    host.options.platformKind = 3;
    OpenList({.narrow = true});
    EXPECT_EQ((Rows{column(0), column(1)}), (Rows{"<1918>|110", "?|180"}));
}

TEST_F(DisplayProfile, AnswersEitherKindOfOwnerWithEitherKindOfRow)
{
    const auto lastRow = [&](Changes changes, TextMode ownerMode) {
        changes.push_back(HostText(1944, L"é Ж"));
        Arrange(changes);
        OpenList(ownerMode);
        display.UpdateListView("", 0, std::nullopt);
        return Shown().back();
    };
    EXPECT_EQ(lastRow({}, {true, 1252}), "é ?");
    EXPECT_EQ(lastRow({WideRows()}, {true, 1252}), "é ?");
    // In code page 1252 é is the byte 0xE9, which 1251 reads as й. The expected text thus shows a
    // narrow row widened with the owner's code page, after Ж had already become "?".
    EXPECT_EQ(lastRow({}, {false, 1251}), "й ?");
    EXPECT_EQ(lastRow({WideRows()}, {false, 1252}), "é Ж");
    // Four characters of room hold three of "[<8581>]" and the terminator.
    EXPECT_EQ(Cell(0, 0, 4), L"[<8");
}

TEST_F(DisplayProfile, FollowsASwitchToTheUsersOwnProfiles)
{
    // Both copies get number 1 and differ in this field, so a 2 or a 3 in the last row tells which
    // place was read.
    host.DevMode().Set(U16(86), 2);
    StoreDevMode(1, host.DevMode(), Place::Printer);
    host.DevMode().Set(U16(86), 3);
    StoreDevMode(1, host.DevMode(), Place::PerUser);

    host.ConnectAsClient(Place::Printer);
    display.UpdateListView("One", 1, "");
    EXPECT_EQ(Shown().back(), "<451>|2");

    host.ConnectAsClient(Place::PerUser);
    display.UpdateListView("One", 1, "");
    EXPECT_EQ(Shown().back(), "<451>|3");
}

} // namespace
} // namespace qv::test
