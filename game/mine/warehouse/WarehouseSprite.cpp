#include "game/mine/warehouse/WarehouseSprite.h"

#include "game/mine/elevator/ElevatorUIPanel.h"

namespace Brask::Quarvel {

// The warehouse moves up with the elevator it drives: the same tiers.
std::int32_t warehouseSpriteTier(std::int32_t level, std::int32_t levelCount) noexcept {
    return static_cast<std::int32_t>(ElevatorUIPanel::spriteOf(level, levelCount));
}

}  // namespace Brask::Quarvel
