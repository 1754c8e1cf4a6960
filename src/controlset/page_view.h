// All that the page object knows of its window, while it has one.
#pragma once

#include "support/win32.h"

#include <string_view>

namespace qv
{

class PageView
{
public:
    virtual ~PageView() = default;

    // Null once the window is gone.
    virtual HWND Window() const = 0;
    virtual int RowCount() const = 0;
    // A profile has joined the list: the rows follow, and its own is the only one selected.
    virtual void ShowNewProfile(std::string_view name) = 0;
    virtual void UpdateProfileButtons() = 0;
    // The user turns to another page of the sheet.
    virtual void OnLeave() = 0;
};

} // namespace qv
