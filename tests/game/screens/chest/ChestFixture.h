#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/mine/weapons/WeaponsController.h"
#include "game/screens/chest/ChestController.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/mine/weapons/WeaponRows.h"
#include "tests/game/screens/ScreenSingletons.h"

namespace ScreenTest {

// One weapon per tier so that each roll's weapon is known: "m1" (mine,
// tier 1), "e2" (elevator, tier 2), "b3" (bank, tier 3), "f4" (floor, tier
// 4), all in the collection at level 1 without copies; every tier needs 2
// copies per level. Chests: NormalChest rolls tier 1 twice, UncommonChest
// tiers 1 and 2 half and half three times, RareChest tier 3 once and
// LegendaryChest tier 4 once.
class ChestFixture : public MineTest::MineFixture {
protected:
    ChestFixture() {
        using namespace Brask::Quarvel;
        resetChests();
        WeaponsTest::addWeaponRow("m1", WeaponType::MineWeapon, 1);
        WeaponsTest::addWeaponRow("e2", WeaponType::ElevatorWeapon, 2);
        WeaponsTest::addWeaponRow("b3", WeaponType::BankWeapon, 3);
        WeaponsTest::addWeaponRow("f4", WeaponType::FloorWeapon, 4);
        for (std::int32_t tier = 1; tier <= 4; ++tier) {
            WeaponLevelInfo levels;
            levels.tier = tier;
            for (std::int32_t level = 1; level <= 6; ++level)
                levels.list.push_back({level, 1.0F + 0.5F * static_cast<float>(level - 1), 2});
            WeaponLevelInfoManager::instance()->add(std::make_shared<const WeaponLevelInfo>(levels));
        }
        for (const char* id : {"m1", "e2", "b3", "f4"}) weapons().InsertNewWeaponItem(id);
        chestRow("NormalChest", 2, {{Tier::tier1, 1.0F}});
        chestRow("UncommonChest", 3, {{Tier::tier1, 0.5F}, {Tier::tier2, 0.5F}});
        chestRow("RareChest", 1, {{Tier::tier3, 1.0F}});
        chestRow("LegendaryChest", 1, {{Tier::tier4, 1.0F}});
    }
    ~ChestFixture() override { resetChests(); }

    static void resetChests() {
        using namespace Brask::Quarvel;
        resetScreenSingletons();
        WeaponsController::resetForTests();
        WeaponInfoManager::resetForTests();
        WeaponLevelInfoManager::resetForTests();
        ChestInfoManager::resetForTests();
    }
    struct Share {
        Brask::Quarvel::Tier tier;
        float percentage;
    };
    static void chestRow(const std::string& id, std::int32_t rollTimes, const std::vector<Share>& shares) {
        Brask::Quarvel::ChestInfo row;
        row.chestID = id;
        row.rollTimes = rollTimes;
        std::int32_t rewardID = 0;
        for (const Share& share : shares) row.rewards.push_back({++rewardID, "weapon", share.tier, share.percentage});
        Brask::Quarvel::ChestInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::ChestInfo>(row));
    }

    // count new chests of tier, each its own record.
    static void addChests(Brask::Quarvel::ChestTier tier, std::int32_t count = 1) {
        for (std::int32_t i = 0; i < count; ++i)
            chests().AddChest(std::make_shared<const Brask::Quarvel::ChestItem>(tier), 1);
    }

    static Brask::Quarvel::ChestController& chests() { return Brask::Quarvel::ChestController::instance(); }
    static Brask::Quarvel::WeaponsController& weapons() { return Brask::Quarvel::WeaponsController::instance(); }
    static Brask::Quarvel::WeaponItemPtr weapon(const std::string& id) { return weapons().getWeaponItem(id); }
};

}  // namespace ScreenTest
