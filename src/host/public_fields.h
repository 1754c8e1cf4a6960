// The public part of a device mode, Windows' DEVMODEW, as fields of a view. Needs no Windows header.
#pragma once

#include "support/bytes.h"

namespace qv::dm
{

inline constexpr std::size_t kPublicSize = 220;
// The two sizes that the driver's private part has had.
inline constexpr std::size_t kShortPrivateSize = 2048;
inline constexpr std::size_t kPrivateSize = 9216;
inline constexpr std::size_t kUsualSize = kPublicSize + kPrivateSize;

inline constexpr Text<wchar_t, 32> dmDeviceName{0};
inline constexpr Field<u16> dmSpecVersion{64};
inline constexpr Field<u16> dmDriverVersion{66};
inline constexpr Field<u16> dmSize{68};
inline constexpr Field<u16> dmDriverExtra{70};
inline constexpr Field<u32> dmFields{72};
inline constexpr Field<i16> dmOrientation{76};
inline constexpr Field<i16> dmPaperSize{78};
inline constexpr Field<i16> dmPaperLength{80};
inline constexpr Field<i16> dmPaperWidth{82};
inline constexpr Field<i16> dmScale{84};
inline constexpr Field<i16> dmCopies{86};
inline constexpr Field<i16> dmDefaultSource{88};
inline constexpr Field<i16> dmPrintQuality{90};
inline constexpr Field<i16> dmColor{92};
inline constexpr Field<i16> dmDuplex{94};
inline constexpr Field<i16> dmYResolution{96};
inline constexpr Field<i16> dmTTOption{98};
inline constexpr Field<i16> dmCollate{100};
inline constexpr Text<wchar_t, 32> dmFormName{102};
inline constexpr Field<u32> dmICMMethod{188};
inline constexpr Field<u32> dmICMIntent{192};
inline constexpr Field<u32> dmMediaType{196};
inline constexpr Field<u32> dmDitherType{200};

// The size that a device mode claims for itself.
inline std::size_t ClaimedSize(ConstView devMode)
{
    return std::size_t{devMode.Get(dmSize)} + devMode.Get(dmDriverExtra);
}

} // namespace qv::dm
