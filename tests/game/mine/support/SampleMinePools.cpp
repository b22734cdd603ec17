/*
 * Fills the character, damage and projectile pools from the sample resources and reports whether
 * every prefab was found. The resource root and the tower table have to be in place first, which
 * prepareSampleMine sees to.
 */
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/towers/TowerPools.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "tests/game/mine/SampleMine.h"

namespace MineTest {

bool fillSamplePools(Platform::Engine& engine, std::int32_t towerCount,
                     const std::shared_ptr<Platform::SceneObject>& floorTemplate) {
    using namespace Brask::Quarvel;
    bool complete = true;
    // Notes a missing prefab and carries on, so one failure does not stop the other pools from
    // being set up. Once false, the result stays false.
    const auto load = [&](const std::string& path) {
        auto found = engine.resources().load<Platform::SceneObject>(path);
        complete = complete && found;
        return found;
    };
    // A template from the caller replaces the floor prefab, which is then not loaded and cannot
    // make the result false.
    FloorControllerPool::instance().initialize("Floor", floorTemplate ? floorTemplate : load("Characters/Floor"), 30);
    MonsterControllerPool::instance().initialize("Monster_1", load("Characters/Monsters/monsterCharacter_map1"), 5);
    MonsterDamageControllerPool::instance().initialize("MonsterDamage", load("UI/Monster/MonsterDamage"), 10);
    // Each tower row gets its own pair of pools under its tower ID, both of the same size.
    for (const auto& row : TowerInfoManager::instance()->allValues()) {
        TowerControllerPool::instance().initialize(row->towerId, load(row->modelPath), towerCount);
        TowerProjectilePool::instance().initialize(row->towerId, load(row->projectilePath), towerCount);
    }
    TransporterControllerPool::instance().initialize("Transporter", load("Characters/Transporter"), 3);
    ElevatorManagerControllerPool::instance().initialize("ElevatorManager33", load("Characters/Managers/ElevatorManager33"), 1);
    BankManagerControllerPool::instance().initialize("BankManager33", load("Characters/Managers/BankManager33"), 1);
    return complete;
}

}  // namespace MineTest
