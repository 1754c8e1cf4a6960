// Surroundings that a test can pretend or listen to. Each lasts as long as its object:
//
//     const auto windows = PretendWindows(kWindows98);
#pragma once

#include "harness/imports.h"

#include <map>

namespace qv::test
{

struct WindowsRelease
{
    DWORD platform;
    DWORD major;
    DWORD minor;
};
inline constexpr WindowsRelease kWindows98{VER_PLATFORM_WIN32_WINDOWS, 4, 10};
inline constexpr WindowsRelease kWindowsNT4{VER_PLATFORM_WIN32_NT, 4, 0};
inline constexpr WindowsRelease kWindowsXP{VER_PLATFORM_WIN32_NT, 5, 1};
inline constexpr WindowsRelease kWindowsVista{VER_PLATFORM_WIN32_NT, 6, 0};

// Without it the tests run on Windows 7.
ImportPatch PretendWindows(WindowsRelease release);

// The program is explorer.exe: the module works for the printers folder.
ImportPatch PretendExplorer();

// Sleep returns at once.
class SkippedSleep
{
public:
    SkippedSleep();

    std::vector<DWORD> waits; // milliseconds

private:
    ImportPatch m_patch;
};

// A spooler that also knows each printer as \\server\NAME, and can keep the user from administering them.
class PretendedSpooler : Pinned
{
public:
    PretendedSpooler();

    std::string port = "FILE:"; // of every printer
    bool grantsAdministration = true;
    std::vector<ACCESS_MASK> opens; // what each open asked for; 0 without defaults

private:
    template <class Char, class Defaults, class Open>
    BOOL OnOpen(Open open, Char* name, HANDLE* printer, Defaults* wish);

    ImportPatch m_patches[3];
};

using FileContents = std::map<std::string, Bytes>; // by name, without the directory

// The narrow platform's driver lies in a new directory, which is where its value files then belong.
class DriverDirectory : Pinned
{
public:
    DriverDirectory();
    ~DriverDirectory() { std::filesystem::remove_all(m_path); }

    void Write(const std::string& name, const Bytes& data) const;
    FileContents Files() const;

private:
    std::filesystem::path m_path;
    std::string m_driverFile;
    ImportPatch m_patch;
};

// What is sent to the debugger, also by a DLL while it loads. The debug switch is on in every test.
class DebugOutput : Pinned
{
public:
    DebugOutput();
    ~DebugOutput();

    std::vector<std::string> lines; // whole, with prefix and line end

private:
    void* m_handler;
};

// Holds the debug switch, "Debug".
inline standin::RegistryKey DebugSwitchKey()
{
    return {HKEY_LOCAL_MACHINE, R"(SOFTWARE\Halvern\QvDriver)"};
}

} // namespace qv::test
