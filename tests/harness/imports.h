// The built module, and the replacing of one of its imports from a test:
//
//     const auto refusal = REPLACE_IMPORT(OpenPrinterW, [&](wchar_t* name, HANDLE* out, PRINTER_DEFAULTSW*
//     wish) {
//         return wish ? FALSE : REAL_IMPORT(OpenPrinterW)(name, out, wish);
//     });
//
// The import is replaced in the DLL, in the host's resource module and in the test program, which holds the
// module's code a second time. The stand-in and the test itself therefore get the replacement too.
#pragma once

#include "standin/module.h"

#include <functional>

#define REPLACE_IMPORT(function, ...) ::qv::test::ReplaceImport(decltype(&function){}, #function, __VA_ARGS__)
// Windows' own function, for use inside a replacement.
#define REAL_IMPORT(function) std::bit_cast<decltype(&function)>(::qv::test::RealImport(#function))

namespace qv::test
{

// Registered and loaded on first use: TheModule().RunProfile(...), TheModule().Make<CApiProfil>("CProfil").
const standin::Module& TheModule();

// What lies at a relative address of a loaded binary.
template <class T>
T* InBinary(HMODULE binary, std::size_t address)
{
    return reinterpret_cast<T*>(reinterpret_cast<u8*>(binary) + address);
}

// One of its IMAGE_DIRECTORY_ENTRY_ tables.
template <class T>
const T* DirectoryOf(HMODULE binary, int entry)
{
    const auto* headers = InBinary<IMAGE_NT_HEADERS>(binary, InBinary<IMAGE_DOS_HEADER>(binary, 0)->e_lfanew);
    return InBinary<T>(binary, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

// One function that a binary imports.
struct Import
{
    std::string library;
    std::string name; // empty for an import by number
    void** slot;
};
std::vector<Import> ImportsOf(HMODULE binary);

// Keeps a replacement in force. Patches of the same import end in the reverse order of their making.
class [[nodiscard]] ImportPatch : Pinned
{
public:
    ImportPatch(const char* name, void* replacement, std::function<void()> atEnd);
    ~ImportPatch();

private:
    std::vector<std::pair<void**, void*>> m_former;
    std::function<void()> m_atEnd;
};

void* RealImport(const char* name);

template <class Result, class... Arguments, class Lambda>
ImportPatch ReplaceImport(Result (*)(Arguments...), const char* name, Lambda replacement)
{
    // An import is a plain function, so it finds its closure here. Each lambda has a type, and so a list, of
    // its own.
    static std::vector<std::function<Result(Arguments...)>> inForce;
    inForce.push_back(std::move(replacement));
    Result (*entry)(Arguments...) = [](Arguments... arguments) { return inForce.back()(arguments...); };
    return {name, std::bit_cast<void*>(entry), [] { inForce.pop_back(); }};
}

} // namespace qv::test
