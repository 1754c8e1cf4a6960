// The host's managers.
#include "abi/host.h"

#include "host/settings.h"
#include "host/text_ids.h"
#include "host/value_names.h"

namespace abi
{
namespace
{

// ToWideText gets no capacity from its caller, so this is the bound that it copies with.
constexpr std::size_t kWideRowCapacity = 1024; // of ToWideText

struct HostText
{
    u32 id;
    const wchar_t* text;
};
// The ampersand of the None text matters to a check: CheckCollection expects the summary to read
// "None", so the module has to take the mnemonic out.
constexpr HostText kTexts[] = {
    {text::ControlSetName, L"Profile"},
    {text::None, L"&None"},
    {text::FactoryDefaultName, L"Factory Default"},
    {text::FactoryDefaultComment, L"The printer's own settings"},
};

// Returns the length in the buffer, without the terminator. An id without a text still empties the
// buffer and returns 0; without a buffer or capacity nothing is written.
u32 LoadText(u32 id, wchar_t* buffer, u32 capacity)
{
    const wchar_t* text = Driver::TextOf(id);
    if (!buffer || !capacity)
        return 0;
    CopyText(buffer, capacity, text ? text : L"");
    // The length is that of the buffer and not of the text, so a text cut to the capacity is
    // counted as it arrived.
    return text ? static_cast<u32>(lstrlenW(buffer)) : 0;
}

// Copies the data behind the header of `source` into the block of the same module in `target`, as far as
// both reach: a block's layout only grows at its end.
void CopyBlockData(const PrivateDataBlock* source, DEVMODEW* target)
{
    // A target without a block of that module stays as it is, since no block is ever added here. A
    // null source is allowed: ConvertPlugInData passes on what FindBlock gave it.
    PrivateDataBlock* block = source ? FindBlock(target, source->wModuleId) : nullptr;
    if (!block)
        return;
    // The smaller block sets the length: with blocks of 120 and 80 bytes, 80 less the header are
    // copied, and the rest of the target's block keeps its values.
    const u32 size =
        (source->dwSize < block->dwSize ? source->dwSize : block->dwSize) - sizeof(PrivateDataBlock);
    // Both sides skip the header, so the target keeps its own id, layout version and size.
    memcpy(block + 1, source + 1, size);
}

} // namespace

void MakeDefaultDevMode(u8* devMode, const wchar_t* printerName)
{
    // Whatever is not set below stays 0, all the driver settings behind the main block's header
    // among them.
    memset(devMode, 0, dm::kUsualSize);
    const View whole(devMode, dm::kUsualSize);
    CopyText(reinterpret_cast<wchar_t*>(devMode), CCHDEVICENAME, printerName);
    whole.Set(dm::dmSpecVersion, DM_SPECVERSION);
    whole.Set(dm::dmSize, dm::kPublicSize);
    // FindBlock walks exactly this many bytes, so the value has to agree with the size of the main
    // block below.
    whole.Set(dm::dmDriverExtra, dm::kPrivateSize);
    whole.Set(dm::dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES);
    whole.Set(dm::dmOrientation, DMORIENT_PORTRAIT);
    whole.Set(dm::dmPaperSize, DMPAPER_A4);
    whole.Set(dm::dmCopies, 1);

    const PrivateDataBlock main{.dwTag = PrivateDataBlock::kTag,
                                .wModuleId = PRIVATE_DATA_ID_MAIN,
                                .wLayoutVersion = kMainLayoutVersion,
                                .dwSize = dm::kPrivateSize};
    // The block goes right behind the public part, at the dmSize offset where FindBlock starts to
    // look. Just the header is copied.
    memcpy(devMode + dm::kPublicSize, &main, sizeof(main));
}

PrivateDataBlock* FindBlock(const DEVMODEW* devMode, u16 moduleId)
{
    if (!devMode)
        return nullptr;
    // The result points into the device mode itself and is writable, even though the parameter is
    // const: what a caller changes there changes the device mode.
    auto* at = reinterpret_cast<u8*>(const_cast<DEVMODEW*>(devMode)) + devMode->dmSize;
    const u8* end = at + devMode->dmDriverExtra;
    while (static_cast<std::size_t>(end - at) >= sizeof(PrivateDataBlock))
    {
        auto* block = reinterpret_cast<PrivateDataBlock*>(at);
        // A block smaller than its own header would stop the walk from advancing, with a size of 0
        // for ever, and one larger than the rest would lead it past the end.
        if (block->dwTag != PrivateDataBlock::kTag || block->dwSize < sizeof(PrivateDataBlock) ||
            block->dwSize > static_cast<std::size_t>(end - at))
            return nullptr;
        if (block->wModuleId == moduleId)
            return block;
        at += block->dwSize;
    }
    return nullptr;
}

// Keeps the pointer to the name and not a copy, so the text has to outlive the driver.
Driver::Driver(const wchar_t* printerName, HANDLE printer) : m_name(printerName), m_printer(printer)
{
    MakeDefaultDevMode(m_devMode, m_name);

    char narrowName[MAX_PATH];
    char key[MAX_PATH + sizeof(value::kPerUserKey)];
    wsprintfA(key, value::kPerUserKey, GetPrinterNameA(narrowName));
    RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_userValues, nullptr);

    // A new per-user store, with the empty list that the module expects to find. Without it, the module's
    // first use would reset the current settings.
    RegDeleteTreeA(m_userValues, nullptr);
    // Both values exist with a length of 0, so ClientDataExists is true for them and
    // ReadClientData gives size 0. They are written after the tree is cleared, which would
    // otherwise take them too.
    WriteClientData(value::kProfileCount, nullptr, REG_BINARY, 0);
    WriteClientData(value::kProfileData, nullptr, REG_BINARY, 0);
}

// This host's user leaves nothing behind.
Driver::~Driver()
{
    // The values go through the open key, so this has to come before RegCloseKey.
    RegDeleteTreeA(m_userValues, nullptr);
    RegCloseKey(m_userValues);
    ClosePrinter(m_printer);
}

const wchar_t* Driver::TextOf(u32 id)
{
    for (const HostText& each : kTexts)
        if (each.id == id)
            return each.text;
    return nullptr;
}

void Driver::SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target)
{
    CopyBlockData(block, target);
}

// Closes the gap by moving everything behind the block down, and fills the freed end with zeros.
// dmDriverExtra keeps its value. A module without a block changes nothing.
void Driver::DiscardPrivateData(u16 moduleId, u32)
{
    PrivateDataBlock* block = GetPrivateData(moduleId, 0);
    if (!block)
        return;
    u8* const end = m_devMode + sizeof(m_devMode);
    u8* const from = reinterpret_cast<u8*>(block);
    // Read before the move, which overwrites the block's header.
    const std::size_t size = block->dwSize;
    memmove(from, from + size, end - from - size);
    memset(end - size, 0, size);
}

// For a stored value of 8 bytes, a call without a buffer sets the size to 8 and returns false; for
// a missing value it sets 0 and returns true. With a buffer, true means that the value was read.
bool Driver::ReadPrinterData(const char* name, void* buffer, u32* size)
{
    DWORD needed = 0;
    const DWORD error = GetPrinterDataA(m_printer, const_cast<char*>(name), nullptr,
                                        static_cast<BYTE*>(buffer), buffer ? *size : 0, &needed);
    *size = error == ERROR_SUCCESS || error == ERROR_MORE_DATA ? needed : 0;
    // A size query is false for a value that exists.
    return buffer ? error == ERROR_SUCCESS : *size == 0;
}

bool Driver::WritePrinterData(const char* name, u32 type, const void* data, u32 size)
{
    return WritePrinterDataByHandle(m_printer, name, type, data, size);
}

bool Driver::WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data, u32 size)
{
    return SetPrinterDataA(printer, const_cast<char*>(name), type,
                           static_cast<BYTE*>(const_cast<void*>(data)), size) == ERROR_SUCCESS;
}

void Driver::ResetDevMode(u32)
{
    ++told.devModeResets;
    MakeDefaultDevMode(m_devMode, m_name);
}

void Driver::SetDevMode(DEVMODEW* devMode)
{
    ++told.devModeSets;
    // The size comes from the device mode's own fields and is cut to the host's buffer. A shorter
    // one leaves the old bytes behind it in place.
    const std::size_t size = std::size_t{devMode->dmSize} + devMode->dmDriverExtra;
    memcpy(m_devMode, devMode, size < sizeof(m_devMode) ? size : sizeof(m_devMode));
}

bool Driver::GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed)
{
    DWORD reported = 0;
    const bool done = GetPrinterW(m_printer, level, static_cast<BYTE*>(buffer), size, &reported);
    *needed = reported;
    return done;
}

PrivateDataBlock* Driver::GetDevModeSettings(DEVMODEW* devMode)
{
    return FindBlock(devMode, PRIVATE_DATA_ID_MAIN);
}

u32 Driver::LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8)
{
    return LoadText(id, buffer, capacity);
}

u32 Driver::LoadOptionString(u32 id, wchar_t* buffer, u32 capacity)
{
    return LoadText(id, buffer, capacity);
}

PrivateDataBlock* Driver::FindPrivateData(const DEVMODEW* devMode, u16 moduleId)
{
    return FindBlock(devMode, moduleId);
}

char* Driver::GetPrinterNameA(char* buffer)
{
    // The buffer has to hold MAX_PATH bytes, the bound that WideToAnsi converts with. It is
    // returned so that a call can stand as an argument, as in the constructor.
    WideToAnsi(buffer, m_name);
    return buffer;
}

void Driver::ToWideText(wchar_t* out, const wchar_t* text)
{
    CopyText(out, kWideRowCapacity, text);
}

void Driver::AnsiToWide(wchar_t* out, const char* in)
{
    // A length of -1 converts the terminator too. A text that does not fit makes the call return
    // 0, and the caller then gets an empty string instead of an unterminated one.
    if (!MultiByteToWideChar(CP_ACP, 0, in, -1, out, MAX_PATH))
        out[0] = 0;
}

void Driver::WideToAnsi(char* out, const wchar_t* in)
{
    if (!WideCharToMultiByte(CP_ACP, 0, in, -1, out, MAX_PATH, nullptr, nullptr))
        out[0] = 0;
}

bool Driver::WriteClientData(const char* name, const void* data, u32 type, u32 size)
{
    return RegSetValueExA(m_userValues, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

bool Driver::ReadClientData(const char* name, void* buffer, u32* size)
{
    DWORD stored = buffer ? *size : 0;
    const LSTATUS status =
        RegQueryValueExA(m_userValues, name, nullptr, nullptr, static_cast<BYTE*>(buffer), &stored);
    // A buffer that is too small also reports the needed size: reading 8 bytes into 4 sets the
    // size to 8 and returns false.
    const bool exists = status == ERROR_SUCCESS || status == ERROR_MORE_DATA;
    *size = exists ? stored : 0;
    // Unlike ReadPrinterData, a size query is true for a value that exists.
    return status == ERROR_SUCCESS;
}

bool Driver::ClientDataExists(const char* name)
{
    return RegQueryValueExA(m_userValues, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool Driver::DeleteClientData(const char* name)
{
    return RegDeleteValueA(m_userValues, name) == ERROR_SUCCESS;
}

void Driver::ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId)
{
    CopyBlockData(FindBlock(source, moduleId), target);
}

ModuleManager::ModuleManager()
{
    // With entry 1 taken, the first free number from 2 on is 2, which CheckRegistration expects
    // the module to find.
    m_entries[1] = {.nSize = sizeof(FeatureSetRecord), .nModuleId = 1, .nFlags = FeatureSetRecord::kEnabled};
    m_present[1] = true;
}

namespace
{

// The number of an entry "FeatureSet<n>", or 0 for another name.
u32 EntryNumber(const char* name)
{
    // "FeatureSet12" gives 12. "FeatureSet" alone and "FeatureSet2x" both give 0, the number that
    // SetModuleRegistryEntry refuses.
    constexpr char kPrefix[] = "FeatureSet";
    for (const char* expected = kPrefix; *expected; ++expected, ++name)
        if (*name != *expected)
            return 0;
    u32 number = 0;
    for (; *name >= '0' && *name <= '9'; ++name)
        number = number * 10 + (*name - '0');
    return *name ? 0 : number;
}

} // namespace

const FeatureSetRecord* ModuleManager::Entry(u32 number) const
{
    // Number 0 is within the capacity but is never marked present, so it gives null as well.
    return number < kCapacity && m_present[number] ? &m_entries[number] : nullptr;
}

u64 ModuleManager::GetModuleVersion(const wchar_t* modulePath)
{
    CopyText(versionAskedFor, MAX_PATH, modulePath);
    return kModuleVersion;
}

bool ModuleManager::GetModuleRegistryEntry(const char* entryName, FeatureSetRecord* record)
{
    const FeatureSetRecord* entry = Entry(EntryNumber(entryName));
    // The caller's record stays untouched when the entry is absent.
    if (entry)
        *record = *entry;
    return entry != nullptr;
}

bool ModuleManager::SetModuleRegistryEntry(const char* entryName, const FeatureSetRecord* record)
{
    const u32 number = EntryNumber(entryName);
    if (number == 0 || number >= kCapacity)
        return false;
    m_entries[number] = *record;
    m_present[number] = true;
    return true;
}

void ModuleManager::DeleteModuleRegistryEntry(const char* prefix, u32 number)
{
    if (Equal(prefix, "FeatureSet") && number < kCapacity)
    {
        // The record's bytes stay in the array; the cleared mark alone makes Entry return null.
        m_present[number] = false;
        deletedEntry = number;
    }
}

void ModuleManager::AnsiToWide(wchar_t* out, const char* in, u32)
{
    if (!MultiByteToWideChar(CP_ACP, 0, in, -1, out, MAX_PATH))
        out[0] = 0;
}

const char* ModuleManager::GetModuleNamePattern(const char* usual)
{
    ++patternQuestions;
    CopyText(defaultPattern, MAX_PATH, usual ? usual : "");
    return kNamePattern;
}

} // namespace abi
