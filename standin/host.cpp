// The stand-in host for one printer.
#include "standin/host.h"

#include "host/model_info.h"
#include "host/settings.h"
#include "host/value_names.h"
#include "support/spooler.h"
#include "support/stream_cipher.h"

namespace standin
{
namespace
{

constexpr std::size_t kWideRowCapacity = 1024;
constexpr i32 kPasswordBlockSize = 32;

const Model& RequiredModel(const std::wstring& printerName)
{
    const Model* model = ModelOfPrinter(printerName);
    if (!model)
        throw std::runtime_error("There is no sample printer named \"" + ToNarrow(printerName, CP_UTF8) +
                                 "\".");
    return *model;
}

// The interfaces hand out writable blocks even of a device mode that they take as constant.
View ViewOf(const DEVMODEW* devMode)
{
    return devMode
               ? View(const_cast<DEVMODEW*>(devMode), std::size_t{devMode->dmSize} + devMode->dmDriverExtra)
               : View();
}

PrivateDataBlock* AsBlock(View block)
{
    return reinterpret_cast<PrivateDataBlock*>(block.Data());
}

// A block's layout only ever grows at its end, so the data that both sizes have means the same in both.
void CopyBlockData(ConstView source, View targetDevMode)
{
    const View target = FindPrivateBlock(targetDevMode, source.Get(block::wModuleId));
    target.From(sizeof(PrivateDataBlock)).Fill(source.From(sizeof(PrivateDataBlock)));
}

} // namespace

Host::Host(const std::wstring& printerName)
    : options{.printerName = printerName}, m_name(printerName), m_model(RequiredModel(printerName)),
      m_printer(OpenPrinterByName(PrinterName::Wide(printerName), PRINTER_ALL_ACCESS)),
      m_resources(LoadBesideProgram(kResourceFile)), m_devMode(DefaultDevMode()),
      m_modelInfo(MakeModelInfo()), m_capabilities(MakeCapabilities(m_model)),
      m_options(MakeOptionRecords(m_model))
{
}

View Host::Option(Feature feature, u32 index)
{
    std::vector<Bytes>& records = Options(feature);
    return index < records.size() && !records[index].empty() ? View(records[index]) : View();
}

void Host::Lock(const std::string& password)
{
    Bytes enciphered(kPasswordBlockSize);
    CStreamCipher().EncipherString(enciphered.data(), password.c_str(), kPasswordBlockSize);
    PrinterValues().Write(value::kAdminPassword, enciphered);

    ModelInfo().Set(model::strHeldPassword, password);
    for (const Flag<u32> flag : {model::bLocked, model::bLockBindings, model::bOfferUnlock})
        ModelInfo().Set(flag, true);
}

const wchar_t* Host::GetPrinterName()
{
    if (options.platformKind != kNarrowPlatform)
        return options.printerName.c_str();
    m_spreadName.clear();
    for (const char byte : ToNarrow(options.printerName, CP_ACP))
        m_spreadName.push_back(static_cast<u8>(byte));
    return m_spreadName.c_str();
}

char* Host::GetPrinterNameA(char* buffer)
{
    WideToAnsi(buffer, options.printerName.c_str());
    return buffer;
}

bool Host::GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed)
{
    DWORD reported = 0;
    const bool done = GetPrinterW(m_printer.get(), level, static_cast<BYTE*>(buffer), size, &reported);
    *needed = reported;
    return done;
}

const void* Host::GetCurrentPaper()
{
    // A custom paper has no record, and the first paper stands in for it.
    const u32 position = Settings().Get(settings::wPaperSizeIdx);
    return GetOption(Feature::PrintSize, position < GetOptionCount(Feature::PrintSize) ? position : 0);
}

DEVMODEW* Host::GetDevMode()
{
    return reinterpret_cast<DEVMODEW*>(DevMode().Data());
}

void Host::SetDevMode(DEVMODEW* devMode)
{
    ReplaceDevMode(ViewOf(devMode));
}

void Host::ResetDevMode(u32)
{
    ReplaceDevMode(DefaultDevMode());
    const Bytes choice = UserValues().Read(value::kClientProfile).value_or(Bytes());
    StoreFactoryDefault(choice.empty() || choice.front() == 0);
}

void Host::UpdateDevMode(DEVMODEW*)
{
    ReplaceDevMode(DevMode());
}

PrivateDataBlock* Host::GetSettings()
{
    return AsBlock(Settings());
}

PrivateDataBlock* Host::GetDevModeSettings(DEVMODEW* devMode)
{
    return FindPrivateData(devMode, PRIVATE_DATA_ID_MAIN);
}

PrivateDataBlock* Host::GetPrivateData(u16 moduleId, u32)
{
    return AsBlock(Block(moduleId));
}

PrivateDataBlock* Host::FindPrivateData(const DEVMODEW* devMode, u16 moduleId)
{
    return AsBlock(FindPrivateBlock(ViewOf(devMode), moduleId));
}

void Host::DiscardPrivateData(u16 moduleId, u32)
{
    const View discarded = Block(moduleId);
    if (!discarded)
        return;
    const View fromThere = DevMode().From(discarded.Data() - DevMode().Data());
    Bytes movedUp = fromThere.From(discarded.Size()).ToBytes();
    movedUp.resize(fromThere.Size());
    fromThere.Fill(movedUp);
}

void Host::SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target)
{
    CopyBlockData({block, block->dwSize}, ViewOf(target));
}

void Host::ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId)
{
    CopyBlockData(FindPrivateBlock(ViewOf(source), moduleId), ViewOf(target));
}

bool Host::ReadPrinterData(const char* name, void* buffer, u32* size)
{
    DWORD needed = 0;
    const DWORD error = GetPrinterDataA(m_printer.get(), std::string(name).data(), nullptr,
                                        static_cast<BYTE*>(buffer), buffer ? *size : 0, &needed);
    *size = error == ERROR_SUCCESS || error == ERROR_MORE_DATA ? needed : 0;
    // To a size query, "true" says that there is nothing left to fetch.
    return buffer ? error == ERROR_SUCCESS : *size == 0;
}

bool Host::WritePrinterData(const char* name, u32 type, const void* data, u32 size)
{
    return WritePrinterDataByHandle(m_printer.get(), name, type, data, size);
}

bool Host::WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data, u32 size)
{
    return SetPrinterDataA(printer, std::string(name).data(), type,
                           static_cast<BYTE*>(const_cast<void*>(data)), size) == ERROR_SUCCESS;
}

bool Host::ReadClientData(const char* name, void* buffer, u32* size)
{
    const std::optional<Bytes> stored = UserValues().Read(name);
    const View target(buffer, *size);
    *size = stored ? static_cast<u32>(stored->size()) : 0;
    if (!stored || (buffer && target.Size() < stored->size()))
        return false;
    target.Fill(*stored);
    return true;
}

bool Host::WriteClientData(const char* name, const void* data, u32 type, u32 size)
{
    return UserValues().Write(name, {data, size}, type);
}

u32 Host::LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8)
{
    return LoadStringW(m_resources.get(), id, buffer, static_cast<int>(capacity));
}

u32 Host::LoadOptionString(u32 id, wchar_t* buffer, u32 capacity)
{
    return LoadString(id, buffer, capacity, nullptr, 0, 0);
}

std::wstring Host::Text(u32 id)
{
    wchar_t buffer[kWideRowCapacity];
    return {buffer, LoadOptionString(id, buffer, kWideRowCapacity)};
}

void Host::ToWideText(wchar_t* out, const wchar_t* text)
{
    CopyText({out, kWideRowCapacity}, text);
}

void Host::AnsiToWide(wchar_t* out, const char* in)
{
    CopyText({out, MAX_PATH}, ToWide(in, CP_ACP));
}

void Host::WideToAnsi(char* out, const wchar_t* in)
{
    CopyText({out, MAX_PATH}, ToNarrow(in, CP_ACP), CP_ACP);
}

int Host::GetDefaultPlugInData(u16 id, void* buffer, u32 parameter)
{
    // The sheet lists the bins in the model's order, so it has no position of its own to give for one.
    if (parameter != kDefaultBlock)
        return 0;
    const Bytes defaults = DefaultDevMode();
    const ConstView found = FindPrivateBlock(ConstView(defaults), id);
    View(buffer, found.Size()).Fill(found);
    return static_cast<int>(found.Size());
}

// Without it in the place in effect, the module resets the user's settings whenever its page opens.
void Host::StoreFactoryDefault(bool shared)
{
    const RegistryKey place = !shared && options.clientConnection ? UserValues() : PrinterValues();
    StoreProfileValue(place, kFactoryDefaultNumber, value::kDevMode, DefaultDevMode());
}

} // namespace standin
