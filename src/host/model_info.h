// The model information record: what the host knows of the printer's model and of the administrator's wishes.
#pragma once

#include "support/bytes.h"

namespace qv::model
{

// The module touches nothing behind this; a host's record is at least as long.
inline constexpr std::size_t kSize = 4456;

// The model type, which follows the printer language.
enum class Type : u8
{
    PclXl = 0,
    Pcl5e = 1,
    Pcl5c = 2,
    PostScript = 3,
    Fax = 4, // its profiles cannot be changed
    Raster = 7,
    Pdf = 9,
    Xps = 11,
    PclXlCompatible = 13,
};
inline constexpr Field<Type> nType{193};

inline constexpr Flag<u32> bMonochromeOnly{8, Bit{10}}; // counts with device::bSwitchableColor
inline constexpr Flag<u32> bHostColorMatching{48, Bit{0}};
inline constexpr Flag<u16> bPdfPassThrough{232, Bit{2}};
inline constexpr Field<u16> wUnit{234}; // 0: inches; otherwise millimeters, coded as settings::CustomSize's

inline constexpr Field<u8> bOverrideLanguage{252};
inline constexpr Field<u16> wOverrideLanguage{256};

// What the administrator has locked. A locked setting survives an apply.
inline constexpr Flag<u32> bRestrictColor{16, Bit{7}};
inline constexpr Flag<u32> bLockDuplex{16, Bit{14}};
inline constexpr Flag<u32> bLockPagesPerSheet{16, Bit{15}};
inline constexpr Flag<u32> bLockStoredJobs{16, Bit{16}};
inline constexpr Flag<u32> bLocked{16, Bit{17}};
inline constexpr Flag<u32> bRestricted{16, Bit{18}}; // the quality settings are fixed
inline constexpr Flag<u32> bLockTonerLite{16, Bit{19}};
inline constexpr Flag<u32> bOfferUnlock{16, Bit{20}};
inline constexpr Flag<u32> bLockWatermark{16, Bit{23}};
inline constexpr Flag<u32> bLockSheet{1920, Bit{1}};
inline constexpr Flag<u32> bLockBindings{1920, Bit{4}}; // counts while bLocked is set
inline constexpr Text<char, 32> strHeldPassword{1324};
inline constexpr Text<char, 32> strEnteredPassword{1356}; // the password prompt's answer to the host

// Job accounting.
inline constexpr Flag<u32> bJobAccounting{16, Bit{2}};
inline constexpr Flag<u32> bPromptForAccount{16, Bit{4}};
inline constexpr Field<u8> bAccountFromList{21};
inline constexpr Range accountCode{22, 10};

// User login.
inline constexpr Field<u8> bLogin{1020};
inline constexpr Field<u8> bPromptForLogin{1021};
inline constexpr Field<u8> bLoginFromList{1022};
inline constexpr Text<char, 129> strLoginPassword{1040};
inline constexpr Text<char, 129> strLongLoginPassword{2053};
inline constexpr Text<char, 651> strLoginId{2182};

// The extended settings survive an apply and a reset.
inline constexpr Field<u8> bKeepExtendedSettings{2833};

inline constexpr Flag<u32> bHideFactoryDefault{4448, Bit{0}};
inline constexpr Flag<u32> bBindingsOnClient{4448, Bit{1}};
inline constexpr Field<u8> bWideRows{4453}; // the summary needs wide texts for the custom media names

} // namespace qv::model
