// The ids of the names of the sample models' options.
#pragma once

#include <cstdint>

namespace standin::option_text
{

// Each group of names starts at its own hundred, so a group can take up to 100 ids before it meets
// the next: the papers use 20000 to 20009 and could go on to 20099, right before SourceAuto. All
// the ids here lie below 60000, where own_text_ids.h begins.
inline constexpr std::uint16_t PaperLetter = 20000;
inline constexpr std::uint16_t PaperLegal = 20001;
inline constexpr std::uint16_t PaperTabloid = 20002;
inline constexpr std::uint16_t PaperExecutive = 20003;
inline constexpr std::uint16_t PaperA3 = 20004;
inline constexpr std::uint16_t PaperA4 = 20005;
inline constexpr std::uint16_t PaperA5 = 20006;
inline constexpr std::uint16_t PaperA6 = 20007;
inline constexpr std::uint16_t PaperB5 = 20008;
inline constexpr std::uint16_t PaperEnvelopeDL = 20009;

inline constexpr std::uint16_t SourceAuto = 20100;
inline constexpr std::uint16_t SourceManual = 20101;
inline constexpr std::uint16_t SourceTray1 = 20102;
inline constexpr std::uint16_t SourceTray2 = 20103;
inline constexpr std::uint16_t SourceTray3 = 20104;

inline constexpr std::uint16_t BinStandard = 20200;
inline constexpr std::uint16_t BinFaceUp = 20201;
inline constexpr std::uint16_t BinFinisher = 20202;
inline constexpr std::uint16_t BinSide = 20203;

inline constexpr std::uint16_t MediaPlain = 20300;
inline constexpr std::uint16_t MediaTransparency = 20301;
inline constexpr std::uint16_t MediaGlossy = 20302;
inline constexpr std::uint16_t MediaThick = 20303;
inline constexpr std::uint16_t MediaRecycled = 20304;
inline constexpr std::uint16_t MediaLabels = 20305;

// The id counts the option's place in its group and says nothing of the resolution: Dpi1200 is
// 20402, two after Dpi300.
inline constexpr std::uint16_t Dpi300 = 20400;
inline constexpr std::uint16_t Dpi600 = 20401;
inline constexpr std::uint16_t Dpi1200 = 20402;

} // namespace standin::option_text
