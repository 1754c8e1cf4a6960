// The stand-in host as the tests use it.
#include "harness/test_host.h"

#include "harness/second_process.h"
#include "support/window.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

std::wstring UniquePrinterName()
{
    static int made = 0;
    return Format(L"Test %lx-%lx-%d", GetTickCount(), GetCurrentProcessId(), ++made);
}

void RemoveValueFiles(const std::wstring& printerName)
{
    wchar_t directory[MAX_PATH]{};
    GetSystemDirectoryW(directory, MAX_PATH);
    const std::filesystem::path folder = directory;

    WIN32_FIND_DATAW file;
    const UniqueSearch search(
        NullIfInvalid(FindFirstFileW((folder / (printerName + L"_QVP_*")).c_str(), &file)));
    for (bool found = search != nullptr; found; found = FindNextFileW(search.get(), &file))
        DeleteFileW((folder / file.cFileName).c_str());
}

LRESULT CALLBACK PageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
        Param<Told>(GetWindowLongPtrW(window, GWLP_USERDATA))
            .notifications.push_back(Param<PSHNOTIFY>(lParam));
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreatePageWindow(Told& told)
{
    const WNDCLASSW windowClass{.lpfnWndProc = PageWindowProc, .lpszClassName = L"TestPageWindow"};
    RegisterClassW(&windowClass);
    const HWND window =
        CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, AsParam(&told));
    return window;
}

bool Allows(std::vector<Access>& calls, const Refusal& refusal, const Access& access)
{
    calls.push_back(access);
    return !refusal || !refusal(access);
}

} // namespace

TemporaryPrinter::TemporaryPrinter(const standin::Model& model, std::wstring name)
    : m_adopted(name.empty() && !FromParent(kAdoptedPrinter).empty()),
      m_name(m_adopted      ? ToWide(FromParent(kAdoptedPrinter), CP_UTF8)
             : name.empty() ? UniquePrinterName()
                            : std::move(name))
{
    if (!m_adopted)
        standin::InstallPrinter(m_name, model);
}

TemporaryPrinter::~TemporaryPrinter()
{
    if (m_adopted)
        return;
    standin::RemovePrinter(m_name);
    RemoveValueFiles(m_name);
}

void PrintTo(const Access& access, std::ostream* out)
{
    *out << (access.place == Place::PerUser ? "per-user " : "printer ") << access.name;
}

Refusal Always()
{
    return [](const Access&) { return true; };
}

Refusal Named(std::string name)
{
    return [name](const Access& access) { return access.name == name; };
}

Refusal Nth(int n)
{
    return [n, refused = std::optional<Access>()](const Access& access) mutable {
        if (--n == 0)
            refused = access;
        else if (refused != access)
            refused.reset();
        return refused.has_value();
    };
}

Refusal FromNth(int n)
{
    return [n](const Access&) mutable { return --n <= 0; };
}

ProfileHeader MakeHeader(std::string_view name, u32 number, std::string_view comment)
{
    ProfileHeader header{.nProfRegNum = number};
    SetText(header.strProfileName, name);
    SetText(header.strProfileInfo, comment);
    return header;
}

TestHost::TestHost(const standin::Model& model, std::wstring name)
    : TemporaryPrinter(model, std::move(name)), Host(Name()), m_pageWindow(CreatePageWindow(told))
{
    options.pageWindow = m_pageWindow.get();
}

TestHost::~TestHost()
{
    EXPECT_FALSE(WasWrittenAfterMove()) << "The device mode was written through a stale pointer";
    if (!IsAdopted())
        UserValues().DeleteKey(); // it follows options.printerName, which a test may have changed
}

void TestHost::ConnectAsClient(Place profiles)
{
    options.clientConnection = true;
    UserValues().Write("QvClientProfile", Bytes{profiles == Place::PerUser});
    Host::SetClientProfileMode(profiles == Place::Printer);
}

void TestHost::ReportPrinterName(std::wstring name)
{
    const std::map<std::string, Bytes> values = Snapshot(Place::PerUser);
    UserValues().DeleteKey();
    options.printerName = std::move(name);
    for (const auto& [valueName, data] : values)
        UserValues().Write(valueName, data);
}

standin::RegistryKey TestHost::Values(Place place) const
{
    return place == Place::PerUser ? UserValues() : PrinterValues();
}

std::map<std::string, Bytes> TestHost::Snapshot(Place place) const
{
    std::map<std::string, Bytes> values;
    for (const std::string& name : Values(place).Names())
        values[name] = Values(place).Read(name).value();
    return values;
}

void TestHost::StoreProfile(const ProfileHeader& header, const ProfileValues& values, Place place)
{
    std::vector<ProfileHeader> headers = StoredHeaders(place);
    if (headers.empty() && header.nProfRegNum != 0)
        headers.push_back(MakeHeader("Factory Default", 0));
    headers.push_back(header);

    Values(place).WriteNumber("QvProfileCount", static_cast<u32>(headers.size()));
    Values(place).Write("QvProfileData", BytesOf(headers));
    for (const auto& [name, data] : values)
        standin::StoreProfileValue(Values(place), header.nProfRegNum, name, data);
}

std::vector<ProfileHeader> TestHost::StoredHeaders(Place place) const
{
    return RecordsOf<ProfileHeader>(Values(place).Read("QvProfileData").value_or(Bytes()));
}

std::vector<std::string> TestHost::StoredNames(Place place) const
{
    std::vector<std::string> names;
    for (const ProfileHeader& header : StoredHeaders(place))
        names.emplace_back(TextOf(header.strProfileName));
    return names;
}

HANDLE TestHost::GetWritablePrinterHandle()
{
    return Unless(Record::WritablePrinterHandle, Host::GetWritablePrinterHandle());
}

bool TestHost::GetPrinterInfo(u32 level, void* buffer, u32 size, u32* needed)
{
    const bool done = Host::GetPrinterInfo(level, buffer, size, needed);
    if (done && level == 2 && !serverName.empty())
        static_cast<PRINTER_INFO_2W*>(buffer)->pServerName = serverName.data();
    return done;
}

void TestHost::SetDevMode(DEVMODEW* devMode)
{
    ++told.devModeSets;
    Host::SetDevMode(devMode);
}

void TestHost::ResetDevMode(u32 mode)
{
    ++told.devModeResets;
    Host::ResetDevMode(mode);
}

void TestHost::UpdateDevMode(DEVMODEW* current)
{
    ++told.devModeUpdates;
    EXPECT_EQ(current, Host::GetDevMode()) << "UpdateDevMode was given a stale pointer";
    Host::UpdateDevMode(current);
}

void TestHost::DiscardPrivateData(u16 moduleId, u32 reserved)
{
    told.discardedBlocks.push_back(moduleId);
    Host::DiscardPrivateData(moduleId, reserved);
}

void TestHost::SetPlugInData(const PrivateDataBlock* block, DEVMODEW* target)
{
    told.placedBlocks.push_back(block->wModuleId);
    Host::SetPlugInData(block, target);
}

void TestHost::ConvertPlugInData(const DEVMODEW* source, DEVMODEW* target, u16 moduleId)
{
    told.convertedBlocks.push_back(moduleId);
    Host::ConvertPlugInData(source, target, moduleId);
}

int TestHost::GetDefaultPlugInData(u16 id, void* buffer, u32 parameter)
{
    const auto answer = [buffer](ConstView data) {
        View(buffer, data.Size()).Fill(data);
        return static_cast<int>(data.Size());
    };
    if (parameter == kDefaultBlock && defaultBlocks.contains(id))
        return answer(defaultBlocks[id]);
    if (id == kOutputBinQueryId && parameter == kOutputBinQuery)
        if (const auto found = binPositions.find(*static_cast<u32*>(buffer)); found != binPositions.end())
            return answer(BytesOf(found->second));
    return Host::GetDefaultPlugInData(id, buffer, parameter);
}

bool TestHost::AllowsRead(const Access& access, const void* buffer)
{
    return buffer ? Allows(told.reads, refuseRead, access) : Allows(told.sizeQueries, {}, access);
}

bool TestHost::ReadPrinterData(const char* name, void* buffer, u32* size)
{
    return AllowsRead({Place::Printer, name}, buffer) && Host::ReadPrinterData(name, buffer, size);
}

bool TestHost::ReadClientData(const char* name, void* buffer, u32* size)
{
    return AllowsRead({Place::PerUser, name}, buffer) && Host::ReadClientData(name, buffer, size);
}

bool TestHost::WritePrinterDataByHandle(HANDLE printer, const char* name, u32 type, const void* data,
                                        u32 size)
{
    return Allows(told.writes, refuseWrite, {Place::Printer, name}) &&
           Host::WritePrinterDataByHandle(printer, name, type, data, size);
}

bool TestHost::WriteClientData(const char* name, const void* data, u32 type, u32 size)
{
    return Allows(told.writes, refuseWrite, {Place::PerUser, name}) &&
           Host::WriteClientData(name, data, type, size);
}

bool TestHost::DeleteClientData(const char* name)
{
    return Allows(told.deletions, refuseDeletion, {Place::PerUser, name}) && Host::DeleteClientData(name);
}

void TestHost::SetClientProfileMode(bool shared)
{
    told.profileModes.push_back(shared);
    Host::SetClientProfileMode(shared);
}

u32 TestHost::LoadString(u32 id, wchar_t* buffer, u32 capacity, void* reserved, u8 reserved2, u8 reserved3)
{
    told.textLoads.push_back(id);
    if (!texts.contains(id))
        return Host::LoadString(id, buffer, capacity, reserved, reserved2, reserved3);
    CopyText({buffer, capacity}, texts[id]);
    return lstrlenW(buffer);
}

} // namespace qv::test
