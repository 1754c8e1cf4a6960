// The model's option lists, and the records in them.
#pragma once

#include "support/bytes.h"

namespace qv
{

enum class Feature : u32
{
    Device = 1, // one record, laid out as in `device`
    PrintSize = 3,
    MediaType = 4,
    PaperSource = 5,
    OutputBin = 6,
    Resolution = 7,
    Halftone = 19, // one record for each model type, laid out as in `halftone`
};

// The module touches nothing behind a record's kSize; a host's record is at least as long.
namespace option
{
inline constexpr std::size_t kSize = 46;

inline constexpr Field<u16> wNameId{12};
// The source, media type, bin id or resolution. A bin's is its id in a stored device mode (settings.h).
inline constexpr Field<u16> wValue{14};
// A print size's: its paper id, a dmPaperSize that is also its id in a stored device mode, and its extent.
inline constexpr Field<u16> wPaperId{16};
inline constexpr Field<u16> wWidth{24}; // tenths of a millimeter
inline constexpr Field<u16> wHeight{26};
} // namespace option

namespace halftone
{
inline constexpr Field<u16> wModelType{12};
inline constexpr Field<u16> wSelectable{14};
// The state of each value of settings::nHalftoneIdx.
inline constexpr Field<u16> wStates[] = {{38}, {40}, {42}, {44}};
inline constexpr u16 kAvailable = 2;
} // namespace halftone

namespace device
{
inline constexpr std::size_t kSize = 210;

inline constexpr Flag<u32> bColor{190, Bit{0}};
inline constexpr Flag<u32> bSwitchableColor{198, Bit{22}};
inline constexpr Flag<u32> bFixedDataFormat{206, Bit{31}};
} // namespace device

} // namespace qv
