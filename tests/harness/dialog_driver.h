// Lets a test work real modal dialogs in straight-line steps. The steps are queued before the call that opens
// the dialog, and run inside its message loop once it is initialised, shown and idle:
//
//     ExpectDialog([&](Dialog page) {
//         ExpectDialog([](Dialog header) {
//             header.Type(1038, "Draft");
//             header.Click(IDOK);
//         });
//         page.Click(106); // returns when the header dialog has closed
//         page.Click(IDCANCEL);
//     });
//     TheModule().RunProfile(nullptr, host.Collection(), nullptr, nullptr);
//
// A dialog that nobody expects, or that its steps leave open, is cancelled and fails the test. So do steps
// whose dialog never came.
#pragma once

#include "harness/dialog.h"
#include "harness/imports.h"

#include <deque>

namespace qv::test
{

class DialogDriver
{
public:
    using Steps = std::function<void(Dialog)>;

    DialogDriver();
    ~DialogDriver();

    // Dialogs take their steps in the order of these calls.
    void ExpectDialog(Steps steps) { m_expected.push_back(std::move(steps)); }

private:
    template <class Show, class Char>
    INT_PTR Run(Show show, HINSTANCE resources, const Char* templateName, HWND owner, DLGPROC procedure,
                LPARAM parameter);

    std::deque<Steps> m_expected;
    ImportPatch m_patches[2];
};

} // namespace qv::test
