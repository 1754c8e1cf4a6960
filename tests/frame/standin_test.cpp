// The stand-in host, where the other tests would pass for the wrong reason if it broke its contract.
#include "harness/host_test.h"
#include "harness/second_process.h"

#include "host/settings.h"
#include "support/spooler.h"
#include "support/window.h"

#include <gtest/gtest-spi.h>

namespace qv::test
{
namespace
{

using StandIn = HostTest;

TEST_F(StandIn, PrinterIsInTheSpoolerWithItsDeviceMode)
{
    const auto info = PrinterInfoW(host.GetPrinterHandle());
    ASSERT_TRUE(info);
    EXPECT_STREQ(info->pDriverName, L"Sample Color");
    EXPECT_EQ(ViewOf(info->pDevMode).From(220).ToBytes(), host.DevMode().From(220).ToBytes());
    EXPECT_EQ(DocumentPropertiesW(nullptr, host.GetPrinterHandle(), info->pPrinterName, nullptr, nullptr, 0),
              9436);
    EXPECT_EQ(host.Values().Read("QVP_0000_Default DevMode"), host.DevMode().ToBytes());
    EXPECT_EQ(host.Utf8Text(host.Option(Feature::PrintSize, 4).Get(option::wNameId)), "A4");
}

TEST_F(StandIn, ThePlacesAnswerASizeQueryDifferently)
{
    host.Values(Place::Printer).Write("Value", Bytes(5));
    host.Values(Place::PerUser).Write("Value", Bytes(7));
    using Answer = std::pair<bool, u32>;
    const auto ask = [&](auto read, const char* name) {
        u32 size = 0;
        const bool result = (host.*read)(name, nullptr, &size);
        return Answer(result, size);
    };

    EXPECT_EQ(ask(&TestHost::ReadPrinterData, "Value"), Answer(false, 5));
    EXPECT_EQ(ask(&TestHost::ReadPrinterData, "Absent"), Answer(true, 0));
    EXPECT_EQ(ask(&TestHost::ReadClientData, "Value"), Answer(true, 7));
    EXPECT_EQ(ask(&TestHost::ReadClientData, "QvProfileCount"), Answer(true, 0));
    EXPECT_EQ(ask(&TestHost::ReadClientData, "Absent"), Answer(false, 0));
}

TEST_F(StandIn, AWriteThroughAStalePointerFailsTheTest)
{
    const auto writeLate = [] {
        TestHost other{standin::SampleMono()};
        const View stale = other.Settings();
        other.UpdateDevMode(other.GetDevMode());
        stale.Set(settings::wNumPage, 2);
    };
    EXPECT_NONFATAL_FAILURE(writeLate(), "stale pointer");
}

TEST_F(StandIn, OpeningThePageLeavesTheUsersSettingsAlone)
{
    const std::pair<const char*, void (*)(TestHost&)> cases[] = {
        {"local", [](TestHost&) {}},
        {"client, shared", [](TestHost& each) { each.ConnectAsClient(Place::Printer); }},
        {"client, per-user", [](TestHost& each) { each.ConnectAsClient(Place::PerUser); }},
        {"narrow", [](TestHost& each) { each.options.platformKind = 3; }},
    };
    for (const auto& [name, prepare] : cases)
    {
        TestHost fresh;
        prepare(fresh);
        const auto windows = PretendWindows(fresh.options.platformKind == 3 ? kWindows98 : kWindowsVista);
        fresh.DevMode().Set(dm::dmCopies, 7);
        const Bytes before = fresh.DevMode().ToBytes();

        ExpectDialog([](Dialog page) { page.Click(IDCANCEL); });
        TheModule().RunProfile(nullptr, fresh.Collection(), nullptr, nullptr);
        EXPECT_TRUE(fresh.DevMode() == before) << name;
    }
}

// The exit code of standin.exe, and all that it has written.
std::pair<int, std::string> RunProgram(const std::wstring& options)
{
    const std::wstring command =
        L"\"\"" + standin::BesideProgram("standin.exe").native() + L"\" " + options + L" 2>&1\"";
    FILE* pipe = _wpopen(command.c_str(), L"rt");
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    return {_pclose(pipe), output};
}

TEST(StandInProgram, ABadOptionGetsAMessageAndAFailingExit)
{
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"--pages", "unknown option \"--pages\""},   {L"--client --printer", "--printer needs a value"},
        {L"--printer Other", "no printer \"Other\""}, {L"--lang 1033x", "not a LANGID"},
        {L"--lang 0x10409", "not a LANGID"},          {L"--locked 12345678901234567", "1 to 16 characters"},
    };
    for (const auto& [options, message] : cases)
        EXPECT_THAT(RunProgram(options), testing::Pair(2, testing::HasSubstr(message)));
    EXPECT_THAT(RunProgram(L"--lang 0x401 --help"),
                testing::Pair(0, testing::HasSubstr("--locked PASSWORD")));
}

// The password prompt's template, on which OK opens another of its kind.
class Nesting : public DialogWindow
{
public:
    int Run(HMODULE resources, HWND owner = nullptr) { return RunModal(resources, 254, owner, false); }

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM) override
    {
        if (message == WM_COMMAND && wParam == IDOK)
            Nesting().Run(std::bit_cast<HMODULE>(GetWindowLongPtrW(m_hDlg, GWLP_HINSTANCE)), m_hDlg);
        if (message == WM_COMMAND && wParam == IDCANCEL)
            EndDialog(m_hDlg, GetWindowTextLengthW(Item(1061)));
        return message == WM_INITDIALOG;
    }
};

TEST_F(StandIn, AForgottenDialogFailsTheTestAndDoesNotHangIt)
{
    ExpectDialog([&](Dialog outer) {
        EXPECT_NONFATAL_FAILURE(outer.Click(IDOK), "Unexpected dialog");
        ExpectDialog([](Dialog) {});
        EXPECT_NONFATAL_FAILURE(outer.Press(VK_RETURN), "left open");
        outer.Type(1061, "three");
        outer.Click(IDCANCEL);
    });
    EXPECT_EQ(Nesting().Run(host.GetResourceModule()), 5);
}

// The body of the test below, in a second process.
TEST_F(StandIn, DISABLED_Child)
{
    if (FromParent("QV_FAIL") == "1")
        ADD_FAILURE() << "Failing on purpose";
}

// Only the parents of the second processes are CTest's tests, so a child's failure has to fail its parent.
TEST_F(StandIn, AChildsFailureShowsInItsExitCode)
{
    EXPECT_EQ(RunChild("DISABLED_Child", host).exitCode, 0U);
    const ChildRun failed = RunChild("DISABLED_Child", host, {{"QV_FAIL", "1"}});
    EXPECT_NE(failed.exitCode, 0U);
    EXPECT_THAT(failed.output, testing::HasSubstr("Failing on purpose"));
}

} // namespace
} // namespace qv::test
