// What every part of the stand-in needs.
#pragma once

#include "support/bytes.h"
#include "support/handles.h"
#include "support/text.h"

#include <filesystem>
#include <stdexcept>

namespace standin
{

using namespace qv;

using UniqueLibrary = Unique<HMODULE, FreeLibrary>;

// Ends a set-up that cannot go on, with Windows' reason for the call that has just failed.
[[noreturn]] inline void ThrowLastError(const std::string& what)
{
    const DWORD error = GetLastError();
    throw std::runtime_error(what + ": " + ToNarrow(SystemErrorText(error), CP_UTF8));
}

// The module, the resources and the driver lie beside the program.
inline std::filesystem::path BesideProgram(const std::filesystem::path& file)
{
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(GetModuleHandleW(nullptr), program, MAX_PATH);
    return std::filesystem::path(program).replace_filename(file);
}

inline UniqueLibrary LoadBesideProgram(const std::string& file)
{
    UniqueLibrary library(LoadLibraryW(BesideProgram(file).c_str()));
    if (!library)
        ThrowLastError("Cannot load " + file);
    return library;
}

} // namespace standin
