// Runs a test's steps inside modal dialogs.
#include "harness/dialog_driver.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

constexpr UINT kRunSteps = WM_APP + 0x3FFF;

struct RunningDialog
{
    DLGPROC procedure;
    u16 templateId;
    DialogDriver::Steps steps;
    HWND window = nullptr; // until its first message
    bool driven = false;
};

// The innermost is last.
std::vector<RunningDialog*> g_running;

void Drive(RunningDialog& running)
{
    running.driven = true;
    const Dialog dialog(running.window, running.templateId);
    ShowWindow(running.window, SW_SHOWNORMAL);
    dialog.Settle();

    if (running.steps)
    {
        // An exception cannot pass through Windows' message loop.
        EXPECT_NO_THROW(running.steps(dialog));
        EXPECT_FALSE(dialog.IsOpen()) << "The dialog \"" << dialog.Title() << "\" was left open";
    }
    else
        ADD_FAILURE() << "Unexpected dialog \"" << dialog.Title() << "\"";

    if (dialog.IsOpen())
        EndDialog(running.window, 0);
}

INT_PTR CALLBACK Intercept(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto known = std::ranges::find(g_running, window, &RunningDialog::window);
    RunningDialog& running = known != g_running.end() ? **known : *g_running.back();
    running.window = window;

    if (message == kRunSteps)
    {
        Drive(running);
        return TRUE;
    }
    const INT_PTR result = running.procedure(window, message, wParam, lParam);
    // A test may send the message again, to a dialog that its steps are driving already.
    if (message == WM_INITDIALOG && !running.driven)
        PostMessageW(window, kRunSteps, 0, 0);
    return result;
}

} // namespace

template <class Show, class Char>
INT_PTR DialogDriver::Run(Show show, HINSTANCE resources, const Char* templateName, HWND owner,
                          DLGPROC procedure, LPARAM parameter)
{
    RunningDialog running{procedure, LOWORD(templateName)};
    if (!m_expected.empty())
    {
        running.steps = std::move(m_expected.front());
        m_expected.pop_front();
    }

    g_running.push_back(&running);
    const INT_PTR result = show(resources, templateName, owner, Intercept, parameter);
    g_running.pop_back();

    EXPECT_TRUE(running.driven || !running.steps) << "Dialog " << running.templateId << " did not open";
    return result;
}

DialogDriver::DialogDriver()
    : m_patches{
          REPLACE_IMPORT(
              DialogBoxParamA,
              [this](auto... arguments) { return Run(REAL_IMPORT(DialogBoxParamA), arguments...); }),
          REPLACE_IMPORT(
              DialogBoxParamW,
              [this](auto... arguments) { return Run(REAL_IMPORT(DialogBoxParamW), arguments...); }),
      }
{
}

DialogDriver::~DialogDriver()
{
    EXPECT_TRUE(m_expected.empty()) << "An expected dialog was not shown";
}

} // namespace qv::test
