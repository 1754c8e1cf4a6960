// A dialog as its user sees and works it. Texts are in UTF-8.
//
// An action returns once the dialog has dealt with it, and with all that it posted to itself meanwhile.
// Acting on a control that is missing, hidden or disabled fails the test and does nothing.
#pragma once

#include "support/list_view.h"

namespace qv::test
{

class Dialog
{
public:
    // A modeless dialog is wrapped by hand, once it is shown.
    explicit Dialog(HWND window, u16 templateId = 0) : m_window(window), m_templateId(templateId) {}

    HWND Window() const { return m_window; }
    HWND Item(int control) const { return GetDlgItem(m_window, control); }
    u16 TemplateId() const { return m_templateId; }
    bool IsOpen() const { return IsWindowVisible(m_window); }

    std::string Title() const;
    std::string Text(int control) const;
    // Both are false for a control that does not exist.
    bool IsEnabled(int control) const { return IsWindowEnabled(Item(control)); }
    bool IsVisible(int control) const { return IsWindowVisible(Item(control)); }
    bool IsChecked(int control) const { return IsDlgButtonChecked(m_window, control) == BST_CHECKED; }

    // A button, or a static control that notifies.
    void Click(int control) const;
    // Replaces an edit's text, as far as its limit allows. The focus stays in the edit.
    void Type(int control, const std::string& text) const;
    // A key that goes down and up in the control with the focus: VK_RETURN presses the default button.
    void Press(UINT key) const;
    // For what has no action here. It needs no control to be enabled.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Drop-down lists and list boxes.
    void Choose(int control, int index) const;
    int Choice(int control) const;
    // Of a drop-down list.
    std::vector<std::string> Choices(int control) const;

    // List views.
    ListView List(int control) const { return ListView(Item(control)); }
    std::string Cell(int control, int row, int column) const;
    std::vector<std::string> Column(int control, int column = 0) const;
    // Every cell, row by row.
    std::vector<std::vector<std::string>> Rows(int control) const;
    std::vector<int> SelectedRows(int control) const { return List(control).SelectedRows(); }
    // Selects these and no others; the last gets the focus.
    void SelectRows(int control, const std::vector<int>& rows) const;
    // By the text in its first column.
    void SelectRow(int control, const std::string& text) const;
    void DoubleClickRow(int control, int row) const;

    // Delivers the messages that are waiting, and has the dialog painted.
    void Settle() const;

private:
    // Gives the control the focus, as a click would. Null after a failure.
    HWND Reach(int control) const;

    HWND m_window;
    u16 m_templateId;
};

} // namespace qv::test
