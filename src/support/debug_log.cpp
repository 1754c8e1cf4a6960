// The debug log and the call tracer.
#include "support/debug_log.h"

#include "support/handles.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace qv
{
namespace
{

constexpr std::string_view kPrefix = "Hv User  : ";

int g_traceDepth = 0;

DWORD ReadDebugSwitch()
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Halvern\QvDriver)", 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS)
        return 0;
    const UniqueKey key(opened);
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegQueryValueExA(key.get(), "Debug", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    return status == ERROR_SUCCESS ? value : 0;
}

} // namespace

bool IsDebugLogOn()
{
    static const bool on = ReadDebugSwitch() == 1;
    return on;
}

void DebugLog(const char* format, ...)
{
    if (!IsDebugLogOn())
        return;
    std::array<char, 512> line{};
    const std::size_t used = kPrefix.copy(line.data(), kPrefix.size());
    va_list arguments;
    va_start(arguments, format);
    _vsnprintf(&line[used], line.size() - used, format, arguments);
    va_end(arguments);
    line.back() = '\0';
    OutputDebugStringA(line.data());
}

TraceScope::TraceScope(const char* name) : m_name(name)
{
    if (!IsDebugLogOn())
        return;
    const int indent = g_traceDepth++;
    if (m_name)
        DebugLog("Enter%*s -->> %s  \n", indent, "", m_name);
}

TraceScope::~TraceScope()
{
    if (!IsDebugLogOn())
        return;
    const int indent = g_traceDepth--;
    if (m_name)
        DebugLog("Leave%*s<<-- %s \n", indent, "", m_name);
}

} // namespace qv
