// The applications that the binding editor offers by name: a registry key for each user and printer.
#pragma once

#include "bridge/host.h"

namespace qv
{

struct KnownApp
{
    std::wstring name;
    std::wstring executable;
};

// A missing key is created with the default entries. An existing one is never changed, so that others can
// maintain it; entries in it that make no sense are skipped.
std::vector<KnownApp> LoadKnownApps(const Host& host, UINT codePage);

} // namespace qv
