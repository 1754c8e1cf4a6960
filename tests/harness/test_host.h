// The stand-in host on a printer of its own, which remembers what it was told and can be made to refuse.
#pragma once

#include "bridge/host.h"
#include "standin/host.h"
#include "store/place.h"

#include <set>

namespace qv::test
{

// A printer that lasts as long as the object, with its values and value files.
class TemporaryPrinter
{
public:
    // Without a name it gets one that no other test has. In a child process (second_process.h) it is the
    // parent's printer instead, which the parent installed and removes.
    explicit TemporaryPrinter(const standin::Model& model, std::wstring name = {});
    ~TemporaryPrinter();

    const std::wstring& Name() const { return m_name; }
    std::string NarrowName() const { return ToNarrow(m_name, CP_ACP); }
    bool IsAdopted() const { return m_adopted; }

private:
    bool m_adopted;
    std::wstring m_name;
};

// One call of the module for a stored value.
struct Access
{
    Place place;
    std::string name;

    bool operator==(const Access&) const = default;
    friend void PrintTo(const Access& access, std::ostream* out);
};

// Says whether to refuse a call. It is asked once for each, so it may count. The module tries a per-user
// write several times; each try is a call.
using Refusal = std::function<bool(const Access&)>;
Refusal Always();
Refusal Named(std::string name);
// These two count from 1. Nth goes on refusing that value for as long as it is tried again at once.
Refusal Nth(int n);
Refusal FromNth(int n);

// What the module has told or asked the host, refused calls included. Forget it with `host.told = {}`.
struct Told
{
    int sheetUpdates = 0;
    int devModeSets = 0;
    int devModeResets = 0;
    int devModeUpdates = 0;
    std::vector<bool> profileModes; // true: shared
    std::vector<u32> changedPages;
    std::vector<PSHNOTIFY> notifications; // to the page window
    std::vector<u16> discardedBlocks;
    std::vector<u16> placedBlocks; // by SetPlugInData
    std::vector<u16> convertedBlocks;
    std::vector<Access> sizeQueries;
    std::vector<Access> reads;
    std::vector<Access> writes;
    std::vector<Access> deletions; // per-user only: the others do not go through the host
    std::vector<u32> textLoads;    // by text id
};

// What the host can be made to give null for.
enum class Record
{
    DevMode,
    Settings,
    ModelInfo,
    Capabilities,
    CurrentPaper,
    PrinterHandle,
    WritablePrinterHandle,
};

using ProfileValues = std::vector<std::pair<std::string, Bytes>>;

ProfileHeader MakeHeader(std::string_view name, u32 number, std::string_view comment = {});

// Fails the test when the module has written through a stale pointer to the device mode, or handed one back.
class TestHost : public TemporaryPrinter, public standin::Host
{
public:
    explicit TestHost(const standin::Model& model = standin::SampleColor(), std::wstring name = {});
    ~TestHost() override;

    Told told;
    Refusal refuseRead; // a size query is always answered
    Refusal refuseWrite;
    Refusal refuseDeletion;
    std::set<Record> withheld;
    std::map<u32, std::wstring> texts;  // in place of the resource module's
    std::map<u32, u32> binPositions;    // by bin id: the sheet's answers to the output-bin query
    std::map<u16, Bytes> defaultBlocks; // by module id, in place of the model's; no bytes for none
    std::wstring serverName;            // for GetPrinterInfo

    // The module's own handle on this host, for calling its code directly.
    qv::Host Bridge() { return qv::Host(Collection()); }
    // One of the host's texts in UTF-8, as dialogs and prompts report theirs.
    std::string Utf8Text(u32 id) { return ToNarrow(Text(id), CP_UTF8); }

    // Makes this a client connection, whose user has chosen the profiles of that place.
    void ConnectAsClient(Place profiles);

    // Tells the module another name for the printer from now on. The user's values move along.
    void ReportPrinterName(std::wstring name);

    // The raw values of a place. What goes through here is neither remembered nor refused.
    standin::RegistryKey Values(Place place = Place::Printer) const;
    // Every value of a place, to compare before and after.
    std::map<std::string, Bytes> Snapshot(Place place = Place::Printer) const;

    // Appends a header to the stored list, behind the factory default's if the list was empty, and stores the
    // values with their directory.
    void StoreProfile(const ProfileHeader& header, const ProfileValues& values = {},
                      Place place = Place::Printer);
    // All that "QvProfileData" holds, whatever the count says.
    std::vector<ProfileHeader> StoredHeaders(Place place = Place::Printer) const;
    std::vector<std::string> StoredNames(Place place = Place::Printer) const;

    DEVMODEW* GetDevMode() override { return Unless(Record::DevMode, Host::GetDevMode()); }
    PrivateDataBlock* GetSettings() override { return Unless(Record::Settings, Host::GetSettings()); }
    void* GetModelInfo() override { return Unless(Record::ModelInfo, Host::GetModelInfo()); }
    const void* GetCapabilities() override { return Unless(Record::Capabilities, Host::GetCapabilities()); }
    const void* GetCurrentPaper() override { return Unless(Record::CurrentPaper, Host::GetCurrentPaper()); }
    HANDLE GetPrinterHandle() override { return Unless(Record::PrinterHandle, Host::GetPrinterHandle()); }
    HANDLE GetWritablePrinterHandle() override;
    bool GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed) override;

    void SetDevMode(DEVMODEW* devMode) override;
    void ResetDevMode(u32 mode) override;
    void UpdateDevMode(DEVMODEW* current) override;
    void DiscardPrivateData(u16 moduleId, u32 reserved) override;
    void SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target) override;
    void ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId) override;
    int GetDefaultPlugInData(u16 id, void* buffer, u32 parameter) override;

    bool ReadPrinterData(const char* name, void* buffer, u32* size) override;
    bool ReadClientData(const char* name, void* buffer, u32* size) override;
    bool WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data,
                                  u32 size) override;
    bool WriteClientData(const char* name, const void* data, u32 type, u32 size) override;
    bool DeleteClientData(const char* name) override;
    void SetClientProfileMode(bool shared) override;

    u32 LoadString(u32 id, wchar_t* buffer, u32 capacity, void* reserved, u8 reserved2,
                   u8 reserved3) override;
    void UpdateSheet() override { ++told.sheetUpdates; }
    void NotifyPageChanged(u32 pageId, u32) override { told.changedPages.push_back(pageId); }

private:
    template <class Pointer>
    Pointer Unless(Record record, Pointer pointer) const
    {
        return withheld.contains(record) ? nullptr : pointer;
    }
    bool AllowsRead(const Access& access, const void* buffer);

    Unique<HWND, DestroyWindow> m_pageWindow;
};

} // namespace qv::test
