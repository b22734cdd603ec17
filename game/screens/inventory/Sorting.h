#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The list orders of owned characters. The id pair runs the other way from
// the rest: IDUP is descending, IDDOWN ascending.
LUM_ENUM(Sorting, std::int32_t, LVUP = 0, LVDOWN = 1, STARUP = 2, STARDOWN = 3, IDUP = 4, IDDOWN = 5, DPSUP = 6,
         DPSDOWN = 7)

// What a sort button shows.
LUM_ENUM(SortState, std::int32_t, Up = 0, Down = 1, Off = 2)

}  // namespace Brask::Quarvel
