// The page's system-wide Alt + letter keys, whose letters go by the language.
#pragma once

#include "support/language.h"
#include "support/win32.h"

#include <optional>
#include <span>

namespace qv
{

struct HotKey
{
    int id;
    char letter;
    int button;
};

class PageHotKeys
{
public:
    // A key that another program holds is left to it.
    void RegisterPageHotKeys(HWND page, Language language);
    void UnregisterPageHotKeys(HWND page) const;

    // The button that a WM_HOTKEY stands for. None before the first registration.
    std::optional<int> ButtonOf(WPARAM id) const;

private:
    std::span<const HotKey> m_keys;
};

} // namespace qv
