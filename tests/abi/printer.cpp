// A printer of the spooler for the host to drive.
#include "abi/printer.h"

#include "host/public_fields.h"
#include "host/records.h"
#include "host/value_names.h"

namespace abi
{
namespace
{

constexpr wchar_t kDriverName[] = L"Windows ABI Host Driver";
// Any DLL that answers DrvDocumentPropertySheets will do; this one is built beside the program.
constexpr wchar_t kDriverFile[] = L"standin_driver.dll";
constexpr wchar_t kInstalledFile[] = L"\\abi_host_driver.dll";

// The spooler's records point to texts that it does not change.
wchar_t* Text(const wchar_t* text)
{
    return const_cast<wchar_t*>(text);
}

bool InstallDriver()
{
    wchar_t directory[MAX_PATH]{};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(directory),
                                    sizeof(directory), &needed))
        return false;
    // The folder and those above it may be missing in a new prefix.
    for (wchar_t* at = directory + 3; *at; ++at)
        if (*at == L'\\')
        {
            *at = 0;
            CreateDirectoryW(directory, nullptr);
            *at = L'\\';
        }
    CreateDirectoryW(directory, nullptr);

    wchar_t source[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, source, MAX_PATH);
    wchar_t* file = source + length;
    while (file > source && file[-1] != L'\\')
        --file;
    CopyText(file, MAX_PATH - (file - source), kDriverFile);
    wchar_t target[MAX_PATH];
    wsprintfW(target, L"%s%s", directory, kInstalledFile);
    if (!CopyFileW(source, target, FALSE))
        return false;

    DRIVER_INFO_3W driver{.cVersion = 3,
                          .pName = Text(kDriverName),
                          .pDriverPath = target,
                          .pDataFile = target,
                          .pConfigFile = target,
                          .pDefaultDataType = Text(L"RAW")};
    return AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
}

HANDLE AddPrinter(const wchar_t* name, const u8* defaultDevMode)
{
    PRINTER_INFO_2W info{.pPrinterName = Text(name),
                         .pPortName = Text(L"FILE:"),
                         .pDriverName = Text(kDriverName),
                         .pDevMode = reinterpret_cast<DEVMODEW*>(const_cast<u8*>(defaultDevMode)),
                         .pPrintProcessor = Text(L"WinPrint"),
                         .pDatatype = Text(L"RAW")};
    return AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
}

} // namespace

HANDLE InstallPrinter(const wchar_t* name, const u8* defaultDevMode)
{
    RemovePrinter(name); // left by a run that did not end
    HANDLE added = AddPrinter(name, defaultDevMode);
    if (!added && InstallDriver())
        added = AddPrinter(name, defaultDevMode);
    if (!added)
        return nullptr;
    ClosePrinter(added);

    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{.DesiredAccess = PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(Text(name), &printer, &access))
        return nullptr;

    // The factory default, with its entry in profile 0's value directory. Without it, the module would reset
    // the current settings whenever its page opens.
    const u32 size = dm::kUsualSize;
    ProfileValueHeader entry{.nType = REG_BINARY, .nSize = size};
    CopyText(entry.strValueName, sizeof(entry.strValueName), value::kDevMode);
    char valueName[MAX_PATH];
    wsprintfA(valueName, value::kProfileValueFormat, kFactoryDefaultNumber, value::kDevMode);
    SetPrinterDataA(printer, valueName, REG_BINARY, const_cast<u8*>(defaultDevMode), size);
    wsprintfA(valueName, value::kDirectoryFormat, kFactoryDefaultNumber);
    SetPrinterDataA(printer, valueName, REG_BINARY, reinterpret_cast<BYTE*>(&entry), sizeof(entry));
    return printer;
}

void RemovePrinter(const wchar_t* name)
{
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{.DesiredAccess = PRINTER_ALL_ACCESS};
    if (OpenPrinterW(Text(name), &printer, &access))
    {
        DeletePrinter(printer);
        ClosePrinter(printer);
    }
}

u32 ReadPrinterValue(HANDLE printer, const char* name, void* buffer, u32 capacity, u32* type)
{
    DWORD needed = 0;
    DWORD storedType = 0;
    const DWORD error = GetPrinterDataA(printer, const_cast<char*>(name), &storedType,
                                        static_cast<BYTE*>(buffer), capacity, &needed);
    if (type)
        *type = storedType;
    return error == ERROR_SUCCESS || error == ERROR_MORE_DATA ? needed : 0;
}

} // namespace abi
