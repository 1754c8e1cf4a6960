// The interfaces that a host implements. Operations stand in slot order, which is part of the contract.
//
// Every call is made on the thread that called the module. The host owns whatever it hands over, and keeps
// it valid until it replaces it; the module deletes none of it.
#pragma once

#include "host/abi.h"
#include "host/options.h"
#include "host/private_blocks.h"
#include "host/registration.h"
#include "support/win32.h"

namespace qv
{

class CApiControlSet;
struct TreeListNode;

// The printer, its settings and its stored values.
class CApiDriverUIManager
{
public:
    // The result of GetSystemKind on which jobs cannot be printed directly.
    static constexpr u32 kNoDirectPrintSystem = 3;

    QV_INTERFACE_OPENS(CApiDriverUIManager)

    virtual bool CanChangeSettings() = 0;
    virtual const wchar_t* GetHelpFileName() = 0;
    // Ends with its separator.
    virtual const wchar_t* GetHelpDirectory() = 0;
    virtual const wchar_t* GetModelName() = 0;
    virtual HANDLE GetPrinterHandle() = 0;
    // The name under which the narrow platform's value files are kept.
    virtual const wchar_t* GetFilePrinterName() = 0;
    // Begins with two backslashes for a printer on a server.
    virtual const wchar_t* GetPrinterName() = 0;
    // Only kNoDirectPrintSystem means something: the summary then leaves direct printing out. Any other value
    // is a system that can print directly.
    virtual u32 GetSystemKind() = 0;

    // The current device mode. SetDevMode, ResetDevMode and UpdateDevMode may move it.
    virtual DEVMODEW* GetDevMode() = 0;
    // A block of the current device mode, or null. The module passes 0 as `reserved`, here and below.
    virtual PrivateDataBlock* GetPrivateData(u16 moduleId, u32 reserved) = 0;
    // Places `block`, whose size is not that of the target's block of the same module, into `target`.
    virtual void SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target) = 0;
    // An option record (options.h), or null.
    virtual const void* GetOption(Feature feature, u32 index) = 0;
    virtual u32 GetOptionCount(Feature feature) = 0;
    // Removes a block from the current device mode.
    virtual void DiscardPrivateData(u16 moduleId, u32 reserved) = 0;

    // On input `size` is the buffer's capacity in bytes (0 with a null buffer). With a buffer: true when the
    // value was read, and `size` is then its size; a longer value gives false and its size. With a null
    // buffer only the size is reported (0: absent), and the result is *false* for a value that exists.
    virtual bool ReadPrinterData(const char* name, void* buffer, u32* size) = 0;
    virtual bool WritePrinterData(const char* name, u32 type, const void* data, u32 size) = 0;
    virtual bool IsClientConnection() = 0;

    // Resets the current device mode to the driver's defaults. The module passes 1.
    virtual void ResetDevMode(u32 mode) = 0;
    // Makes a copy of `devMode` the current device mode.
    virtual void SetDevMode(DEVMODEW* devMode) = 0;
    // As the spooler's GetPrinterW.
    virtual bool GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed) = 0;

    // The model information record (model_info.h).
    virtual void* GetModelInfo() = 0;
    // The main block (settings.h) of the given and of the current device mode.
    virtual PrivateDataBlock* GetDevModeSettings(DEVMODEW* devMode) = 0;
    virtual PrivateDataBlock* GetSettings() = 0;
    // The capability record (capabilities.h).
    virtual const void* GetCapabilities() = 0;
    // The option record of the current paper.
    virtual const void* GetCurrentPaper() = 0;

    // Windows' LANGID of the user-interface language, sublanguage included (an import falls back to Letter
    // only for 1033), except that Chinese has the low byte 192 when simplified and 193 when traditional, in
    // place of LANG_CHINESE. The low byte is a Language (support/language.h).
    virtual u16 GetLanguage() = 0;
    // Returns the number of characters loaded, 0 for an id without a text. The module passes null, 0 and 0.
    virtual u32 LoadString(u32 id, wchar_t* buffer, u32 capacity, void* reserved, u8 reserved2,
                           u8 reserved3) = 0;
    virtual PrivateDataBlock* FindPrivateData(const DEVMODEW* devMode, u16 moduleId) = 0;
    // Fills and returns a buffer of 260 bytes.
    virtual char* GetPrinterNameA(char* buffer) = 0;
    // Writes the text, as it is to be shown in a wide row, into a buffer of 1024 characters.
    virtual void ToWideText(wchar_t* out, const wchar_t* text) = 0;
    // The module calls neither of these two, so the contract fixes no size for their buffers. It converts
    // texts itself, with the code page of the user-interface language.
    virtual void AnsiToWide(wchar_t* out, const char* in) = 0;
    virtual void WideToAnsi(char* out, const wchar_t* in) = 0;

    // The per-user store. `size` is a capacity on input, as for ReadPrinterData, but a size query returns
    // *true* for a value that exists.
    virtual bool WriteClientData(const char* name, const void* data, u32 type, u32 size) = 0;
    virtual bool ReadClientData(const char* name, void* buffer, u32* size) = 0;

    // Holds the templates, pictures and help exports of resource_ids.h.
    virtual HMODULE GetResourceModule() = 0;
    virtual HANDLE GetWritablePrinterHandle() = 0;
    virtual bool WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data,
                                          u32 size) = 0;
    // The user has switched to the printer's shared profiles, or to their own.
    virtual void SetClientProfileMode(bool shared) = 0;
    virtual bool ClientDataExists(const char* name) = 0;
    virtual bool DeleteClientData(const char* name) = 0;

    virtual bool IsUniversalDriver() = 0;
    // Whether login values go to the per-user store even without a client connection.
    virtual bool IsClientLoginStore() = 0;
    // May be empty.
    virtual const wchar_t* GetUniversalModelName() = 0;
    // Whether, on a client connection, an applied profile counts as present though the list lacks it.
    virtual bool AcceptsUnlistedProfile() = 0;
    // The module has changed the current device mode in place.
    virtual void UpdateDevMode(DEVMODEW* current) = 0;
    // Converts one block of `source` into the block of another size that `target` has.
    virtual void ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId) = 0;
    // The module never calls it, and any answer will do: it only keeps the slots behind it in place.
    virtual bool WritesSpoolerRegistry() = 0;
    // As LoadString, for the names of media types, which the user may have changed.
    virtual u32 LoadOptionString(u32 id, wchar_t* buffer, u32 capacity) = 0;
    // Whether the right-to-left page has the wider profile list.
    virtual bool IsWideRowLayout() = 0;

    QV_INTERFACE_CLOSES(CApiDriverUIManager)
};

// The property sheet around the module's page.
class CApiSheetUIManager
{
public:
    // Results of GetPlatformKind. Any other value is the ordinary wide platform.
    // Wide, but a client cannot change profiles, and English dialogs take MS Sans Serif before Windows Vista.
    static constexpr u32 kEarlyPlatform = 1;
    static constexpr u32 kNarrowPlatform = 3; // Windows 9x: narrow texts and templates, and the A calls
    // The result of GetPageId for the page that wants to hear of changed profiles.
    static constexpr u32 kNotifiedPageId = 5999;
    // The result of GetDialogId with which the password prompt clears the stored password.
    static constexpr u32 kUnlockDialogId = 9999;
    // The parameter of GetDefaultPlugInData that asks for the default block of the module `id`.
    static constexpr u32 kDefaultBlock = 1;
    // The id and the parameter with which GetDefaultPlugInData maps a bin id to a position in the sheet's
    // list of bins. The buffer is a u32 that holds the bin id; the host puts the position there.
    static constexpr u16 kOutputBinQueryId = 5;
    static constexpr u32 kOutputBinQuery = 1001;

    QV_INTERFACE_OPENS(CApiSheetUIManager)

    // Refreshes the host's pages from the current device mode.
    virtual void UpdateSheet() = 0;
    // Receives the module's PSN_SETACTIVE notifications.
    virtual HWND GetPageWindow() = 0;
    // True refuses RunProfile and RunSaveAsProfile.
    virtual bool IsCommandBlocked() = 0;
    virtual u32 GetPageId() = 0;
    virtual u32 GetDialogId() = 0;
    virtual u32 GetPlatformKind() = 0;
    virtual bool CanEditProfiles() = 0;
    // Returns the size of the answer, 0 for none; a null buffer asks only for that.
    //
    // With kDefaultBlock the answer is a whole block, header and all. The module asks when a profile lacks a
    // block that the current device mode has: the default goes into the device mode that it restores
    // (through SetPlugInData when the sizes differ), and for profile 0 that device mode is then stored as the
    // factory default. With kOutputBinQuery the answer is the bin's position, of which the module takes the
    // low 16 bits, in an apply and in the summary; without one it takes the first option with that bin id.
    virtual int GetDefaultPlugInData(u16 id, void* buffer, u32 parameter) = 0;
    virtual void NotifyPageChanged(u32 pageId, u32 reserved) = 0;

    QV_INTERFACE_CLOSES(CApiSheetUIManager)
};

// A collection of control sets. The module has one of its own, and is handed the host's by the exports; on
// that one it calls only GetSheetUIManager and GetDriverUIManager.
class CApiCtrlSetCollection
{
public:
    // The flag of GetItemCount and GetItem that asks for control sets.
    static constexpr u32 kControlSets = 0x10000;

    QV_INTERFACE_OPENS(CApiCtrlSetCollection)

    virtual void SetNumber(u32 number) = 0;
    virtual u32 GetNumber() = 0;
    virtual u32 GetItemCount(u32 flags) = 0;
    virtual void SetUIManager(CApiSheetUIManager* sheet) = 0;
    virtual CApiControlSet* GetItem(u32 index, u32 flags) = 0;
    virtual CApiSheetUIManager* GetSheetUIManager() = 0;
    virtual void SetDriverUIManager(CApiDriverUIManager* driver) = 0;
    virtual CApiDriverUIManager* GetDriverUIManager() = 0;
    // Has a malformed block of the collection's module discarded.
    virtual void CheckPrivateData(CApiDriverUIManager* driver) = 0;
    virtual void VerifyPrivateData(CApiDriverUIManager* driver) = 0;
    virtual void NotifyItem(void* item) = 0;
    virtual void DevModeChanged(CApiDriverUIManager* driver) = 0;
    virtual void PrivateDataChanged(u32 moduleId) = 0;
    virtual void InvalidateDevMode() = 0;
    virtual void Refresh() = 0;
    virtual void NotifyHost(void* host) = 0;
    virtual void ConvertPrivateData(CApiDriverUIManager* driver, const DEVMODEW* source,
                                    DEVMODEW* target) = 0;
    virtual void Flush() = 0;
    // The items' summary nodes, chained as siblings. They stay the collection's, until the next call. The
    // module's names the applied profile of the current settings, which only the page's Apply and OK record.
    virtual TreeListNode* GetSummary() = 0;

    QV_INTERFACE_CLOSES(CApiCtrlSetCollection)
};

// What the host hands to a feature set's Init.
class CApiFeatureSetHost
{
public:
    QV_INTERFACE_OPENS(CApiFeatureSetHost)

    // May be null.
    virtual CApiDriverUIManager* GetDriverUIManager() = 0;

    QV_INTERFACE_CLOSES(CApiFeatureSetHost)
};

// The host's registry of modules.
class CApiModuleManager
{
public:
    static constexpr u32 kTag = 0x48764D4D; // 'HvMM'

    QV_INTERFACE_OPENS(CApiModuleManager)

    // The version of the file at that path, in the host's own form, such as VS_FIXEDFILEINFO's with
    // dwFileVersionMS in the high half. The module does not look inside: it puts the number into
    // FeatureSetRecord::nFileVersion and into the status record.
    virtual u64 GetModuleVersion(const wchar_t* modulePath) = 0;
    virtual bool IsNarrowPlatform() = 0;
    // False when there is no such entry.
    virtual bool GetModuleRegistryEntry(const char* entryName, FeatureSetRecord* record) = 0;
    virtual bool SetModuleRegistryEntry(const char* entryName, const FeatureSetRecord* record) = 0;
    // Removes the one entry that `prefix` and `number` name; the module passes "FeatureSet" and the number of
    // its own entry. Every search stops at the first number without an entry, so a host that leaves a gap
    // hides the entries behind it, unless it moves them up.
    virtual void DeleteModuleRegistryEntry(const char* prefix, u32 number) = 0;
    virtual bool CanInstallModule() = 0;
    // Called when IsNarrowPlatform is true, for the module's own path: `in` has at most 260 characters, and
    // `out` room for 261 with the terminator.
    virtual void AnsiToWide(wchar_t* out, const char* in, u32 reserved) = 0;
    // Only a manager with the tag and a version of at least 1 has this slot.
    virtual const char* GetModuleNamePattern(const char* defaultPattern) = 0;

    QV_INTERFACE_CLOSES(CApiModuleManager)

    u32 m_tag = kTag;
    u32 m_version = 1;
};
static_assert(sizeof(CApiModuleManager) == 16);

} // namespace qv
