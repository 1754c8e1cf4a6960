// The stand-in's printers in the spooler, and the values that they start with.
#pragma once

#include "standin/model.h"
#include "standin/registry_key.h"

namespace standin
{

// Adds the printer, and the model's driver if need be. Throws when the spooler refuses.
//
// Besides a few values of the driver, the printer gets the two things without which the module would reset
// the current settings: the per-user list values, and a device mode for the factory default.
void InstallPrinter(const std::wstring& name, const Model& model);
// With its values in both places.
void RemovePrinter(const std::wstring& name);

// Null when there is no such printer, or when its driver is not one of ours.
const Model* ModelOfPrinter(const std::wstring& name);

// The two places of a printer's values.
RegistryKey DriverDataKey(const std::wstring& printerName);
RegistryKey PerUserKey(const std::wstring& printerName);

// Stores a value of a profile, and enters it in the profile's value directory.
void StoreProfileValue(const RegistryKey& place, u32 number, const std::string& name, ConstView data);

} // namespace standin
