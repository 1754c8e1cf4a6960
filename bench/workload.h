// What the benchmark works on: a printer with all of the driver's values, and numbered profiles on it.
//
// Profile n holds variant n of every value. No two variants are alike, so the registry cannot skip a write,
// and what an operation has stored tells whether it has done its work.
#pragma once

#include "harness/dialog_driver.h"
#include "harness/test_host.h"

namespace qv::bench
{

using test::Dialog;
using test::DialogDriver;
using Values = test::ProfileValues;

inline constexpr int kProfiles = 25;

// The 43 values of which a profile carries copies, under the printer's names for them.
Values DriverValues(int variant);
// The same under the names of profile `number`'s copies.
Values CopiesIn(u32 number, Values values);
std::string ProfileName(int variant);
std::string ProfileComment(int variant);

// The plain stand-in host, which records nothing, on a printer of its own.
class Printer : public test::TemporaryPrinter, public standin::Host
{
public:
    // With the factory default, and the profiles `first` to `last` as the module saves them.
    explicit Printer(int first = 1, int last = 0);

    // Gives the printer's values and the current settings those of a variant.
    void SetUp(int variant);
    // Saves them under that variant's name. `atOk` runs at the last moment before OK is pressed.
    void SaveAs(
        int variant, const std::function<void()>& atOk = [] {});
    // Takes every profile from `number` on away, behind the module's back.
    void DropProfilesFrom(u32 number) const;

    // Through the host, in one call each.
    Bytes Read(const std::string& name, std::size_t size);
    void Write(const std::string& name, const Bytes& data);

    void ExpectValues(const Values& expected) const;
    std::vector<ProfileHeader> Headers() const;
};

// Opens the page, and once it is painted runs `steps` and cancels it.
void WithPage(standin::Host& host, DialogDriver& driver, const DialogDriver::Steps& steps);

// For a template without the module behind it.
INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace qv::bench
