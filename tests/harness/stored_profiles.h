// The stored profiles as a reader finds them, and what would keep one of them from being whole.
#pragma once

#include "harness/test_host.h"

namespace qv::test
{

// A list holds no more headers than this, whatever its count says.
inline constexpr std::size_t kMostListed = 26;

// The headers that a reader believes: no more than the count says where there is one, than the data holds
// whole, or than kMostListed.
std::vector<ProfileHeader> ListedHeaders(const TestHost& host, Place place = Place::Printer);

// One line for each thing that keeps a listed profile from being whole: a number that two headers share, a
// directory that is missing or cut short, a value that its directory lists but that is missing or of another
// size. None when every listed profile is whole.
std::vector<std::string> FaultsOfListedProfiles(const TestHost& host, Place place = Place::Printer);

// The names of stored values that belong to no listed profile: "QVP_0003" and "QVP_0003_..." where no header
// has the number 3.
std::vector<std::string> UnlistedValues(const TestHost& host, Place place = Place::Printer);

} // namespace qv::test
