// The module's own words for the outcomes that no Windows call gives. The host has no texts for them.
#include "store/outcomes.h"

#include "support/text.h"

#include <array>

namespace qv::outcome
{
namespace
{

struct OwnText
{
    DWORD code;
    const wchar_t* format; // one %s for the profile's name, or none
};

constexpr std::array kOwnTexts{
    OwnText{kNameTaken, L"Another program has saved a profile named \"%s\" in the meantime."},
    OwnText{kProfileGone, L"Another program has deleted the profile \"%s\" in the meantime."},
    OwnText{kValuesMissing,
            L"The settings of the profile \"%s\" are missing or cannot be read, so it cannot be used."},
    OwnText{kNoLock,
            L"The profiles cannot be changed from this program: Windows does not let it take the lock that "
            L"the programs sharing them use. Nothing has been changed."},
    OwnText{kChangeOpen,
            L"This program is changing the profiles at this moment. Try again once that change is "
            L"over; nothing has been changed."},
    OwnText{
        kBindingsUnreadable,
        L"The profile has not been saved: the list of the applications that are bound to profiles cannot be "
        L"read, and an application that is bound to another profile might then print with this one."},
};

} // namespace

std::wstring OutcomeText(DWORD code, std::wstring_view name)
{
    for (const OwnText& own : kOwnTexts)
        if (own.code == code)
            return Format(own.format, std::wstring(name).c_str());
    return {};
}

} // namespace qv::outcome
