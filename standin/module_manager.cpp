// The host's registry of modules.
#include "standin/module_manager.h"

namespace standin
{
namespace
{

constexpr u32 kOwnModuleId = 1;

std::string EntryName(u32 number, const char* prefix = "FeatureSet")
{
    return prefix + std::to_string(number);
}

} // namespace

ModuleManager::ModuleManager(RegistryKey entries) : m_entries(std::move(entries))
{
    const FeatureSetRecord own{
        .nSize = sizeof(FeatureSetRecord), .nModuleId = kOwnModuleId, .nFlags = FeatureSetRecord::kEnabled};
    m_entries.Write(EntryName(1), BytesOf(own));
}

std::optional<FeatureSetRecord> ModuleManager::FindModule(u32 moduleId)
{
    FeatureSetRecord record{};
    for (u32 number = 1; GetModuleRegistryEntry(EntryName(number).c_str(), &record); ++number)
        if (record.nModuleId == moduleId)
            return record;
    return std::nullopt;
}

u64 ModuleManager::GetModuleVersion(const wchar_t* modulePath)
{
    Bytes resource(GetFileVersionInfoSizeW(modulePath, nullptr));
    void* found = nullptr;
    UINT size = 0;
    if (resource.empty() ||
        !GetFileVersionInfoW(modulePath, 0, static_cast<DWORD>(resource.size()), resource.data()) ||
        !VerQueryValueW(resource.data(), L"\\", &found, &size))
        return 0;
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(found);
    return u64{info.dwFileVersionMS} << 32 | info.dwFileVersionLS;
}

bool ModuleManager::GetModuleRegistryEntry(const char* entryName, FeatureSetRecord* record)
{
    const std::optional<Bytes> stored = m_entries.Read(entryName);
    if (stored)
        View(record, sizeof(*record)).Fill(*stored);
    return stored.has_value();
}

bool ModuleManager::SetModuleRegistryEntry(const char* entryName, const FeatureSetRecord* record)
{
    return m_entries.Write(entryName, BytesOf(*record));
}

void ModuleManager::DeleteModuleRegistryEntry(const char* prefix, u32 number)
{
    // A search ends at the first absent entry, so those behind the gap move up.
    for (; const std::optional<Bytes> next = m_entries.Read(EntryName(number + 1, prefix)); ++number)
        m_entries.Write(EntryName(number, prefix), *next);
    m_entries.Delete(EntryName(number, prefix));
}

void ModuleManager::AnsiToWide(wchar_t* out, const char* in, u32)
{
    CopyText({out, MAX_PATH}, ToWide(in, CP_ACP));
}

} // namespace standin
