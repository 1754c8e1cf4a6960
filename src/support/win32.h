// The one way in for the Windows headers, with the macros removed that collide with our names.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <winspool.h>

// The host's driver manager has an operation of this name.
#undef LoadString
