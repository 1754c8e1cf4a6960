// Owners for Win32 handles: each releases what it holds when it goes out of scope.
#pragma once

#include "support/pinned.h"
#include "support/win32.h"

#include <memory>
#include <type_traits>

namespace qv
{

template <auto Release>
struct Releaser
{
    template <class Handle>
    void operator()(Handle handle) const
    {
        Release(handle);
    }
};

template <class Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueDC = Unique<HDC, DeleteDC>;
using UniqueWindow = Unique<HWND, DestroyWindow>;
using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniquePrinter = Unique<HANDLE, ClosePrinter>;
using UniqueFile = Unique<HANDLE, CloseHandle>;
using UniqueSearch = Unique<HANDLE, FindClose>;
using UniqueLocalMemory = Unique<HLOCAL, LocalFree>; // what the system allocates for its caller

// For the calls that fail with INVALID_HANDLE_VALUE: makes their failure the null that an owner expects.
inline HANDLE NullIfInvalid(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// The device context of a window, or of the screen.
class WindowDC : Pinned
{
public:
    explicit WindowDC(HWND window = nullptr) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDC() { ReleaseDC(m_window, m_dc); }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context of one WM_PAINT.
class PaintDC : Pinned
{
public:
    explicit PaintDC(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    ~PaintDC() { EndPaint(m_window, &m_paint); }
    operator HDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Keeps an object selected into a device context.
class Selection : Pinned
{
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// A memory context that draws on, or from, one bitmap.
class BitmapDC
{
public:
    BitmapDC(HDC like, HBITMAP bitmap) : m_dc(CreateCompatibleDC(like)), m_selection(m_dc.get(), bitmap) {}
    operator HDC() const { return m_dc.get(); }

private:
    UniqueDC m_dc;
    Selection m_selection;
};

// Puts back the colours, modes and alignment of a borrowed device context.
class SavedDC : Pinned
{
public:
    explicit SavedDC(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// Runs a function on every way out of a scope.
template <class Function>
class ScopeExit : Pinned
{
public:
    explicit ScopeExit(Function function) : m_function(std::move(function)) {}
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

} // namespace qv
