/*
 * Sets up a complete sample mine for each test and offers short helpers to unlock floors, give
 * towers, build the root, fill the pools and run frames. The constructor leaves the tables and the
 * profile ready, but no root and no filled pools; a test adds those through makeRoot and
 * fillPools, then initialises and starts the root itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/mine/floor/FloorController.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterDamageParam.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerPools.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "platform/Instantiate.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/shell/ShellFixture.h"

namespace MineTest {

// A fresh engine with the sample tables and templates, a profile with every
// world's floors and the mine's pools and root at hand. Fixed clock.
class MineFixture : public ShellTest::ShellFixture {
protected:
    MineFixture() {
        // Singletons outlive a single test, so they are reset before the sample data goes in;
        // resetting later would throw that data away.
        resetMineSingletons();
        prepareSampleMine(engine);
        makeSampleProfile();
    }
    // Reset again, so that state from this test does not reach one that uses another fixture.
    ~MineFixture() override { resetMineSingletons(); }

    void unlockFloors(std::int32_t count, const std::string& mapID = "1") {
        // Rows count from 1 and count is included, so 0 unlocks nothing.
        for (std::int32_t row = 1; row <= count; ++row) profile().unlockFloor(mapID, row);
    }
    // With floor 0 the tower is only owned and stands nowhere.
    Brask::Quarvel::TowerItemPtr giveTower(const std::string& towerID, std::int32_t floor = 0) {
        return giveSampleTower(towerID, floor);
    }
    std::shared_ptr<Brask::Quarvel::QuarvelController> makeRoot() {
        rootObject = makeSampleRoot(engine);
        EXPECT_TRUE(rootObject);
        // A failed EXPECT does not stop the test, so a missing object gives null here instead of a
        // crash.
        return rootObject ? rootObject->getComponent<Brask::Quarvel::QuarvelController>() : nullptr;
    }
    void fillPools(std::int32_t towerCount = 3) { EXPECT_TRUE(fillSamplePools(engine, towerCount)); }

    // seconds of frames of 1/60 s.
    void run(double seconds) { engine.runFrames(static_cast<int>(seconds * 60.0 + 0.5), 1.0f / 60.0f); }

    static Brask::Quarvel::UserProfileController& profile() { return Brask::Quarvel::UserProfileController::instance(); }

    // Keeps a reference to the root's object for as long as the fixture lives, beyond the call to
    // makeRoot.
    std::shared_ptr<Platform::SceneObject> rootObject;
};

}  // namespace MineTest
