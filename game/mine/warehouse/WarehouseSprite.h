#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The warehouse sprite's tiers ("elevator" on the warehouse panel).
LUM_ENUM(WarehouseSprite, std::int32_t, elevator_controller_1 = 0, elevator_controller_2 = 1,
         elevator_controller_3 = 2, elevator_controller_4 = 3, elevator_controller_5 = 4)

// The teleporter sprite's tiers; they follow the warehouse sprite's.
LUM_ENUM(TeleporterSprite, std::int32_t, teleporter_1 = 0, teleporter_2 = 1, teleporter_3 = 2, teleporter_4 = 3,
         teleporter_5 = 4)

// The tier (0 to 4) of elevator level among levelCount levels, by fifths of
// the way to the top; the first tier with no levels.
[[nodiscard]] std::int32_t warehouseSpriteTier(std::int32_t level, std::int32_t levelCount) noexcept;

}  // namespace Brask::Quarvel
