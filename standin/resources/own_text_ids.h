// The texts that only the stand-in's templates need. They lie above every id that the module asks for.
#pragma once

#include <cstdint>

namespace standin::own
{

inline constexpr std::uint16_t SharedStore = 60000;
inline constexpr std::uint16_t OwnStore = 60001;
inline constexpr std::uint16_t EditingHint = 60002;

} // namespace standin::own
