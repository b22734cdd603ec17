/*
 * Prepares a demo profile in one go and offers a second button that wipes it. The "expo" action
 * unlocks worlds and floors, adds towers to the inventory, ranks them and places them floor by
 * floor, then sends the game flow to the battle clean-up state for the expo world. The order
 * matters: floors are opened before the highest one is looked up, and towers are added before they
 * are ranked. All changes go through the profile, inventory and flow singletons, so the panel
 * keeps no state of its own.
 */
#include "game/devtools/ExpoDebugButtonController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/mine/root/BattleStateParams.h"
#include "game/mine/camera/CameraController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/flow/DevStateMachine.h"

namespace Brask::Quarvel {

namespace {

// The world's floors the profile holds, 1 to 30, opened.
void unlockExpoFloors(UserProfileController& profile) {
    const std::string world = ExpoDebugButtonController::kExpoWorld;
    // Rows the profile has no record for are skipped, so a world with fewer than 30 floors is
    // opened as far as it goes.
    for (std::int32_t row = 1; row <= ExpoDebugButtonController::kExpoFloors; ++row)
        if (profile.floorRecordSet->containsKey(FloorRecord::genKey(world, row))) profile.unlockFloor(world, row);
}

// Scans every floor record, since the set mixes worlds; 0 means the world has no unlocked floor.
std::int32_t highestUnlockedFloor(const UserProfileController& profile, const std::string& world) {
    std::int32_t highest = 0;
    const auto floors = profile.floorRecordSet->values();
    for (std::int32_t i = 0; i < floors->count(); ++i) {
        const auto floor = floors->get(i);
        if (floor->mapID == world && floor->unlocked) highest = std::max(highest, floor->row);
    }
    return highest;
}

// Ranks a copy of the inventory list, so the player's own order stays as it was.
std::vector<TowerItemPtr> bestTowers() {
    std::vector<TowerItemPtr> towers;
    const auto owned = InventoryController::instance().towerSeq;
    for (std::int32_t i = 0; i < owned->count(); ++i) towers.push_back(owned->get(i));
    // Level decides first and rarity only breaks ties: level 5 of rarity 1 comes before level 4 of
    // rarity 3. Full ties keep their inventory order.
    std::stable_sort(towers.begin(), towers.end(), [](const TowerItemPtr& a, const TowerItemPtr& b) {
        if (a->level != b->level) return a->level > b->level;
        return a->rarity() > b->rarity();
    });
    if (towers.size() > static_cast<std::size_t>(ExpoDebugButtonController::kExpoFloors))
        towers.resize(static_cast<std::size_t>(ExpoDebugButtonController::kExpoFloors));
    return towers;
}

}  // namespace

void ExpoDebugButtonController::expo() {
    UserProfileController& profile = UserProfileController::instance();
    std::vector<std::string> worlds;
    // The ids are copied out first, so the record set is not being iterated while SetWorldUnlocked
    // works on it.
    for (const auto& [id, world] : *profile.worldRecordSet) worlds.push_back(id);
    for (const std::string& id : worlds) profile.SetWorldUnlocked(id);
    unlockExpoFloors(profile);
    addEveryTower();
    const std::vector<TowerItemPtr> towers = bestTowers();
    // The best tower goes to the deepest open floor and the rest follow upwards. With 5 open
    // floors and 8 towers, rows 5 to 1 get the five best and the loop stops at row 0; with no open
    // floor nothing is placed.
    std::int32_t row = highestUnlockedFloor(profile, kExpoWorld);
    for (const TowerItemPtr& tower : towers) {
        if (row < 1) break;
        profile.setTowerToFloor(kExpoWorld, row, tower->itemID);
        --row;
    }
    DevStateMachine::instance().goToState(TzState::Quarvel_BattleCleanUp,
                                          std::make_shared<BattleCleanUpStateParam>(kExpoWorld));
    // The camera may not exist at this point, in which case only the scroll down is left out.
    if (const auto camera = CameraController::instance()) camera->TryToGoDown();
}

void ExpoDebugButtonController::buildButtons() {
    topMidButtons = {
        {"expo", &expo},
        {"reset",
         [] {
             // The local save goes first, so that it is already deleted when the reset state is
             // entered.
             SaveLoadHandler::DeleteLocalData();
             DevStateMachine::instance().goToState(TzState::Quarvel_ResetUser);
         }},
    };
}

}  // namespace Brask::Quarvel
