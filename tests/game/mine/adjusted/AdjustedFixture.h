/*
 * Gives the tests of adjusted rows a neutral starting point, so that a factor other than 1 in a
 * result comes from what the test itself sets up. The constructor clears caches, tables and hooks,
 * then adds world "7" and prestige level 0 and makes that world current. Tests add their own level
 * rows, rooms and weapons before they first ask for an adjusted row, since a built row is cached.
 * The destructor clears the same state again.
 */
#pragma once

#include <memory>

#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "game/shell/flow/GameForShell.h"
#include "tests/game/mine/IdleGameForMine.h"
#include "tests/game/profile/inventory/InventoryFixture.h"
#include "tests/game/shell/IdleGame.h"

namespace AdjustedTest {

// World "7", the current one, with every multiplier 1; prestige level 0
// with factors 1; empty caches, no weapons and a neutral referral.
class AdjustedFixture : public InventoryTest::InventoryFixture {
protected:
    AdjustedFixture() {
        using namespace Brask::Quarvel;
        // Has to come first: it resets the game hooks, and currentMapId is set on them below.
        clearAll();
        Brask::Quarvel::WorldInfo world;
        world.worldID = "7";
        for (mpz_class* factor :
             {&world.rowSoftCurrencyCostMultiplier, &world.rockBlockedLevelCostMultiplier,
              &world.monsterHealthMultiplier, &world.monsterRewardMultiplier, &world.elevatorSoftCostMultiplier,
              &world.elevatorLoadMultiplier, &world.elevatorLoadingSpeedMultiplier, &world.bankSoftCostMultiplier,
              &world.loadPerTruckMultiplier, &world.truckLoadingSpeedMultiplier}) {
            *factor = 1;
        }
        world.monsterCountMultiplier = 1;
        // The table gets its own copy of the row, so a test can copy worldRow, change the id and
        // some multipliers, and add the result without touching world "7".
        worldRow = world;
        WorldInfoManager::instance()->add(std::make_shared<const WorldInfo>(world));
        WorldPrestigeInfo prestige;
        prestige.prestigeLevel = 0;
        prestige.prestigeRewardMultiplier = 1;
        prestige.prestigeTowerDmgMultiplier = 1;
        PrestigeInfoManager::instance()->add(std::make_shared<const WorldPrestigeInfo>(prestige));
        GameForShell::instance().currentMapId = [] { return std::string("7"); };
    }
    // The state is held in singletons that outlive the fixture, so it is cleared here too, for
    // tests that do not use this fixture.
    ~AdjustedFixture() override { clearAll(); }

    // Drops the adjusted caches along with the tables and weapons they are computed from. A cached
    // row left behind would keep the factors of an earlier test.
    static void clearAll() {
        using namespace Brask::Quarvel;
        AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo();
        AdjustedElevatorLevelInfo::ClearAllAdjustedElevatorLevelInfo();
        AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo();
        AdjustedMonsterLevelInfo::resetForTests();
        AdjustedInputs::resetForTests();
        WeaponsController::resetForTests();
        WeaponInfoManager::resetForTests();
        WeaponLevelInfoManager::resetForTests();
        TowerLevelInfoManager::resetForTests();
        MonsterRowInfoManager::resetForTests();
        ShellTest::idleGameForShell();
        MineTest::installIdleGameForMine();
    }

    // Another world with some multipliers changed.
    static void addWorld(const Brask::Quarvel::WorldInfo& row) {
        Brask::Quarvel::WorldInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::WorldInfo>(row));
    }

    Brask::Quarvel::WorldInfo worldRow;
};

}  // namespace AdjustedTest
