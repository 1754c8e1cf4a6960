// The preferences window and its controls, for whoever drives it. Its title is the printer's name followed by
// " Preferences". IDOK keeps the settings for the next start, and IDCANCEL drops them.
#pragma once

#include <cstdint>

namespace standin::prefs
{

inline constexpr std::uint16_t Window = 100;

// Drop-down lists.
inline constexpr int Paper = 201;
inline constexpr int Orientation = 202;
inline constexpr int Duplex = 203;
inline constexpr int Color = 204;
inline constexpr int Source = 205;
inline constexpr int Bin = 206;
inline constexpr int Watermark = 207;

inline constexpr int Copies = 210; // edit
inline constexpr int CopiesSpin = 211;

// The module's summary node: a group box with its title, and a static text with its value.
inline constexpr int SummaryTitle = 220;
inline constexpr int AppliedProfile = 221;

inline constexpr int Profiles = 230;     // drop-down list: the profile that Apply and Edit work on
inline constexpr int OpenPage = 231;     // RunProfile
inline constexpr int SaveAs = 232;       // RunSaveAsProfile
inline constexpr int ApplyProfile = 233; // RestoreDevModeFromProfile and RestoreProfilePrinterReg
inline constexpr int EditProfile = 234;  // EditProfileDialog

} // namespace standin::prefs
