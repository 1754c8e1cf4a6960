// The functions that the module exports to its host.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD /*reason*/, void* /*reserved*/)
{
    return TRUE;
}
