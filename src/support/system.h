// What the module knows of where it runs: the Windows version, the hosting program and its own instance.
#pragma once

#include "support/handles.h"

#include <optional>

namespace qv
{

// Empty when Windows does not say, even when asked twice.
std::optional<OSVERSIONINFOA> WindowsVersion();

bool IsNT4();
bool IsWindows2000();
bool IsWindows2000OrLater();
bool IsVistaOrLater();

// The printers folder runs inside explorer.exe. There the user changes the printer's own defaults, and not
// the settings of one application's job.
bool IsExplorerProcess();

void SetModuleInstance(HINSTANCE instance);
HINSTANCE ModuleInstance();

// Windows made during its life get version 6 of the common controls, whatever the hosting program asks for.
class ActivationScope : Pinned
{
public:
    ActivationScope();
    ~ActivationScope();

private:
    Unique<HANDLE, ReleaseActCtx> m_context;
    std::optional<ULONG_PTR> m_cookie;
};

} // namespace qv
