// Surroundings that a test can pretend or listen to.
#include "harness/pretend.h"

#include <fstream>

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

template <class Char, class Defaults, class Open>
BOOL PretendedSpooler::OnOpen(Open open, Char* name, HANDLE* printer, Defaults* wish)
{
    opens.push_back(wish ? wish->DesiredAccess : 0);
    if (!grantsAdministration && (opens.back() & PRINTER_ACCESS_ADMINISTER))
        return FALSE;
    const std::size_t behindServer = std::basic_string_view<Char>(name).rfind('\\') + 1;
    return open(name + behindServer, printer, wish);
}

PretendedSpooler::PretendedSpooler()
    : m_patches{REPLACE_IMPORT(
                    OpenPrinterA,
                    [this](auto... arguments) { return OnOpen(REAL_IMPORT(OpenPrinterA), arguments...); }),
                REPLACE_IMPORT(
                    OpenPrinterW,
                    [this](auto... arguments) { return OnOpen(REAL_IMPORT(OpenPrinterW), arguments...); }),
                REPLACE_IMPORT(
                    GetPrinterA, [this](HANDLE printer, DWORD level, BYTE* info, DWORD size, DWORD* needed) {
                        const BOOL done = REAL_IMPORT(GetPrinterA)(printer, level, info, size, needed);
                        if (done && level == 2)
                            std::bit_cast<PRINTER_INFO_2A*>(info)->pPortName = port.data();
                        return done;
                    })}
{
}

DriverDirectory::DriverDirectory()
    : m_path(std::filesystem::temp_directory_path() / Format("driver-%lx", GetCurrentProcessId())),
      m_driverFile((m_path / "sample.drv").string()),
      m_patch(REPLACE_IMPORT(GetPrinterDriverA, [this](HANDLE, char* environment, DWORD level, BYTE* info,
                                                       DWORD size, DWORD* needed) {
          if (std::string_view(environment) != "Windows 4.0" || level != 2)
              return false;
          const DRIVER_INFO_2A driver{.pDriverPath = m_driverFile.data()};
          *needed = sizeof(driver);
          View(info, size).Fill(BytesOf(driver));
          return size >= *needed;
      }))
{
    std::filesystem::create_directory(m_path);
}

void DriverDirectory::Write(const std::string& name, const Bytes& data) const
{
    std::ofstream(m_path / name, std::ios::binary) << std::string(data.begin(), data.end());
}

FileContents DriverDirectory::Files() const
{
    FileContents files;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(m_path))
    {
        std::ifstream file(path, std::ios::binary);
        files[path.filename().string()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return files;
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
