// The fields of a device mode that a profile file can carry, under their ids. The export and the import both
// go by these tables. Other installations read the files: ids and order never change.
#pragma once

#include "host/public_fields.h"
#include "host/settings.h"

namespace qv::file_field
{

// The ids that are treated specially somewhere.
inline constexpr u32 kPaperSize = 7;
inline constexpr u32 kPrintQuality = 13;
inline constexpr u32 kYResolution = 16;
inline constexpr u32 kFormName = 19;      // a wide text of any length; stands before the ranges
inline constexpr u32 kPrivateBlock = 201; // one whole block; these stand behind the ranges

// What a field's offset counts from.
enum class Base
{
    Public,
    Main,
};

// How the import stores an entry's value.
enum class Import
{
    LowBits, // as many as the field has
    Boolean, // 1 for any value but 0
    Never,   // the field describes the writer's device mode, and is no setting
};

struct ScalarField
{
    u32 id;
    Base base;
    Scalar scalar;
    Import import = Import::LowBits;
};

inline constexpr ScalarField kScalars[] = {
    {1, Base::Public, dm::dmSpecVersion, Import::Never},
    {2, Base::Public, dm::dmDriverVersion, Import::Never},
    {3, Base::Public, dm::dmSize, Import::Never},
    {4, Base::Public, dm::dmDriverExtra, Import::Never},
    {5, Base::Public, dm::dmFields, Import::Never},
    {6, Base::Public, dm::dmOrientation},
    {kPaperSize, Base::Public, dm::dmPaperSize},
    {8, Base::Public, dm::dmPaperLength},
    {9, Base::Public, dm::dmPaperWidth},
    {10, Base::Public, dm::dmScale},
    {11, Base::Public, dm::dmCopies},
    {12, Base::Public, dm::dmDefaultSource},
    {kPrintQuality, Base::Public, dm::dmPrintQuality},
    {14, Base::Public, dm::dmColor},
    {15, Base::Public, dm::dmDuplex},
    {kYResolution, Base::Public, dm::dmYResolution},
    {17, Base::Public, dm::dmTTOption},
    {18, Base::Public, dm::dmCollate},
    {20, Base::Public, dm::dmICMMethod},
    {21, Base::Public, dm::dmICMIntent},
    {22, Base::Public, dm::dmMediaType},
    {23, Base::Public, dm::dmDitherType},
    {32, Base::Main, Field<u8>{20}, Import::Boolean},
    {35, Base::Main, Field<u16>{62}},
    {63, Base::Main, Field<u16>{368}},
    {64, Base::Main, settings::MediaTypeIdx},
    {65, Base::Main, settings::wPaperSizeIdx},
    {68, Base::Main, Field<u16>{400}},
    {70, Base::Main, settings::wOutputBinIdx},
    {71, Base::Main, settings::wQuality},
    {85, Base::Main, Field<u8>{476}, Import::Boolean},
    {86, Base::Main, Field<u8>{477}, Import::Boolean},
    {88, Base::Main, Field<u16>{484}},
    {89, Base::Main, settings::iBrightness},
    {90, Base::Main, settings::iContrast},
    {92, Base::Main, Field<u16>{496}},
    {96, Base::Main, settings::nResolution},
    {97, Base::Main, Field<u32>{536}},
    {98, Base::Main, settings::nHalftoneIdx},
    {99, Base::Main, Field<u32>{544}},
    {100, Base::Main, Field<u8>{548}, Import::Boolean},
    {101, Base::Main, Field<u8>{549}, Import::Boolean},
    {102, Base::Main, settings::nTonerLiteCopy},
    {104, Base::Main, settings::ColoAdjCustomID},
    {106, Base::Main, Bits<u32>{672, Bit{0}, Bit{3}}},
    {110, Base::Main, settings::wColorMatching},
    {111, Base::Main, settings::wColorRepro},
    {126, Base::Main, Flag<u16>{848, Bit{0}}},
    {127, Base::Main, Flag<u16>{898, Bit{0}}},
    {128, Base::Main, settings::bSavedAsProfile},
    {206, Base::Main, settings::bSavedWithValues},
    {115, Base::Main, settings::bDirectPrint, Import::Boolean},
};

// Bytes of the main block that travel as they are.
struct RangeField
{
    u32 id;
    Range range;
};

// clang-format off
inline constexpr RangeField kRanges[] = {
    {31, {16, 4}},      // the flags word
    {33, {22, 20}},
    {34, {42, 20}},
    {36, {64, 4}},      // booklet
    {37, {68, 8}},      // binding
    {38, {76, 12}},     // from here to 43: the extra sheets
    {39, {88, 20}},
    {40, {108, 8}},
    {41, {116, 12}},
    {42, {128, 20}},
    {43, {148, 8}},
    {51, {156, 84}},
    {52, {240, 12}},    // stored jobs
    {53, {252, 4}},
    {54, {256, 16}},
    {61, {272, 48}},    // custom paper
    {62, {320, 48}},    // custom print size
    {66, {376, 12}},    // print size and zoom
    {67, {392, 8}},
    {69, {402, 2}},
    {72, {408, 2}},     // color mode
    {73, {412, 16}},    // toner saving
    {74, {428, 2}},
    {81, {430, 2}},     // stapling
    {82, {432, 2}},     // punching
    {83, {436, 8}},     // copies
    {84, {444, 32}},
    {87, {480, 4}},
    {91, {492, 4}},     // gamma
    {93, {500, 12}},    // pages per sheet
    {94, {512, 12}},    // page transform
    {95, {524, 8}},
    {103, {552, 60}},
    {105, {616, 32}},
    {107, {648, 2}},    // imaging options
    {108, {652, 20}},
    {109, {672, 4}},
    {112, {680, 144}},
    {113, {824, 8}},    // this and the next: the image shift
    {114, {832, 8}},
    {116, {902, 4}},
    {117, {940, 2}},
    {119, {952, 1}},
    {118, {938, 1}},
    {120, {997, 1}},
    {121, {996, 1}},
    {122, {1030, 2}},
    {123, {1032, 4}},
    {202, {2662, 2}},
    {203, {2296, 164}},
    {124, {1038, 2}},
    {125, {2022, 1}},
    {129, {2460, 200}},
    {204, {2096, 100}},
    {205, settings::insertPages},
};
// clang-format on

inline constexpr Range kFormNameRange{dm::dmFormName.offset, 32 * sizeof(u16)};

// The row of either table with that id, or null.
template <class Row, std::size_t N>
const Row* Find(const Row (&table)[N], u32 id)
{
    const Row* row = std::ranges::find(table, id, &Row::id);
    return row == std::end(table) ? nullptr : row;
}

} // namespace qv::file_field
