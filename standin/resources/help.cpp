// The two help exports: a sentence or two in a message box, on a control or else on its dialog.
#include "host/interfaces.h"
#include "host/resource_ids.h"
#include "support/win32.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace standin
{
namespace
{

using namespace qv;

struct Topic
{
    std::uint32_t helpId;
    int control;
    const wchar_t* text;
};

constexpr int kAnyControl = 0;

// The first match counts, so a dialog's own topic follows those of its controls.
constexpr Topic kTopics[] = {
    {res::PageHelp, ctl::page::Apply, L"Makes the selected profile's settings the current ones."},
    {res::PageHelp, ctl::page::Ok, L"Applies the selected profile and closes this window."},
    {res::PageHelp, ctl::page::Cancel, L"Closes this window. What you have changed or applied stays so."},
    {res::PageHelp, ctl::page::Add, L"Saves the current settings as a new profile."},
    {res::PageHelp, ctl::page::Edit, L"Changes the selected profile's name, comment, icon or color."},
    {res::PageHelp, ctl::page::Delete, L"Deletes the selected profiles. The factory default always stays."},
    {res::PageHelp, ctl::page::Import, L"Adds the profiles of a .qvp file, fitted to this printer."},
    {res::PageHelp, ctl::page::Export, L"Writes the selected profiles to a .qvp file for another printer."},
    {res::PageHelp, ctl::page::Bindings, L"Chooses the profile that an application prints with."},
    {res::PageHelp, ctl::page::SharedStore, L"Shows the profiles that all users of this printer share."},
    {res::PageHelp, ctl::page::OwnStore, L"Shows your own profiles, which only you can see."},
    {res::PageHelp, ctl::page::Summary,
     L"The profile's main settings, and those in which it differs from the factory default."},
    {res::PageHelp, kAnyControl,
     L"A profile is a named set of printer settings. Select one and click Apply to use it, or click Add to "
     L"save the current settings as a new one."},

    {res::HeaderHelp, kAnyControl,
     L"Give the profile a name, and if you like a comment, an icon and a color. The factory default's name "
     L"cannot be used."},

    {res::BindingsHelp, kAnyControl,
     L"Up to 25 applications can each have a profile to print with. Your changes are saved when you click "
     L"OK."},

    {res::EditorHelp, ctl::editor::Executable, L"The file's name without its folder. It must end in .exe."},
    {res::EditorHelp, kAnyControl,
     L"Name the application, pick it from the known ones or give its executable file, and select the profile "
     L"that it is to print with."},

    {res::PasswordHelp, kAnyControl,
     L"The administrator password unlocks the settings. Capital and small letters are different."},
};

void ShowHelp(HWND window, std::uint32_t helpId, int control)
{
    const auto* topic = std::ranges::find_if(kTopics, [&](const Topic& candidate) {
        return candidate.helpId == helpId &&
               (candidate.control == control || candidate.control == kAnyControl);
    });
    if (topic != std::end(kTopics))
        MessageBoxW(GetAncestor(window, GA_ROOT), topic->text, L"Help", MB_OK | MB_ICONINFORMATION);
}

} // namespace
} // namespace standin

extern "C" __declspec(dllexport) void CallSmallHelp(HWND window, std::uint32_t helpId,
                                                    qv::CApiCtrlSetCollection*)
{
    standin::ShowHelp(window, helpId, GetDlgCtrlID(window));
}

extern "C" __declspec(dllexport) void CallBigHelp(HWND window, std::uint32_t helpId, int control,
                                                  qv::CApiCtrlSetCollection*)
{
    standin::ShowHelp(window, helpId, control);
}
