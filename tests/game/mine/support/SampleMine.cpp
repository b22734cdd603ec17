/*
 * Supplies the profile, towers and scene root that the mine tests start from. The profile is put
 * on map "1", the same map that giveSampleTower assigns floors on.
 */
#include "tests/game/mine/SampleMine.h"

#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "platform/Instantiate.h"

namespace MineTest {

void makeSampleProfile() {
    auto& p = Brask::Quarvel::UserProfileController::instance();
    p.initialize();
    p.SetMapID("1");
}

Brask::Quarvel::TowerItemPtr giveSampleTower(const std::string& towerID, std::int32_t floor) {
    using namespace Brask::Quarvel;
    auto& inventory = InventoryController::instance();
    inventory.AddInventoryItem(towerID, InventoryItemType::Tower, 1);
    const auto& towers = *inventory.towerSeq;
    // Relies on the inventory adding new towers at the end, so the last entry is the one just
    // given.
    const auto tower = towers.get(towers.count() - 1);
    // A floor of 0 or less leaves the tower in the inventory without a post.
    if (floor > 0) UserProfileController::instance().setTowerToFloor("1", floor, tower->itemID);
    return tower;
}

std::shared_ptr<Platform::SceneObject> makeSampleRoot(Platform::Engine& engine) {
    const auto scene = engine.resources().load<Platform::SceneObject>("Scenes/lim_battle/Mine");
    // A scene that cannot be loaded gives null, which the caller has to check.
    return scene ? Platform::instantiate(scene) : nullptr;
}

}  // namespace MineTest
