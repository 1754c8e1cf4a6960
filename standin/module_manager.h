// The host's registry of modules.
#pragma once

#include "host/interfaces.h"
#include "standin/registry_key.h"

namespace standin
{

// Each entry is a binary value of one key. Entry 1 is the host's own feature set.
class ModuleManager : public CApiModuleManager
{
public:
    explicit ModuleManager(RegistryKey entries = {HKEY_CURRENT_USER, R"(SOFTWARE\Halvern\StandIn\Modules)"});

    std::optional<FeatureSetRecord> FindModule(u32 moduleId);

    u64 GetModuleVersion(const wchar_t* modulePath) override;
    bool IsNarrowPlatform() override { return false; }
    bool GetModuleRegistryEntry(const char* entryName, FeatureSetRecord* record) override;
    bool SetModuleRegistryEntry(const char* entryName, const FeatureSetRecord* record) override;
    void DeleteModuleRegistryEntry(const char* prefix, u32 number) override;
    bool CanInstallModule() override { return true; }
    void AnsiToWide(wchar_t* out, const char* in, u32 reserved) override;
    const char* GetModuleNamePattern(const char* defaultPattern) override { return defaultPattern; }

private:
    RegistryKey m_entries;
};

} // namespace standin
