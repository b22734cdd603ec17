/*
 * Finds the nearest floor row that has a tower, searching upward or downward from a given row.
 * Both searches stay within rows 1 to floorCount, and give null when the mine controller is
 * missing or no row in range has a tower.
 */
#include "game/screens/upgrade/UpgradeRing.h"

#include <algorithm>

#include "game/mine/floor/FloorController.h"
#include "game/mine/root/QuarvelController.h"

namespace Brask::Quarvel {

std::int32_t UpgradeRing::floorCount() {
    const auto root = QuarvelController::instance();
    if (!root) return 0;
    return std::min(QuarvelController::getTotalUnlockedFloorNum(), root->getTotalFloorNum());
}

namespace {

// The tower of a built floor row, if it has one.
std::shared_ptr<TowerController> towerOf(const QuarvelController& root, std::int32_t row) {
    const auto& floor = root.getFloorController(row);
    return floor ? floor->towerCtrl() : nullptr;
}

}  // namespace

std::shared_ptr<TowerController> UpgradeRing::firstTowerUpFrom(std::int32_t from) {
    const auto root = QuarvelController::instance();
    if (!root) return nullptr;
    // Rows count from 1, so a from of 0 starts at row 1. A from above the count runs no step and
    // gives null.
    for (std::int32_t row = std::max(from, 1), count = floorCount(); row <= count; ++row)
        if (auto tower = towerOf(*root, row)) return tower;
    return nullptr;
}

std::shared_ptr<TowerController> UpgradeRing::firstTowerDownFrom(std::int32_t from) {
    const auto root = QuarvelController::instance();
    if (!root) return nullptr;
    // With 5 floors, a from of 9 starts at row 5; with none the loop never runs.
    for (std::int32_t row = std::min(from, floorCount()); row >= 1; --row)
        if (auto tower = towerOf(*root, row)) return tower;
    return nullptr;
}

}  // namespace Brask::Quarvel
