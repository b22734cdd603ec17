#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"

namespace Brask::Quarvel {

// What the adjusted level rows multiply their base values by, read when a
// row is built. The referral multiplier is asked of the community controller
// above the mine: a seam the program's wiring installs. One per program.
// Main thread only.
struct AdjustedInputs {
    [[nodiscard]] static AdjustedInputs& instance();
    // Test only: the seam empty again, as in a fresh program.
    static void resetForTests();

    // CommunityController `GetReferralRewardMultiplier`.
    std::function<float()> referralMultiplier;

    // The `multiplier` of the profile's equipped weapon of a kind; 1 while
    // the player has none of that kind.
    [[nodiscard]] static float weaponMultiplier(WeaponType kind);

    // The world row of mapID; an empty id means the current world.
    // Throws KeyNotFoundException when the world table has no such row.
    [[nodiscard]] static WorldInfoManager::Row worldRow(const std::string& mapID);
    // The current world (`QuarvelController.mapID`).
    [[nodiscard]] static std::string currentMapID();
    // The profile's spaceship room buff of a buff type, 1 while not built.
    [[nodiscard]] static float roomBuff(RoomBuffType buffType);
    // The prestige table's row of the profile's prestige level. Throws
    // KeyNotFoundException when the table has no such row.
    [[nodiscard]] static PrestigeInfoManager::Row prestigeRow();
};

}  // namespace Brask::Quarvel
