// A second process of the test program on the same printer.
#include "harness/second_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace qv::test
{
namespace
{

constexpr DWORD kTerminationWaitMs = 10000;

// This process's environment with `added` in place of any variables of those names.
std::wstring EnvironmentBlock(const Environment& added)
{
    std::wstring block;
    wchar_t* const own = GetEnvironmentStringsW();
    for (const wchar_t* entry = own; *entry; entry += std::wcslen(entry) + 1)
    {
        const std::wstring_view text(entry);
        const std::string name = ToNarrow(text.substr(0, text.find(L'=', 1)), CP_UTF8);
        if (!added.contains(name))
            block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(own);
    for (const auto& [name, value] : added)
        block.append(ToWide(name + '=' + value, CP_UTF8)).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

} // namespace

std::string FromParent(const char* name)
{
    const std::wstring wideName = ToWide(name, CP_UTF8);
    wchar_t value[MAX_PATH]{};
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? ToNarrow(value, CP_UTF8) : std::string();
}

int ParentsNumber(const char* name)
{
    return std::atoi(FromParent(name).c_str());
}

Child::Child(const std::string& test, const TemporaryPrinter& printer, const Environment& environment)
{
    static int children = 0;
    m_name =
        std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + '.' + test;
    m_outputPath = std::filesystem::temp_directory_path() /
                   Format("child-%lx-%d.txt", GetCurrentProcessId(), ++children);

    // A file and not a pipe, so that a child that prints much never waits for its parent.
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof(inherited), .bInheritHandle = TRUE};
    const UniqueFile output(NullIfInvalid(CreateFileW(
        m_outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!output)
    {
        ADD_FAILURE() << "Cannot make the file for the child's output";
        return;
    }

    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L'"' + std::wstring(program) +
                               L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                               ToWide(m_name, CP_UTF8);
    Environment variables = environment;
    variables[kAdoptedPrinter] = ToNarrow(printer.Name(), CP_UTF8);
    std::wstring block = EnvironmentBlock(variables);

    STARTUPINFOW startup{.cb = sizeof(startup),
                         .dwFlags = STARTF_USESTDHANDLES,
                         .hStdOutput = output.get(),
                         .hStdError = output.get()};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                        block.data(), nullptr, &startup, &started))
    {
        ADD_FAILURE() << "Cannot start " << m_name << ": error " << GetLastError();
        return;
    }
    CloseHandle(started.hThread);
    m_process.reset(started.hProcess);
}

Child::~Child()
{
    if (m_process)
    {
        TerminateProcess(m_process.get(), 1);
        WaitForSingleObject(m_process.get(), kTerminationWaitMs);
    }
    std::error_code ignored;
    std::filesystem::remove(m_outputPath, ignored);
}

ChildRun Child::Finish(DWORD timeoutMs)
{
    ChildRun run{.exitCode = 1};
    if (!m_process)
        return run;
    if (WaitForSingleObject(m_process.get(), timeoutMs) != WAIT_OBJECT_0)
    {
        TerminateProcess(m_process.get(), 1);
        WaitForSingleObject(m_process.get(), kTerminationWaitMs);
        ADD_FAILURE() << m_name << " did not end within " << timeoutMs << " ms, and was ended";
    }
    GetExitCodeProcess(m_process.get(), &run.exitCode);
    m_process.reset();

    std::ifstream file(m_outputPath, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(file), {});
    std::erase(run.output, '\r');
    // A filter that matches nothing would pass.
    EXPECT_NE(run.output.find("[ RUN      ] " + m_name), std::string::npos) << m_name << " did not run";
    return run;
}

EndBeforeWrite::EndBeforeWrite(TestHost& host, int k)
    : m_host(host),
      m_left(k), m_patches{
                     REPLACE_IMPORT(RegDeleteValueA,
                                    [this](HKEY key, const char* name) {
                                        Count(Format("deletion of %s from the registry", name));
                                        return REAL_IMPORT(RegDeleteValueA)(key, name);
                                    }),
                     REPLACE_IMPORT(RegDeleteValueW,
                                    [this](HKEY key, const wchar_t* name) {
                                        Count("deletion of " + ToNarrow(name, CP_UTF8) +
                                              " from the registry");
                                        return REAL_IMPORT(RegDeleteValueW)(key, name);
                                    }),
                     // Wine's own ends the process; the spooler keeps the printer's values in this key.
                     REPLACE_IMPORT(DeletePrinterDataA,
                                    [this](HANDLE, char* name) -> DWORD {
                                        Count(Format("deletion of %s through the spooler", name));
                                        return m_host.Values().Delete(name) ? ERROR_SUCCESS
                                                                            : ERROR_ACCESS_DENIED;
                                    }),
                 }
{
    const auto counted = [this](const char* what) {
        return [this, what](const Access& access) {
            Count(Format("%s of %s %s", what, access.place == Place::PerUser ? "per-user" : "printer",
                         access.name.c_str()));
            return false;
        };
    };
    host.refuseWrite = counted("write");
    host.refuseDeletion = counted("deletion");
}

EndBeforeWrite::~EndBeforeWrite()
{
    m_host.refuseWrite = {};
    m_host.refuseDeletion = {};
}

void EndBeforeWrite::Count(const std::string& what)
{
    if (--m_left != 0)
        return;
    std::printf("Ending before the %s\n", what.c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kEndedItself);
}

} // namespace qv::test
