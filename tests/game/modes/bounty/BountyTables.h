#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/data/rows/BountyMissionInfo.h"

namespace BountyTest {

// The texts, the daily limits (the day's full), the tower levels and the
// bounty tables of the sample game.
void loadBountyTables();

// A bounty table of its own: per difficulty, the count of its missions
// (each from the sample's first easy mission).
void replaceBountyTable(const std::vector<std::pair<Brask::Quarvel::BountyMissionDifficulty, std::int32_t>>& rows);

// Tower levels of rarity `kTestRarity`: level 8 multiplies by 60, level 10
// by 100, the others by their level; levels above 10 have no row.
inline constexpr std::int32_t kTestRarity = 99;
void addTestTowerLevels();

}  // namespace BountyTest
