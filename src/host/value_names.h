// The names of the values that the module reads and writes. docs/storage.md says where each one lives.
#pragma once

namespace qv::value
{

// Registry keys. In kPerUserKey, %s is the printer's name with commas for backslashes.
inline constexpr char kPrintersKey[] = R"(SYSTEM\CurrentControlSet\Control\Print\Printers)";
inline constexpr char kDriverDataKey[] = "PrinterDriverData";
inline constexpr char kPerUserKey[] = R"(SOFTWARE\Halvern Osel\%s)";

// The profile list.
inline constexpr char kProfileCount[] = "QvProfileCount";
inline constexpr char kProfileData[] = "QvProfileData";
// The numbers whose values a change is writing or deleting, while it does.
inline constexpr char kProfilePending[] = "QvProfilePending";

// A profile's value directory and its values, by profile number and value name.
inline constexpr char kProfilePrefix[] = "QVP_";
inline constexpr char kDirectoryFormat[] = "QVP_%04d";
inline constexpr char kProfileValueFormat[] = "QVP_%04d_%s";

// Values of a profile.
inline constexpr char kDevMode[] = "Default DevMode";
inline constexpr char kProfileSetup[] = "_Setup"; // its copy of kSetup

// What the stored values and the applied-profile name call profile 0, in every language.
inline constexpr char kFactoryDefault[] = "Factory Default";

// The per-user store.
inline constexpr char kClientProfile[] = "QvClientProfile"; // one byte; 0: the printer's shared profiles
inline constexpr char kClientData[] = "QvClientData";       // 1 once the page has been opened

// The driver's values of which a profile carries copies.
inline constexpr char kDriverPrefix[] = "Hv";
inline constexpr char kSetup[] = "Setup";
inline constexpr char kColorData[] = "QVColorData2";
inline constexpr char kColorList[] = "HvColorList";
inline constexpr char kCustomPaperCount[] = "HvCPSCount";
inline constexpr char kCustomPaperData[] = "HvCPSData";
inline constexpr char kWatermarkCount[] = "HvWMarkCount";
inline constexpr char kWatermarkData[] = "HvWMarkData";
inline constexpr char kSecurityWatermarkData[] = "HvSecurityPkgSWMData";

// Application bindings and the administrator lock.
inline constexpr char kAppCount[] = "QvProfileAppCount";
inline constexpr char kAppData[] = "QvProfileAppData";
inline constexpr char kAdminPassword[] = "IDTPassword";

// Written after an apply from the page.
inline constexpr char kLoginId[] = "QvUserLoginIDClient";
inline constexpr char kLoginPassword[] = "QvUserLoginPassClient";
inline constexpr char kJobAccount[] = "QvJobAccountClient";

// Other values of the printer.
inline constexpr char kCustomColors[] = "ProfileCustomColor";
inline constexpr char kCustomMediaName[] = "CustomMediaName";
inline constexpr char kPrinterName[] = "PrinterName"; // narrow platform: the name that the value files bear
inline constexpr char kUniversalModelName[] = "UniversalModelName";

} // namespace qv::value
