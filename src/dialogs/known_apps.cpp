// The applications that the binding editor offers by name.
#include "dialogs/known_apps.h"

namespace qv
{
namespace
{

constexpr char kSubKey[] = R"(\ABPAppList)";
constexpr wchar_t kTotal[] = L"Total";
constexpr DWORD kMaxEntries = 999;
constexpr std::size_t kMaxTextLength = 259;

std::vector<KnownApp> DefaultApps()
{
    return {
        {L"MS Office Word", L"WINWORD.exe"},
        {L"MS Office Excel", L"EXCEL.exe"},
        {L"MS Office PowerPoint", L"POWERPNT.exe"},
        {L"MS Office Outlook", L"OUTLOOK.exe"},
        {L"Internet Explorer", L"iexplore.exe"},
        {L"Adobe Reader", L"AcroRd32.exe"},
        {L"Notepad", L"notepad.exe"},
    };
}

// Entries are numbered from 1.
std::wstring EntryName(DWORD number)
{
    return Format(L"%03d_ABP_APP", number);
}

std::optional<std::wstring> TextBetween(std::wstring_view entry, std::wstring_view open,
                                        std::wstring_view close)
{
    const std::size_t opening = entry.find(open);
    const std::size_t end = entry.find(close);
    if (opening == entry.npos || end == entry.npos || end < opening)
        return std::nullopt;
    const std::size_t start = opening + open.size();
    return std::wstring(entry.substr(start, std::min(end - start, kMaxTextLength)));
}

std::optional<KnownApp> ParseKnownApp(std::wstring_view entry)
{
    const auto name = TextBetween(entry, L"<AppName>", L"</AppName>");
    const auto executable = TextBetween(entry, L"<AppExe>", L"</AppExe>");
    return name && executable ? std::optional(KnownApp{*name, *executable}) : std::nullopt;
}

// False for a value that is absent, or larger than the buffer.
bool ReadValue(HKEY key, const wchar_t* name, View buffer)
{
    auto size = static_cast<DWORD>(buffer.Size());
    return RegQueryValueExW(key, name, nullptr, nullptr, buffer.Data(), &size) == ERROR_SUCCESS;
}

void WriteValue(HKEY key, const wchar_t* name, DWORD type, ConstView data)
{
    RegSetValueExW(key, name, 0, type, data.Span().data(), static_cast<DWORD>(data.Size()));
}

std::vector<KnownApp> ReadApps(HKEY key)
{
    DWORD total = 0;
    ReadValue(key, kTotal, {&total, sizeof(total)});

    std::vector<KnownApp> apps;
    for (DWORD number = 1; number <= std::min(total, kMaxEntries); ++number)
    {
        wchar_t entry[1024]{}; // room for two texts of the greatest length, and their tags
        if (!ReadValue(key, EntryName(number).c_str(), {entry, sizeof(entry)}))
            continue;
        if (const std::optional<KnownApp> app = ParseKnownApp(TextOf(entry)))
            apps.push_back(*app);
    }
    return apps;
}

void AddKnownApp(HKEY key, const KnownApp& app, DWORD number)
{
    const std::wstring entry =
        L"<AppName>" + app.name + L"</AppName><AppExe>" + app.executable + L"</AppExe>";
    WriteValue(key, EntryName(number).c_str(), REG_SZ, {entry.c_str(), (entry.size() + 1) * sizeof(wchar_t)});
}

void WriteApps(HKEY key, const std::vector<KnownApp>& apps)
{
    DWORD total = 0;
    for (const KnownApp& app : apps)
        AddKnownApp(key, app, ++total);
    WriteValue(key, kTotal, REG_DWORD, BytesOf(total));
}

} // namespace

std::vector<KnownApp> LoadKnownApps(const Host& host, UINT codePage)
{
    const std::wstring path = ToWide(host.PerUserKey() + kSubKey, codePage);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS)
        return ReadApps(UniqueKey(key).get());

    std::vector<KnownApp> apps = DefaultApps();
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) == ERROR_SUCCESS)
        WriteApps(UniqueKey(key).get(), apps);
    return apps;
}

} // namespace qv
