#pragma once

#include <cstdint>

namespace Brask::Quarvel {

// What a tower's skill changes on its floor; neutral {1, 1, 1, 0}.
struct FloorModifier {
    float monsterRespawnTimeMultipler = 1.0f;
    float monsterDropMultipler = 1.0f;
    float upgradeCostMultipler = 1.0f;
    std::int32_t maxMonsterCountInc = 0;

    friend bool operator==(const FloorModifier&, const FloorModifier&) = default;
};

}  // namespace Brask::Quarvel
