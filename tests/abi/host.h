// The host's side of the contract, built by a Windows compiler: a driver manager over a printer of the
// spooler, a sheet manager, the host's own collection, the feature-set host and the module manager. Each
// answers as plainly as the module allows, and counts what the checks ask about.
#pragma once

#include "abi/runtime.h"
#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/module_classes.h"
#include "host/public_fields.h"

namespace abi
{

// The device mode that the host starts with: the public part and one main block, which fills the private
// part.
inline constexpr u16 kMainLayoutVersion = 330;
void MakeDefaultDevMode(u8* devMode, const wchar_t* printerName);

// The block of that module in a device mode, or null. The walk ends at a block without the tag.
PrivateDataBlock* FindBlock(const DEVMODEW* devMode, u16 moduleId);

// What the module told the host.
struct Told
{
    int devModeSets = 0;
    int devModeResets = 0;
    int sheetUpdates = 0;
};

class Driver : public CApiDriverUIManager
{
public:
    // Takes over the printer handle, which the module may use for values, and starts an empty per-user store.
    Driver(const wchar_t* printerName, HANDLE printer);
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Told told;
    // The texts that the module asks for by id; an id without a text loads nothing.
    static const wchar_t* TextOf(u32 id);

    bool CanChangeSettings() override { return true; }
    const wchar_t* GetHelpFileName() override { return L""; }
    const wchar_t* GetHelpDirectory() override { return L""; }
    const wchar_t* GetModelName() override { return L"Windows ABI Host Model"; }
    HANDLE GetPrinterHandle() override { return m_printer; }
    const wchar_t* GetFilePrinterName() override { return m_name; }
    const wchar_t* GetPrinterName() override { return m_name; }
    u32 GetSystemKind() override { return 2; }
    DEVMODEW* GetDevMode() override { return reinterpret_cast<DEVMODEW*>(m_devMode); }
    PrivateDataBlock* GetPrivateData(u16 moduleId, u32) override { return FindBlock(GetDevMode(), moduleId); }
    void SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target) override;
    const void* GetOption(Feature, u32) override { return nullptr; }
    u32 GetOptionCount(Feature) override { return 0; }
    void DiscardPrivateData(u16 moduleId, u32) override;
    bool ReadPrinterData(const char* name, void* buffer, u32* size) override;
    bool WritePrinterData(const char* name, u32 type, const void* data, u32 size) override;
    bool IsClientConnection() override { return false; }
    void ResetDevMode(u32) override;
    void SetDevMode(DEVMODEW* devMode) override;
    bool GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed) override;
    void* GetModelInfo() override { return m_modelInfo; }
    PrivateDataBlock* GetDevModeSettings(DEVMODEW* devMode) override;
    PrivateDataBlock* GetSettings() override { return GetDevModeSettings(GetDevMode()); }
    const void* GetCapabilities() override { return m_capabilities; }
    const void* GetCurrentPaper() override { return nullptr; }
    u16 GetLanguage() override { return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US); }
    u32 LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8) override;
    PrivateDataBlock* FindPrivateData(const DEVMODEW* devMode, u16 moduleId) override;
    char* GetPrinterNameA(char* buffer) override;
    void ToWideText(wchar_t* out, const wchar_t* text) override;
    void AnsiToWide(wchar_t* out, const char* in) override;
    void WideToAnsi(char* out, const wchar_t* in) override;
    bool WriteClientData(const char* name, const void* data, u32 type, u32 size) override;
    bool ReadClientData(const char* name, void* buffer, u32* size) override;
    HMODULE GetResourceModule() override { return nullptr; }
    HANDLE GetWritablePrinterHandle() override { return m_printer; }
    bool WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data,
                                  u32 size) override;
    void SetClientProfileMode(bool) override {}
    bool ClientDataExists(const char* name) override;
    bool DeleteClientData(const char* name) override;
    bool IsUniversalDriver() override { return false; }
    bool IsClientLoginStore() override { return false; }
    const wchar_t* GetUniversalModelName() override { return L""; }
    bool AcceptsUnlistedProfile() override { return false; }
    void UpdateDevMode(DEVMODEW*) override {}
    void ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId) override;
    bool WritesSpoolerRegistry() override { return false; }
    u32 LoadOptionString(u32 id, wchar_t* buffer, u32 capacity) override;
    bool IsWideRowLayout() override { return false; }

private:
    const wchar_t* m_name;
    HANDLE m_printer;
    HKEY m_userValues = nullptr; // the per-user store, under the key that the module also reads
    u8 m_devMode[dm::kUsualSize]{};
    u8 m_modelInfo[model::kSize]{};
    u8 m_capabilities[caps::kSize]{};
};

class Sheet : public CApiSheetUIManager
{
public:
    explicit Sheet(Told& told) : m_told(told) {}

    void UpdateSheet() override { ++m_told.sheetUpdates; }
    HWND GetPageWindow() override { return nullptr; }
    bool IsCommandBlocked() override { return false; }
    u32 GetPageId() override { return 0; }
    u32 GetDialogId() override { return 0; }
    u32 GetPlatformKind() override { return 2; }
    bool CanEditProfiles() override { return true; }
    // The host has no default blocks to give.
    int GetDefaultPlugInData(u16, void*, u32) override { return 0; }
    void NotifyPageChanged(u32, u32) override {}

private:
    Told& m_told;
};

// The host's own collection, of which the module asks only for the two managers.
class Collection : public CApiCtrlSetCollection
{
public:
    Collection(CApiDriverUIManager* driver, CApiSheetUIManager* sheet) : m_driver(driver), m_sheet(sheet) {}

    void SetNumber(u32) override {}
    u32 GetNumber() override { return 0; }
    u32 GetItemCount(u32) override { return 0; }
    void SetUIManager(CApiSheetUIManager* sheet) override { m_sheet = sheet; }
    CApiControlSet* GetItem(u32, u32) override { return nullptr; }
    CApiSheetUIManager* GetSheetUIManager() override { return m_sheet; }
    void SetDriverUIManager(CApiDriverUIManager* driver) override { m_driver = driver; }
    CApiDriverUIManager* GetDriverUIManager() override { return m_driver; }
    void CheckPrivateData(CApiDriverUIManager*) override {}
    void VerifyPrivateData(CApiDriverUIManager*) override {}
    void NotifyItem(void*) override {}
    void DevModeChanged(CApiDriverUIManager*) override {}
    void PrivateDataChanged(u32) override {}
    void InvalidateDevMode() override {}
    void Refresh() override {}
    void NotifyHost(void*) override {}
    void ConvertPrivateData(CApiDriverUIManager*, const DEVMODEW*, DEVMODEW*) override {}
    void Flush() override {}
    TreeListNode* GetSummary() override { return nullptr; }

private:
    CApiDriverUIManager* m_driver;
    CApiSheetUIManager* m_sheet;
};

class FeatureSetHost : public CApiFeatureSetHost
{
public:
    explicit FeatureSetHost(CApiDriverUIManager* driver) : m_driver(driver) {}
    CApiDriverUIManager* GetDriverUIManager() override { return m_driver; }

private:
    CApiDriverUIManager* m_driver;
};

// The registry of modules, in memory. Entry 1 is the host's own feature set.
class ModuleManager : public CApiModuleManager
{
public:
    static constexpr u64 kModuleVersion = 0x0001'0002'0003'0004; // what the host says the file's version is
    static constexpr u32 kCapacity = 8;

    ModuleManager();

    // Null for an absent entry.
    const FeatureSetRecord* Entry(u32 number) const;

    // The file-name pattern that this host gives, which is not the default that it is asked with.
    static constexpr char kNamePattern[] = "QvHost_%s_Profiles.dll";

    wchar_t versionAskedFor[MAX_PATH]{}; // the path of the last GetModuleVersion
    int patternQuestions = 0;
    char defaultPattern[MAX_PATH]{}; // what the last GetModuleNamePattern was handed
    u32 deletedEntry = 0;

    u64 GetModuleVersion(const wchar_t* modulePath) override;
    bool IsNarrowPlatform() override { return false; }
    bool GetModuleRegistryEntry(const char* entryName, FeatureSetRecord* record) override;
    bool SetModuleRegistryEntry(const char* entryName, const FeatureSetRecord* record) override;
    void DeleteModuleRegistryEntry(const char* prefix, u32 number) override;
    bool CanInstallModule() override { return true; }
    void AnsiToWide(wchar_t* out, const char* in, u32) override;
    const char* GetModuleNamePattern(const char* defaultPattern) override;

private:
    FeatureSetRecord m_entries[kCapacity]{};
    bool m_present[kCapacity]{};
};

} // namespace abi
