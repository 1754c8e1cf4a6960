// The capability record: what the printer can do.
#pragma once

#include "support/bytes.h"

namespace qv::caps
{

// The module touches nothing behind this; a host's record is at least as long.
inline constexpr std::size_t kSize = 310;

// The values of settings::wQuality that stand for the four public print qualities, and the restricted one.
inline constexpr Field<i16> nQualityHigh{32};
inline constexpr Field<i16> nQualityMedium{34};
inline constexpr Field<i16> nQualityLow{36};
inline constexpr Field<i16> nQualityDraft{38};
inline constexpr Field<u16> wRestrictedQuality{44};

inline constexpr Flag<u32> bColorDevice{190, Bit{0}};
inline constexpr Flag<u32> bStoredJobs{190, Bit{9}};
inline constexpr Flag<u32> bAccountCodes{190, Bit{12}};
inline constexpr Flag<u32> bNoPageBitmap{190, Bit{27}};

inline constexpr Bits<u32> nEngineFamily{194, Bit{5}, Bit{8}};
inline constexpr Bits<u32> nDeviceOptionKind{194, Bit{26}, Bit{29}};
inline constexpr Flag<u32> bHostRendering{194, Bit{31}};

inline constexpr Flag<u32> bNamedQualities{198, Bit{21}}; // dmPrintQuality is a DMRES_ value, not dpi

inline constexpr Flag<u32> bJobAccounting{202, Bit{0}};
inline constexpr Flag<u32> bHalftoneChoice{202, Bit{15}};
inline constexpr Flag<u32> bGradedTonerLite{202, Bit{22}};

inline constexpr Flag<u8> bHotKeyButton{206, Bit{7}};
inline constexpr Flag<u32> bUserLogin{206, Bit{23}};
inline constexpr Flag<u32> bDirectPrint{206, Bit{24}};

inline constexpr Flag<u32> bRenamedColorRepro{210, Bit{21}};
inline constexpr Flag<u32> bCoverSources{210, Bit{27}};

inline constexpr Flag<u32> bNoExtraSheets{214, Bit{7}};
inline constexpr Flag<u32> bAutoColor{214, Bit{12}};
inline constexpr Flag<u32> bShowsZoom{214, Bit{15}}; // and poster sizes as whole numbers

inline constexpr Field<u16> wEngineGeneration{250};
inline constexpr Field<u16> wLongPasswords{258};   // not 0: model::strLongLoginPassword is the password
inline constexpr Field<u16> wTonerLiteLevels{296}; // not 0: every level is taken as it is
inline constexpr Field<u16> wLoginIdLength{298};
inline constexpr Field<u16> wFirstResolutionKind{308}; // 1: resolution 0 goes by another name

} // namespace qv::caps
