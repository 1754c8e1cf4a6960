// Surroundings that a test can pretend or listen to.
#include "harness/pretend.h"

namespace qv::test
{
namespace
{

DebugOutput* g_listener = nullptr;

// OutputDebugStringA reaches a debugger as an exception. Listening for that needs no import to be replaced,
// which could not be done before a DLL's entry point runs.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != static_cast<DWORD>(DBG_PRINTEXCEPTION_C))
        return EXCEPTION_CONTINUE_SEARCH;
    g_listener->lines.emplace_back(std::bit_cast<const char*>(record.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

} // namespace

ImportPatch PretendWindows(WindowsRelease release)
{
    return REPLACE_IMPORT(GetVersionExA, [release](OSVERSIONINFOA* version) {
        version->dwPlatformId = release.platform;
        version->dwMajorVersion = release.major;
        version->dwMinorVersion = release.minor;
        return TRUE;
    });
}

ImportPatch PretendExplorer()
{
    return REPLACE_IMPORT(GetModuleFileNameW, [](HMODULE module, wchar_t* path, DWORD capacity) -> DWORD {
        if (module)
            return REAL_IMPORT(GetModuleFileNameW)(module, path, capacity);
        CopyText({path, capacity}, LR"(C:\Windows\Explorer.EXE)");
        return lstrlenW(path);
    });
}

SkippedSleep::SkippedSleep()
    : m_patch(REPLACE_IMPORT(Sleep, [this](DWORD milliseconds) { waits.push_back(milliseconds); }))
{
}

DebugOutput::DebugOutput() : m_handler(AddVectoredExceptionHandler(TRUE, OnException))
{
    g_listener = this;
}

DebugOutput::~DebugOutput()
{
    RemoveVectoredExceptionHandler(m_handler);
}

} // namespace qv::test
