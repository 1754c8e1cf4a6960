// The stand-in's printers in the spooler.
#include "standin/printer.h"

#include "host/value_names.h"
#include "support/spooler.h"

namespace standin
{
namespace
{

constexpr wchar_t kDriverFile[] = L"standin_driver.dll";

void InstallDriver(const Model& model)
{
    wchar_t directory[MAX_PATH]{};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(directory),
                                    sizeof(directory), &needed))
        ThrowLastError("Cannot find the spooler's driver directory");
    std::filesystem::create_directories(directory);
    std::wstring file = std::filesystem::path(directory) / kDriverFile;
    if (!CopyFileW(BesideProgram(kDriverFile).c_str(), file.c_str(), FALSE))
        ThrowLastError("Cannot copy the printer driver");

    std::wstring name = model.name;
    wchar_t dataType[] = L"RAW";
    DRIVER_INFO_3W driver{.cVersion = 3,
                          .pName = name.data(),
                          .pDriverPath = file.data(),
                          .pDataFile = file.data(),
                          .pConfigFile = file.data(),
                          .pDefaultDataType = dataType};
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
        ThrowLastError("Cannot install the printer driver");
}

bool AddToSpooler(std::wstring name, const Model& model)
{
    std::wstring driver = model.name;
    Bytes devMode = MakeDefaultDevMode(model, name);
    wchar_t port[] = L"FILE:";
    wchar_t processor[] = L"WinPrint";
    wchar_t dataType[] = L"RAW";
    PRINTER_INFO_2W info{.pPrinterName = name.data(),
                         .pPortName = port,
                         .pDriverName = driver.data(),
                         .pDevMode = reinterpret_cast<DEVMODEW*>(devMode.data()),
                         .pPrintProcessor = processor,
                         .pDatatype = dataType};
    return UniquePrinter(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info))) != nullptr;
}

// The module carries these along without looking inside, all but the custom papers and the color data's keys.
void StoreDriverValues(const RegistryKey& place, const Model& model)
{
    struct Assignment
    {
        u16 source;
        u16 paper;
    };
    const Assignment formToTray[] = {{model.sources.back().value, DMPAPER_A4}};
    const u32 installedUnits[] = {static_cast<u32>(model.sources.size()),
                                  static_cast<u32>(model.bins.size())};

    place.Write(value::kSetup, BytesOf(installedUnits));
    place.WriteNumber(value::kCustomPaperCount, static_cast<u32>(model.customPapers.size()));
    place.Write(value::kCustomPaperData, BytesOf(model.customPapers));
    place.Write("HvFormToTray", BytesOf(formToTray));
    place.Write(value::kColorData, Bytes(color_data::kSize));
}

} // namespace

void InstallPrinter(const std::wstring& name, const Model& model)
{
    if (!AddToSpooler(name, model))
    {
        InstallDriver(model);
        if (!AddToSpooler(name, model))
            ThrowLastError("Cannot add the printer " + ToNarrow(name, CP_UTF8));
    }

    StoreDriverValues(DriverDataKey(name), model);
    StoreProfileValue(DriverDataKey(name), kFactoryDefaultNumber, value::kDevMode,
                      MakeDefaultDevMode(model, name));
    PerUserKey(name).Write(value::kProfileCount, {});
    PerUserKey(name).Write(value::kProfileData, {});
}

void RemovePrinter(const std::wstring& name)
{
    if (const UniquePrinter printer = OpenPrinterByName(PrinterName::Wide(name), PRINTER_ALL_ACCESS))
        DeletePrinter(printer.get());
    PerUserKey(name).DeleteKey();
}

const Model* ModelOfPrinter(const std::wstring& name)
{
    const UniquePrinter printer = OpenPrinterByName(PrinterName::Wide(name));
    if (!printer)
        return nullptr;
    const auto info = PrinterInfoW(printer.get());
    for (const Model* model : SampleModels())
        if (info && model->name == TextOrEmpty<wchar_t>(info->pDriverName))
            return model;
    return nullptr;
}

RegistryKey DriverDataKey(const std::wstring& printerName)
{
    return {HKEY_LOCAL_MACHINE, Format(R"(%s\%s\%s)", value::kPrintersKey,
                                       ToNarrow(printerName, CP_ACP).c_str(), value::kDriverDataKey)};
}

RegistryKey PerUserKey(const std::wstring& printerName)
{
    return {HKEY_CURRENT_USER, Format(value::kPerUserKey, ToNarrow(WithCommas(printerName), CP_ACP).c_str())};
}

void StoreProfileValue(const RegistryKey& place, u32 number, const std::string& name, ConstView data)
{
    const std::string directoryName = Format(value::kDirectoryFormat, number);
    auto directory = RecordsOf<ProfileValueHeader>(place.Read(directoryName).value_or(Bytes()));
    auto entry = std::ranges::find_if(
        directory, [&](const ProfileValueHeader& each) { return TextOf(each.strValueName) == name; });
    if (entry == directory.end())
        entry = directory.insert(entry, {.nType = REG_BINARY});
    SetText(entry->strValueName, name);
    entry->nSize = static_cast<u32>(data.Size());

    place.Write(Format(value::kProfileValueFormat, number, name.c_str()), data);
    place.Write(directoryName, BytesOf(directory));
}

} // namespace standin
