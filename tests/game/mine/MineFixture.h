#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/UIComponentTypes.h"
#include "game/mine/MineComponentTypes.h"
#include "game/mine/MineRandom.h"
#include "game/mine/floor/FloorController.h"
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
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/mine/monster/MonsterDamageParam.h"
#include "platform/Instantiate.h"
#include "platform/WorldComponentTypes.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/shell/data/TableFolderStorage.h"
#include "tests/support/FixtureDirectory.h"

namespace MineTest {

// The mine's singletons back to new.
inline void resetMineSingletons() {
    using namespace Brask::Quarvel;
    FloorControllerPool::resetForTests();
    MonsterControllerPool::resetForTests();
    MonsterDamageControllerPool::resetForTests();
    TowerControllerPool::resetForTests();
    TowerProjectilePool::resetForTests();
    MineSeams::resetForTests();
    MineRandom::resetForTests();
    InventoryController::resetForTests();
    UserProfileController::resetForTests();
    ProfileNeighbours::resetForTests();
    StatisticsHelper::resetForTests();
    ConfigDataLoader::resetForTests();
}

// A fresh engine with the sample tables and templates, a profile with every
// world's floors (world "1": floors 1 to `unlockedFloors` unlocked) and the
// mine's root from the battle scene's template. Main thread, fixed clock.
class MineFixture : public ShellTest::ShellFixture {
protected:
    MineFixture() {
        resetMineSingletons();
        LumHost::scheduler::installSchedulerFactory();
        Platform::addWorldComponentTypes();
        LumHost::UI::addUIComponentTypes();
        Brask::Quarvel::addMineComponentTypes();
        engine.resources().setRoot(LumTest::sourceRoot() / "data" / "Resources");
        GameShellTest::TableFolderStorage storage;
        const auto loading = Brask::Quarvel::ConfigDataLoader::instance().load(storage, false);
        EXPECT_TRUE(loading.isSuccess());
        makeProfile();
    }
    ~MineFixture() override { resetMineSingletons(); }

    // Currencies at 0, every world's records, the statistics; world "1" current.
    void makeProfile() {
        using namespace Brask::Quarvel;
        auto& p = profile();
        for (int type = 0; type < 4; ++type) p.currencyMap->add(type, 0);
        for (const auto& world : WorldInfoManager::instance()->allValues()) {
            p.worldRecordSet->add(std::make_shared<const WorldRecord>(world->worldID, world->currency));
            p.elevatorRecordSet->add(std::make_shared<const ElevatorRecord>(world->worldID));
            p.bankRecordSet->add(std::make_shared<const BankRecord>(world->worldID));
            for (const auto& row : MonsterRowInfoManager::instance()->allValues())
                p.floorRecordSet->add(std::make_shared<const FloorRecord>(world->worldID, row->row, row->blockage));
        }
        p.statistics->setContent(std::make_shared<StatisticsRecord>(SynchronizedTime::now()));
        p.SetMapID("1");
    }

    void unlockFloors(std::int32_t count, const std::string& mapID = "1") {
        for (std::int32_t row = 1; row <= count; ++row) profile().unlockFloor(mapID, row);
    }

    // A new tower of the table id, put on the floor of world "1" in the profile.
    Brask::Quarvel::TowerItemPtr giveTower(const std::string& towerID, std::int32_t floor = 0) {
        using namespace Brask::Quarvel;
        auto& inventory = InventoryController::instance();
        inventory.AddInventoryItem(towerID, InventoryItemType::Tower, 1);
        const auto& towers = *inventory.towerSeq;
        const auto tower = towers.get(towers.count() - 1);
        if (floor > 0) profile().setTowerToFloor("1", floor, tower->itemID);
        return tower;
    }

    // The battle scene's root, made from its template.
    std::shared_ptr<Brask::Quarvel::QuarvelController> makeRoot() {
        const auto scene = engine.resources().load<Platform::SceneObject>("Scenes/lim_battle/Mine");
        EXPECT_TRUE(scene);
        rootObject = Platform::instantiate(scene);
        return rootObject->getComponent<Brask::Quarvel::QuarvelController>();
    }

    // The pools of world "1" as the battle initialisation fills them.
    void fillPools(std::int32_t towerCount = 3) {
        using namespace Brask::Quarvel;
        const auto load = [this](const std::string& path) {
            auto found = engine.resources().load<Platform::SceneObject>(path);
            EXPECT_TRUE(found) << path;
            return found;
        };
        FloorControllerPool::instance().initialize("Floor", load("Characters/Floor"), 30);
        MonsterControllerPool::instance().initialize("Monster_1", load("Characters/Monsters/monsterCharacter_map1"), 5);
        MonsterDamageControllerPool::instance().initialize("MonsterDamage", load("UI/Monster/MonsterDamage"), 10);
        for (const auto& row : TowerInfoManager::instance()->allValues()) {
            TowerControllerPool::instance().initialize(row->towerId, load(row->modelPath), towerCount);
            TowerProjectilePool::instance().initialize(row->towerId, load(row->projectilePath), towerCount);
        }
    }

    // seconds of frames of 1/60 s.
    void run(double seconds) { engine.runFrames(static_cast<int>(seconds * 60.0 + 0.5), 1.0f / 60.0f); }

    static Brask::Quarvel::UserProfileController& profile() { return Brask::Quarvel::UserProfileController::instance(); }

    std::shared_ptr<Platform::SceneObject> rootObject;
};

}  // namespace MineTest
