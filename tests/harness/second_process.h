// A second process of the test program on the same printer, for what only shows between processes: two pages
// at once, and a process that ends in the middle of a change.
//
// The parent runs one of its fixture's tests in a child. Such a test is named DISABLED_…, so that it runs
// only when a parent asks for it, and CTest does not list it; its TestHost adopts the parent's printer. A
// child that fails ends with an exit code other than 0, which its parent checks:
//
//     TEST_F(Ending, DISABLED_SaveOver) { const EndBeforeWrite end(host, ParentsNumber("END_AT")); ... }
//     const ChildRun run = RunChild("DISABLED_SaveOver", host, {{"END_AT", "3"}});
#pragma once

#include "harness/imports.h"
#include "harness/test_host.h"

#include <map>

namespace qv::test
{

// What a parent tells its child, as environment variables. Empty, or 0, when the parent said nothing.
std::string FromParent(const char* name);
int ParentsNumber(const char* name);

// The name of the printer that a child adopts. Only the child's environment has it.
inline constexpr char kAdoptedPrinter[] = "QV_TEST_PRINTER";

// The exit code of a child that ended itself on purpose.
inline constexpr DWORD kEndedItself = 77;

struct ChildRun
{
    DWORD exitCode;
    std::string output; // all that it printed
};

using Environment = std::map<std::string, std::string>;

// A test of the current fixture, running in a child process from construction on.
class Child : Pinned
{
public:
    Child(const std::string& test, const TemporaryPrinter& printer, const Environment& environment = {});
    ~Child();

    // Waits for its end. A child that takes longer is ended, and fails the test. A child takes a second or
    // two; keep the waits of one test well within CTest's 120 s.
    ChildRun Finish(DWORD timeoutMs = 30000);

private:
    std::string m_name; // the suite's and the test's
    std::filesystem::path m_outputPath;
    UniqueFile m_process;
};

inline ChildRun RunChild(const std::string& test, const TemporaryPrinter& printer,
                         const Environment& environment = {})
{
    return Child(test, printer, environment).Finish();
}

// Ends this process just before its `k`-th write or deletion of a stored value, as a crash would: nothing
// is taken back, and no destructor runs. It counts what goes through the host (writes to either place,
// deletions of the user's values) and the module's own deletions of the printer's values, which go to the
// registry or the spooler. Before it ends, it prints the call that it did not make.
class EndBeforeWrite : Pinned
{
public:
    EndBeforeWrite(TestHost& host, int k);
    ~EndBeforeWrite();

private:
    // Returns unless this is the k-th.
    void Count(const std::string& what);

    TestHost& m_host;
    int m_left;
    ImportPatch m_patches[3];
};

} // namespace qv::test
