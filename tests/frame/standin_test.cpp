// The stand-in host, where the other tests would pass for the wrong reason if it broke its contract.
#include "harness/host_test.h"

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

} // namespace
} // namespace qv::test
