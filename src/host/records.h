// The records that are stored among a printer's values. Other components of the driver read them too.
//
// Narrow texts are in the code page of the user-interface language. A stored text may lack its terminator:
// read it with TextOf.
#pragma once

#include "support/bytes.h"

namespace qv
{

inline constexpr u32 kFactoryDefaultNumber = 0;
// The factory default and 25 of the user's.
inline constexpr std::size_t kMaxProfiles = 26;

// An element of "QvProfileData". Profile 0 has one as well, which the module adds to a list that it finds
// empty. Its name and comment are read as the host's texts for them, whatever the header says.
struct ProfileHeader
{
    char strProfileName[32];
    char strProfileInfo[512]; // the comment
    u32 nProfileIcon;         // 0 to 44
    u32 rgbIconColor;
    u32 nProfRegNum; // names the profile's values; a rename or a move does not change it
};
static_assert(sizeof(ProfileHeader) == 556);

// A header in a profile list, as the host walks it.
struct ProfileHeaderNode : ProfileHeader
{
    ProfileHeaderNode* pNext;
    u8 reserved[8];
};
static_assert(sizeof(ProfileHeaderNode) == 576);

// An element of a profile's value directory "QVP_%04d". It also heads each value in a profile file.
struct ProfileValueHeader
{
    char strValueName[260];
    u32 nType; // the registry type with which the value was first stored
    u32 nSize;
};
static_assert(sizeof(ProfileValueHeader) == 268);

inline constexpr std::size_t kMaxAppProfiles = 25;

// An element of "QvProfileAppData": the binding of one application to a profile.
struct AppProfileEntry
{
    char strProfileName[32]; // copies from the profile's header
    char strProfileInfo[512];
    char strAppName[32];
    char strAppExe[32]; // the key: a file name without a path, in any case
    u32 nProfRegNum;
    u8 bFlag; // the host's; 0 for a new binding
    u8 reserved[3];
};
static_assert(sizeof(AppProfileEntry) == 616);

// A dmPaperSize of this or more names an element of "HvCPSData", counted from here.
inline constexpr u32 kFirstCustomPaperId = 306;

// An element of "HvCPSData".
struct CustomPaperRecord
{
    char strName[32]; // the key
    u32 nWidth;
    u32 nHeight;
    u8 carried[8];
};
static_assert(sizeof(CustomPaperRecord) == 48);

// An element of "HvWMarkData". Stored records may be shorter or longer than kSize, so they are read through
// views.
namespace watermark
{
inline constexpr std::size_t kSize = 948;
inline constexpr u32 kPredefinedCount = 4;

inline constexpr Text<wchar_t, 40> szName{0}; // the key
inline constexpr Text<wchar_t, 40> szText{80};
inline constexpr Field<u32> nTextId{160};
inline constexpr Text<char, 40> strFace{164};
inline constexpr Field<u32> rgbColor{204};
inline constexpr Text<wchar_t, 38> szColorName{208};
inline constexpr Field<u32> nColorNameId{284};
inline constexpr Field<u32> nPointSize{288};
inline constexpr Field<u32> nStyle{292};
inline constexpr Field<u8> bPerUser{300};
inline constexpr Field<u8> bWantsDiagonal{312}; // 1: the angle is still to be set from the page's diagonal
inline constexpr Field<i32> nAngle{316};
inline constexpr Field<u32> rgbSecondColor{340};
inline constexpr Range customColors{344, 16 * sizeof(u32)};

inline constexpr u32 kRegular = 0;
inline constexpr u32 kItalic = 2;
inline constexpr u32 kBold = 4;
inline constexpr u32 kBoldItalic = 6;
} // namespace watermark

// An element of "HvSecurityPkgSWMData".
namespace security_watermark
{
inline constexpr std::size_t kSize = 1532;
inline constexpr u32 kPredefinedCount = 6;
} // namespace security_watermark

// The value "QVColorData2". Each key names the custom color adjustment in use, or is 0.
namespace color_data
{
inline constexpr std::size_t kSize = 1728;

inline constexpr Field<u32> nJobKey{0};
inline constexpr Field<u32> nPrinterKey{4}; // the one that counts in the printers folder
} // namespace color_data

} // namespace qv
