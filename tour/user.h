// Another program's windows, worked with the mouse and the keyboard, and read as they stand on the screen.
//
// Input is only queued, so whatever is expected of it is waited for. What does not come about in time is
// thrown as a std::runtime_error.
#pragma once

#include "support/handles.h"

#include <functional>
#include <string>
#include <vector>

namespace tour
{

using Texts = std::vector<std::wstring>;

void WaitUntil(const std::string& what, const std::function<bool()>& holds);

class Window
{
public:
    Window(HWND window, HANDLE process) : m_window(window), m_process(process) {}

    HWND Handle() const { return m_window; }

    void Click(int control) const;
    // Clicks a button, and waits for the window to go.
    void CloseWith(int button) const;
    // Replaces an edit's text.
    void Type(int edit, const std::wstring& text) const;
    // An entry of a drop-down list, and one of a list box.
    void Choose(int dropDown, const std::wstring& entry) const;
    void ClickItem(int listBox, int item) const;
    // Selects these neighboring rows of a list view, by their first column, and no others.
    void SelectRows(int listView, const Texts& rows) const;
    // For a file dialog, which opens with the focus in its name field.
    void EnterFileName(const std::wstring& path) const;

    // Of a label, an edit or a drop-down list.
    void ExpectText(int control, const std::wstring& text) const;
    // The whole of a list view's column.
    void ExpectColumn(int listView, int column, const Texts& cells) const;
    // A row that begins with these cells.
    void ExpectRow(int listView, const Texts& cells) const;

private:
    HWND Item(int control) const { return GetDlgItem(m_window, control); }
    LRESULT Send(int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void ClickAt(int control, const RECT& area) const;
    void WaitUntilGone() const;
    std::wstring Text(int control) const;
    std::wstring Cell(int listView, int row, int column) const;
    Texts Column(int listView, int column) const;

    HWND m_window;
    HANDLE m_process;
};

// A program that is running. It is ended by force unless it has ended by itself.
class Program : qv::Pinned
{
public:
    explicit Program(std::wstring commandLine);
    ~Program();

    // Its window of that title, once that is shown and takes input.
    Window WaitForWindow(const std::wstring& title) const;
    // Expects it to end, with success.
    void WaitForExit() const;

private:
    qv::Unique<HANDLE, CloseHandle> m_process;
};

} // namespace tour
