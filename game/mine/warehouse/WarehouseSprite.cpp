#include "game/mine/warehouse/WarehouseSprite.h"

namespace Brask::Quarvel {

std::int32_t warehouseSpriteTier(std::int32_t level, std::int32_t levelCount) noexcept {
    if (levelCount <= 0) return 0;
    const float x = static_cast<float>(level) / static_cast<float>(levelCount);
    if (x < 0.2F) return 0;
    if (x < 0.4F) return 1;
    if (x < 0.6F) return 2;
    if (x < 0.8F) return 3;
    return 4;
}

}  // namespace Brask::Quarvel
