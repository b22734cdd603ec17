#pragma once

#include <cstdint>
#include <memory>

namespace Brask::Quarvel {

class TowerController;

// The towers of the ring of upgrade screens: elevator, the towers of the
// current world's unlocked floors in row order, bank.
struct UpgradeRing {
    UpgradeRing() = delete;

    // The number of unlocked floors the mine has built.
    [[nodiscard]] static std::int32_t floorCount();
    // The tower of the first floor that has one among rows from, from + 1,
    // … up to the floor count; none when none has.
    [[nodiscard]] static std::shared_ptr<TowerController> firstTowerUpFrom(std::int32_t from);
    // The same among rows from, from − 1, … down to 1.
    [[nodiscard]] static std::shared_ptr<TowerController> firstTowerDownFrom(std::int32_t from);
};

}  // namespace Brask::Quarvel
