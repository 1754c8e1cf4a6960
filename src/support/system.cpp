// What the module knows of where it runs.
#include "support/system.h"

#include <array>
#include <cwchar>

namespace qv
{
namespace
{

constexpr DWORD kMajorNT4 = 4;
constexpr DWORD kMajor2000 = 5;
constexpr DWORD kMajorVista = 6;
constexpr WORD kManifestId = 2; // where Windows looks for the manifest of a DLL

HINSTANCE g_hInstance = nullptr;

OSVERSIONINFOA VersionOrZeros()
{
    return WindowsVersion().value_or(OSVERSIONINFOA{});
}

} // namespace

std::optional<OSVERSIONINFOA> WindowsVersion()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof(version);
    for (int tries = 0; tries < 2; ++tries)
        if (GetVersionExA(&version))
            return version;
    return std::nullopt;
}

bool IsNT4()
{
    const OSVERSIONINFOA version = VersionOrZeros();
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == kMajorNT4;
}

bool IsWindows2000()
{
    const OSVERSIONINFOA version = VersionOrZeros();
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == kMajor2000 &&
           version.dwMinorVersion == 0;
}

bool IsWindows2000OrLater()
{
    return VersionOrZeros().dwMajorVersion >= kMajor2000;
}

bool IsVistaOrLater()
{
    return VersionOrZeros().dwMajorVersion >= kMajorVista;
}

bool IsExplorerProcess()
{
    std::array<wchar_t, MAX_PATH + 1> path{};
    GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
    return std::wcsstr(CharLowerW(path.data()), L"explorer.exe") != nullptr;
}

void SetModuleInstance(HINSTANCE instance)
{
    g_hInstance = instance;
}

HINSTANCE ModuleInstance()
{
    return g_hInstance;
}

ActivationScope::ActivationScope()
{
    ACTCTXW description{};
    description.cbSize = sizeof(description);
    description.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.hModule = g_hInstance;
    description.lpResourceName = MAKEINTRESOURCEW(kManifestId);
    m_context.reset(NullIfInvalid(CreateActCtxW(&description)));

    ULONG_PTR cookie = 0;
    if (m_context && ActivateActCtx(m_context.get(), &cookie))
        m_cookie = cookie;
}

ActivationScope::~ActivationScope()
{
    if (m_cookie)
        DeactivateActCtx(0, *m_cookie);
}

} // namespace qv
