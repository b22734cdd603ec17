#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/ui/UIComponentTypes.h"
#include "game/mine/MineComponentTypes.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/mine/MineRandom.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/map/MapUIPanel.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/root/MineSeams.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerPools.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/statistics/StatisticsHelper.h"
#include "game/shell/data/ConfigDataLoader.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/WorldComponentTypes.h"
#include "tests/game/mine/StationSingletons.h"
#include "tests/support/FixtureDirectory.h"

// The sample mine outside a test framework: the tables the fight reads from
// data/tables, the templates of data/Resources, a profile with every world's
// floors, and the battle scene's root. Shared by the tests and the benchmark.
namespace MineTest {

// The mine's and the profile's singletons back to new.
inline void resetMineSingletons() {
    using namespace Brask::Quarvel;
    FloorControllerPool::resetForTests();
    MonsterControllerPool::resetForTests();
    MonsterDamageControllerPool::resetForTests();
    TowerControllerPool::resetForTests();
    TowerProjectilePool::resetForTests();
    resetStationSingletons();
    MineSeams::resetForTests();
    MapUIPanel::resetForTests();
    MineRandom::resetForTests();
    // Cached rows keep the multipliers of their moment: each run starts without any.
    AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo();
    AdjustedElevatorLevelInfo::ClearAllAdjustedElevatorLevelInfo();
    AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo();
    AdjustedMonsterLevelInfo::resetForTests();
    AdjustedInputs::resetForTests();
    InventoryController::resetForTests();
    UserProfileController::resetForTests();
    ProfileNeighbours::resetForTests();
    StatisticsHelper::resetForTests();
    ConfigDataLoader::resetForTests();
}

// The rows of one sample table, from its JSON source.
template <class Table>
void loadSampleTable() {
    using Row = typename Table::RowType;
    std::ifstream in(LumTest::sourceRoot() / "data" / "tables" / (std::string(Table::prefix) + ".json"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto& row : Brask::Quarvel::Serialization::JsonUtil::Deserialize<std::vector<Row>>(text))
        Table::instance()->add(std::make_shared<const Row>(std::move(row)));
}

// The world components, the UI and the mine's known to templates; the
// templates read from data/Resources; the tables of the fight loaded.
inline void prepareSampleMine(Platform::Engine& engine) {
    using namespace Brask::Quarvel;
    LumHost::scheduler::installSchedulerFactory();
    Platform::addWorldComponentTypes();
    LumHost::UI::addUIComponentTypes();
    // The stations' in-scene panels use the shell's world-space widgets.
    addShellComponentTypes();
    addMineComponentTypes();
    engine.resources().setRoot(LumTest::sourceRoot() / "data" / "Resources");
    loadSampleTable<MonsterRowInfoManager>();
    loadSampleTable<MonsterLevelInfoManager>();
    loadSampleTable<TowerInfoManager>();
    loadSampleTable<TowerLevelInfoManager>();
    loadSampleTable<WorldInfoManager>();
    loadSampleTable<PrestigeInfoManager>();
    loadSampleTable<SpaceshipInfoManager>();
}

// A new player's profile, as the game makes it (currencies at 0, every
// world's records, the rooms unbuilt, the statistics); world "1" current.
inline void makeSampleProfile() {
    auto& p = Brask::Quarvel::UserProfileController::instance();
    p.initialize();
    p.SetMapID("1");
}

// A new tower of the table id, put on the floor of world "1" when floor > 0.
inline Brask::Quarvel::TowerItemPtr giveSampleTower(const std::string& towerID, std::int32_t floor = 0) {
    using namespace Brask::Quarvel;
    auto& inventory = InventoryController::instance();
    inventory.AddInventoryItem(towerID, InventoryItemType::Tower, 1);
    const auto& towers = *inventory.towerSeq;
    const auto tower = towers.get(towers.count() - 1);
    if (floor > 0) UserProfileController::instance().setTowerToFloor("1", floor, tower->itemID);
    return tower;
}

// The battle scene's root object, made from its template.
inline std::shared_ptr<Platform::SceneObject> makeSampleRoot(Platform::Engine& engine) {
    const auto scene = engine.resources().load<Platform::SceneObject>("Scenes/lim_battle/Mine");
    return scene ? Platform::instantiate(scene) : nullptr;
}

// The pools of world "1" as the battle initialisation fills them; false
// when a template is missing.
inline bool fillSamplePools(Platform::Engine& engine, std::int32_t towerCount) {
    using namespace Brask::Quarvel;
    bool complete = true;
    const auto load = [&](const std::string& path) {
        auto found = engine.resources().load<Platform::SceneObject>(path);
        complete = complete && found;
        return found;
    };
    FloorControllerPool::instance().initialize("Floor", load("Characters/Floor"), 30);
    MonsterControllerPool::instance().initialize("Monster_1", load("Characters/Monsters/monsterCharacter_map1"), 5);
    MonsterDamageControllerPool::instance().initialize("MonsterDamage", load("UI/Monster/MonsterDamage"), 10);
    for (const auto& row : TowerInfoManager::instance()->allValues()) {
        TowerControllerPool::instance().initialize(row->towerId, load(row->modelPath), towerCount);
        TowerProjectilePool::instance().initialize(row->towerId, load(row->projectilePath), towerCount);
    }
    return complete;
}

}  // namespace MineTest
