// The outcomes of a change of the stored profiles that no Windows call gives, and the module's own words for
// those that the user is told of.
#pragma once

#include "support/win32.h"

#include <string>
#include <string_view>

namespace qv::outcome
{

// Application codes, which no Windows call gives. They travel in a Status like any Windows error.
//
// The stored list has a profile of the name that the user was not asked to replace, or the one that the
// user was asked about has been replaced or deleted since: the question is asked again, behind this news.
inline constexpr DWORD kNameTaken = APPLICATION_ERROR_MASK | 1;
// The stored list has no room for another profile; told in the host's own words.
inline constexpr DWORD kListFull = APPLICATION_ERROR_MASK | 2;
// The profile that the user acted on is no longer stored under the name that they saw.
inline constexpr DWORD kProfileGone = APPLICATION_ERROR_MASK | 3;
// The profile is listed, but its stored values are missing or cannot be read.
inline constexpr DWORD kValuesMissing = APPLICATION_ERROR_MASK | 4;
// This program cannot make or open the store's lock at all (not merely wait for it), so it may change
// nothing that other programs share.
inline constexpr DWORD kNoLock = APPLICATION_ERROR_MASK | 5;
// The stored bindings of applications cannot be read, so a new profile might take the number that one of
// them names: nothing is stored rather than guess.
inline constexpr DWORD kBindingsUnreadable = APPLICATION_ERROR_MASK | 6;
// A change of the store is open on this thread already, and a second one was begun from within it (a host's
// callback that called the module, or pumped a message that did): the second is refused, and may be made
// once the first is over.
inline constexpr DWORD kChangeOpen = APPLICATION_ERROR_MASK | 7;

// Behind the reason why a profile could not be exported, where the others have been.
inline constexpr wchar_t kLeftOutOfFile[] = L"It has been left out of the file.";
// Behind the reasons why none of the profiles could be exported: no file has been written.
inline constexpr wchar_t kNothingExported[] = L"Nothing has been exported.";

// The module's own English words for one of those codes, with `name` for the profile's name where the text
// names one; empty for any other code, which Windows' own words explain.
std::wstring OutcomeText(DWORD code, std::wstring_view name = {});

} // namespace qv::outcome
