// The stand-in host for one printer: the driver's and the sheet's manager, and the collection that leads to
// them.
#pragma once

#include "host/interfaces.h"
#include "standin/collection.h"
#include "standin/moving_dev_mode.h"
#include "standin/printer.h"

namespace standin
{

// What the host answers to the module's questions. It may be changed at any time.
struct HostOptions
{
    u16 language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    u32 platformKind = 2; // wide; CApiSheetUIManager names the others
    u32 systemKind = 2;
    bool clientConnection = false;
    bool canChangeSettings = true;
    bool canEditProfiles = true;
    bool commandBlocked = false;
    u32 pageId = 0;
    u32 dialogId = 0;
    HWND pageWindow = nullptr;
    bool universalDriver = false;
    std::wstring universalModelName;
    bool clientLoginStore = false;
    bool acceptsUnlistedProfile = false;
    bool wideRowLayout = false;
    std::wstring helpDirectory;
    // The name that the module is told, and that the per-user key goes by. It starts as the printer's own.
    std::wstring printerName;
};

class Host : public CApiDriverUIManager, public CApiSheetUIManager, public CApiFeatureSetHost, Pinned
{
public:
    // Starts with the model's default settings. Throws unless the printer is one of InstallPrinter's.
    explicit Host(const std::wstring& printerName);

    HostOptions options;

    // What the module's exports take.
    CApiCtrlSetCollection* Collection() { return &m_collection; }

    const Model& PrinterModel() const { return m_model; }
    Bytes DefaultDevMode() const { return MakeDefaultDevMode(m_model, m_name); }

    // These three are good until the next SetDevMode, ResetDevMode or UpdateDevMode.
    View DevMode() { return m_devMode.Current(); }
    View Block(u16 moduleId) { return FindPrivateBlock(DevMode(), moduleId); }
    View Settings() { return Block(PRIVATE_DATA_ID_MAIN); }
    void ReplaceDevMode(ConstView devMode) { m_devMode.MoveTo(devMode); }
    bool WasWrittenAfterMove() const { return m_devMode.WasWrittenAfterMove(); }

    View ModelInfo() { return m_modelInfo; }
    View Capabilities() { return m_capabilities; }
    // The module gets null for a record without bytes.
    std::vector<Bytes>& Options(Feature feature) { return m_options[feature]; }
    View Option(Feature feature, u32 index);

    // The two places of the printer's values, for looking behind the interfaces.
    RegistryKey PrinterValues() const { return DriverDataKey(m_name); }
    RegistryKey UserValues() const { return PerUserKey(options.printerName); }

    // Locks the application bindings as an administrator would, and offers to lift the lock for the password.
    void Lock(const std::string& password);

    // CApiFeatureSetHost
    CApiDriverUIManager* GetDriverUIManager() override { return this; }

    // CApiDriverUIManager: facts
    bool CanChangeSettings() override { return options.canChangeSettings; }
    const wchar_t* GetHelpFileName() override { return L""; }
    const wchar_t* GetHelpDirectory() override { return options.helpDirectory.c_str(); }
    const wchar_t* GetModelName() override { return m_model.name.c_str(); }
    HANDLE GetPrinterHandle() override { return m_printer.get(); }
    HANDLE GetWritablePrinterHandle() override { return m_printer.get(); }
    const wchar_t* GetFilePrinterName() override { return options.printerName.c_str(); }
    const wchar_t* GetPrinterName() override;
    char* GetPrinterNameA(char* buffer) override;
    bool GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed) override;
    u32 GetSystemKind() override { return options.systemKind; }
    bool IsClientConnection() override { return options.clientConnection; }
    bool IsUniversalDriver() override { return options.universalDriver; }
    const wchar_t* GetUniversalModelName() override { return options.universalModelName.c_str(); }
    bool IsClientLoginStore() override { return options.clientLoginStore; }
    bool AcceptsUnlistedProfile() override { return options.acceptsUnlistedProfile; }
    bool WritesSpoolerRegistry() override { return false; }
    bool IsWideRowLayout() override { return options.wideRowLayout; }

    // CApiDriverUIManager: records
    void* GetModelInfo() override { return m_modelInfo.data(); }
    const void* GetCapabilities() override { return m_capabilities.data(); }
    const void* GetOption(Feature feature, u32 index) override { return Option(feature, index).Data(); }
    u32 GetOptionCount(Feature feature) override { return static_cast<u32>(Options(feature).size()); }
    const void* GetCurrentPaper() override;

    // CApiDriverUIManager: the device mode
    DEVMODEW* GetDevMode() override;
    void SetDevMode(DEVMODEW* devMode) override;
    void ResetDevMode(u32 mode) override;
    void UpdateDevMode(DEVMODEW* current) override;
    PrivateDataBlock* GetSettings() override;
    PrivateDataBlock* GetDevModeSettings(DEVMODEW* devMode) override;
    PrivateDataBlock* GetPrivateData(u16 moduleId, u32 reserved) override;
    PrivateDataBlock* FindPrivateData(const DEVMODEW* devMode, u16 moduleId) override;
    void DiscardPrivateData(u16 moduleId, u32 reserved) override;
    void SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target) override;
    void ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId) override;

    // CApiDriverUIManager: stored values
    bool ReadPrinterData(const char* name, void* buffer, u32* size) override;
    bool WritePrinterData(const char* name, u32 type, const void* data, u32 size) override;
    bool WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data,
                                  u32 size) override;
    bool ReadClientData(const char* name, void* buffer, u32* size) override;
    bool WriteClientData(const char* name, const void* data, u32 type, u32 size) override;
    bool ClientDataExists(const char* name) override { return UserValues().Has(name); }
    bool DeleteClientData(const char* name) override { return UserValues().Delete(name); }
    void SetClientProfileMode(bool shared) override { StoreFactoryDefault(shared); }

    // CApiDriverUIManager: texts, which are English whatever the language
    u16 GetLanguage() override { return options.language; }
    HMODULE GetResourceModule() override { return m_resources.get(); }
    u32 LoadString(u32 id, wchar_t* buffer, u32 capacity, void* reserved, u8 reserved2,
                   u8 reserved3) override;
    u32 LoadOptionString(u32 id, wchar_t* buffer, u32 capacity) override;
    void ToWideText(wchar_t* out, const wchar_t* text) override;
    void AnsiToWide(wchar_t* out, const char* in) override;
    void WideToAnsi(char* out, const wchar_t* in) override;
    std::wstring Text(u32 id);

    // CApiSheetUIManager. A host with a window overrides the first two.
    void UpdateSheet() override {}
    void NotifyPageChanged(u32, u32) override {}
    HWND GetPageWindow() override { return options.pageWindow; }
    bool IsCommandBlocked() override { return options.commandBlocked; }
    u32 GetPageId() override { return options.pageId; }
    u32 GetDialogId() override { return options.dialogId; }
    u32 GetPlatformKind() override { return options.platformKind; }
    bool CanEditProfiles() override { return options.canEditProfiles; }
    int GetDefaultPlugInData(u16 id, void* buffer, u32 parameter) override;

private:
    void StoreFactoryDefault(bool shared);

    std::wstring m_name;
    std::wstring m_spreadName; // what GetPrinterName gives on the narrow platform
    const Model& m_model;
    UniquePrinter m_printer;
    UniqueLibrary m_resources;
    MovingDevMode m_devMode;
    Bytes m_modelInfo;
    Bytes m_capabilities;
    OptionRecords m_options;
    HostCollection m_collection{this, this};
};

inline constexpr char kResourceFile[] = "standin_resources.dll";

} // namespace standin
