// Another program's windows, worked and read from outside.
#include "tour/user.h"

#include "standin/common.h"
#include "support/window.h"

namespace tour
{
namespace
{

using namespace qv;

// Works another program's windows as a person would, with pointer and keys, and reads them back
// through window messages. Type, Choose, ClickItem and SelectRows end by waiting until the control
// shows the change, so the next action meets a settled window. The waiting is done by WaitUntil,
// which checks about every 20 ms and throws after 30 seconds. Keys go to whatever has the focus,
// so nothing else may use the desktop meanwhile.
constexpr ULONGLONG kPatienceMilliseconds = 30000;
constexpr DWORD kPollMilliseconds = 20;
// Includes the terminator, so texts are read up to 511 characters.
constexpr int kTextCapacity = 512;

using TextBuffer = std::array<wchar_t, kTextCapacity>;

// A list view's messages carry pointers, which have to lead into its own process.
template <class T>
class Remote : Pinned
{
public:
    // The value goes over as plain bytes, so a pointer in it must already be an address in the
    // other process, as in Cell.
    Remote(HANDLE process, const T& value)
        : m_process(process),
          m_address(VirtualAllocEx(process, nullptr, sizeof(T), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
    {
        if (!m_address || !WriteProcessMemory(process, m_address, &value, sizeof(T), nullptr))
            standin::ThrowLastError("cannot reach the program");
    }
    // MEM_RELEASE frees the whole allocation and demands a size of 0.
    ~Remote() { VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE); }

    void* Address() const { return m_address; }
    T Read() const
    {
        T value{};
        ReadProcessMemory(m_process, m_address, &value, sizeof(T), nullptr);
        return value;
    }

private:
    HANDLE m_process;
    void* m_address;
};

std::string Quoted(const Texts& texts)
{
    std::string list;
    for (const std::wstring& text : texts)
        list += (list.empty() ? "\"" : ", \"") + ToNarrow(text, CP_UTF8) + '"';
    return list;
}

// When the wait fails, it looks once more, so that the message names both sides: waited in vain
// until it shows "12"; it shows "1".
void WaitToSee(const Texts& expected, const std::function<Texts()>& look)
try
{
    WaitUntil("it shows " + Quoted(expected), [&] { return look() == expected; });
}
catch (const std::runtime_error& error)
{
    throw std::runtime_error(error.what() + ("; it shows " + Quoted(look())));
}

// Absolute coordinates divide the screen into 65536 steps. On a screen 1024 pixels wide, pixel 10
// becomes 21 * 65536 / 2048 = 672, and 672 / 64 = 10.5 lies well inside that pixel, so rounding
// cannot move it to a neighbour.
INPUT MouseInput(POINT point, DWORD button)
{
    // The middle of the pixel, on a scale that spans the screen.
    constexpr int kScale = 0x10000;
    const auto scaled = [](LONG pixel, int metric) {
        return MulDiv(2 * pixel + 1, kScale, 2 * GetSystemMetrics(metric));
    };
    return {.type = INPUT_MOUSE,
            .mi = {.dx = scaled(point.x, SM_CXSCREEN),
                   .dy = scaled(point.y, SM_CYSCREEN),
                   .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button}};
}

void SendKey(WORD key, WORD character, DWORD flags)
{
    INPUT input{.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = character, .dwFlags = flags}};
    SendInput(1, &input, sizeof(input));
}

void Press(WORD key)
{
    SendKey(key, 0, 0);
    SendKey(key, 0, KEYEVENTF_KEYUP);
}

void TypeText(const std::wstring& text)
{
    for (const wchar_t character : text)
    {
        // With KEYEVENTF_UNICODE the key code must be 0 and the character goes in the scan code,
        // so the text does not depend on the keyboard layout.
        SendKey(0, character, KEYEVENTF_UNICODE);
        SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

} // namespace

// Checks the condition before the clock, so one that already holds costs no wait. `holds` may
// throw too, which ends the wait at once.
void WaitUntil(const std::string& what, const std::function<bool()>& holds)
{
    for (const ULONGLONG start = GetTickCount64(); !holds(); Sleep(kPollMilliseconds))
        if (GetTickCount64() - start > kPatienceMilliseconds)
            throw std::runtime_error("waited in vain until " + what);
}

void Window::Click(int control) const
{
    RECT area{};
    GetClientRect(Item(control), &area);
    ClickAt(control, area);
}

void Window::CloseWith(int button) const
{
    Click(button);
    WaitUntilGone();
}

// The click brings the focus, End puts the caret behind the old text, and one Backspace for each
// of its characters empties the field: two for "12".
void Window::Type(int edit, const std::wstring& text) const
{
    Click(edit);
    Press(VK_END);
    for (std::size_t left = Text(edit).size(); left > 0; --left)
        Press(VK_BACK);
    TypeText(text);
    ExpectText(edit, text);
}

void Window::Choose(int dropDown, const std::wstring& entry) const
{
    // Entry 3 takes Home and three times Down. An entry that is missing gives -1, so the first one
    // gets chosen and ExpectText reports the difference.
    const LRESULT position = Send(dropDown, CB_FINDSTRINGEXACT, -1, AsParam(entry.c_str()));
    Click(dropDown);
    // The keys must not start before the list is open, since they are meant to move within it.
    WaitUntil("the list drops down", [&] { return Send(dropDown, CB_GETDROPPEDSTATE); });
    Press(VK_HOME);
    for (LRESULT row = 0; row < position; ++row)
        Press(VK_DOWN);
    Press(VK_RETURN);
    WaitUntil("the list closes", [&] { return !Send(dropDown, CB_GETDROPPEDSTATE); });
    ExpectText(dropDown, entry);
}

// The item must be in view, as nothing here scrolls to it.
void Window::ClickItem(int listBox, int item) const
{
    RECT area{};
    Send(listBox, LB_GETITEMRECT, item, AsParam(&area));
    ClickAt(listBox, area);
    WaitUntil("the item is selected", [&] { return Send(listBox, LB_GETCURSEL) == item; });
}

// The rows must be neighbours, from the top down, and at least one: the first is clicked, each
// further one is added with Shift and Down.
void Window::SelectRows(int listView, const Texts& rows) const
{
    const Texts all = Column(listView, 0);
    // LVM_GETITEMRECT reads from `left` which part of the row is wanted, then overwrites the
    // rectangle with the answer.
    const Remote<RECT> label(m_process, {.left = LVIR_LABEL});
    // For an unknown name the index is one past the last row, for which the list view has no
    // rectangle, so the message returns 0.
    if (!Send(listView, LVM_GETITEMRECT, std::ranges::find(all, rows.front()) - all.begin(),
              AsParam(label.Address())))
        throw std::runtime_error("there is no row " + Quoted({rows.front()}) + " among " + Quoted(all));

    const auto selected = [&] {
        Texts texts;
        for (int row = 0; row < std::ssize(all); ++row)
            if (Send(listView, LVM_GETITEMSTATE, row, LVIS_SELECTED))
                texts.push_back(all[row]);
        return texts;
    };
    ClickAt(listView, label.Read());
    // The first row has to be selected before Shift goes down, since the selection is extended
    // from there.
    WaitToSee({rows.front()}, selected);
    SendKey(VK_SHIFT, 0, 0);
    for (std::size_t more = 1; more < rows.size(); ++more)
        Press(VK_DOWN);
    SendKey(VK_SHIFT, 0, KEYEVENTF_KEYUP);
    WaitToSee(rows, selected);
}

// Does not click first: it relies on the file dialog opening with the focus in its name field.
void Window::EnterFileName(const std::wstring& path) const
{
    TypeText(path);
    Press(VK_RETURN);
    WaitUntilGone();
}

void Window::ExpectText(int control, const std::wstring& text) const
{
    WaitToSee({text}, [&] { return Texts{Text(control)}; });
}

void Window::ExpectColumn(int listView, int column, const Texts& cells) const
{
    WaitToSee(cells, [&] { return Column(listView, column); });
}

// Looks the row up anew on each try, since it may still be on its way or move while the list
// fills.
void Window::ExpectRow(int listView, const Texts& cells) const
{
    WaitToSee(cells, [&] {
        const Texts names = Column(listView, 0);
        const auto row = static_cast<int>(std::ranges::find(names, cells.front()) - names.begin());
        Texts found;
        for (int column = 0; column < std::ssize(cells); ++column)
            found.push_back(Cell(listView, row, column));
        return found;
    });
}

// The system carries the pointers of standard messages, such as WM_GETTEXT and LB_GETITEMRECT,
// into the other process and back; for those of a list view the caller needs Remote. A return of 0
// from the call itself means no answer, which is not the same as a result of 0.
LRESULT Window::Send(int control, UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(Item(control), message, wParam, lParam, SMTO_NORMAL, kPatienceMilliseconds,
                             &result))
        throw std::runtime_error(Format("control %d does not answer", control));
    return static_cast<LRESULT>(result);
}

// In the middle of `area`, which is in the control's client coordinates.
void Window::ClickAt(int control, const RECT& area) const
{
    WaitUntil(Format("control %d can be clicked", control), [&] {
        // A window behind a modal dialog is disabled and would ignore the click, so this waits
        // until the dialog has let go of it.
        return IsWindowEnabled(m_window) && IsWindowEnabled(Item(control)) && IsWindowVisible(Item(control));
    });
    POINT point{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ClientToScreen(Item(control), &point);

    // Wine hears of the pointer from the display as well, and late: old news may carry it back.
    WaitUntil("the pointer rests on the control", [&] {
        SetCursorPos(point.x, point.y);
        Sleep(kPollMilliseconds);
        Send(control, WM_NULL);
        POINT now{};
        return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
    });
    INPUT click[] = {MouseInput(point, MOUSEEVENTF_LEFTDOWN), MouseInput(point, MOUSEEVENTF_LEFTUP)};
    // Both events go in one call, so no other input can come between press and release.
    SendInput(std::size(click), click, sizeof(INPUT));
}

void Window::WaitUntilGone() const
{
    WaitUntil("the window closes", [&] { return !IsWindow(m_window); });
}

std::wstring Window::Text(int control) const
{
    TextBuffer text{};
    Send(control, WM_GETTEXT, text.size(), AsParam(text.data()));
    return text.data();
}

std::wstring Window::Cell(int listView, int row, int column) const
{
    // The text buffer comes first, because the item has to carry its address in the other process.
    // It starts as zeros, so a cell that is not filled in reads as empty.
    const Remote<TextBuffer> text(m_process, {});
    const Remote<LVITEMW> item(
        m_process,
        {.iSubItem = column, .pszText = static_cast<wchar_t*>(text.Address()), .cchTextMax = kTextCapacity});
    Send(listView, LVM_GETITEMTEXTW, row, AsParam(item.Address()));
    return text.Read().data();
}

Texts Window::Column(int listView, int column) const
{
    Texts cells(Send(listView, LVM_GETITEMCOUNT));
    for (int row = 0; row < std::ssize(cells); ++row)
        cells[row] = Cell(listView, row, column);
    return cells;
}

// Takes the command line by value, since CreateProcessW may write into the buffer it is given.
Program::Program(std::wstring commandLine)
{
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        standin::ThrowLastError("cannot start " + Quoted({commandLine}));
    CloseHandle(started.hThread);
    m_process.reset(started.hProcess);
}

// Ends a program that a failed step left running; one that has already exited is not affected.
Program::~Program()
{
    TerminateProcess(m_process.get(), EXIT_FAILURE);
}

Window Program::WaitForWindow(const std::wstring& title) const
{
    HWND window = nullptr;
    WaitUntil("the window " + Quoted({title}) + " is there", [&] {
        // Searches the windows of all programs, so the title must be the only one of its kind on
        // the desktop. While there is none, the handle is null and counts as not visible.
        window = FindWindowW(nullptr, title.c_str());
        // It answers a message only when it is done with its initialisation.
        return IsWindowVisible(window) && IsWindowEnabled(window) &&
               SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMilliseconds, nullptr);
    });
    // The process handle is only lent: the Window must not be used after this Program is gone.
    return {window, m_process.get()};
}

void Program::WaitForExit() const
{
    // A program that is still running after the wait reports STILL_ACTIVE, so the one check below
    // catches a hang as well as a bad exit code.
    DWORD code = STILL_ACTIVE;
    WaitForSingleObject(m_process.get(), kPatienceMilliseconds);
    GetExitCodeProcess(m_process.get(), &code);
    if (code != EXIT_SUCCESS)
        throw std::runtime_error(Format("the program did not end well: code %lu", code));
}

} // namespace tour
