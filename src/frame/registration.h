// The module's entry in the host's module registry.
#pragma once

#include "host/interfaces.h"

namespace qv
{

// The classes that the entry names.
inline constexpr char kFeatureSetClass[] = "CProfil";
inline constexpr char kCollectionClass[] = "CControlSetProfil";

ModuleResult Register(CApiModuleManager& manager);
ModuleResult Unregister(CApiModuleManager& manager);
void ReportStatus(CApiModuleManager& manager, ModuleStatusRecord& record);

} // namespace qv
