#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The view the invasion screen shows.
LUM_ENUM(InvasionUIState, std::int32_t, overview = 0, expanded = 1, region = 2, shop = 3, tutorial = 4, leaderboard = 5)

// The look of one region entry of the screen's lists.
LUM_ENUM(RegionUIState, std::int32_t, Inactive = 0, Active = 1, Cleared = 2)

// The page of the invasion's help view.
LUM_ENUM(InvasionTutorialState, std::int32_t, prepare = 0, battle = 1, reward = 2)

}  // namespace Brask::Quarvel
