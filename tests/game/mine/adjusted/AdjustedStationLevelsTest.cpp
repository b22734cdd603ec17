/*
 * Checks how bank and elevator level rows are turned into the values the mine works with: costs,
 * loads, speeds and the total carried per unit of time. Each test adds raw rows, sets world, room
 * or weapon factors, and then asks for the adjusted row. That order matters, since the first
 * request builds the row and later ones return the cached one. The last tests cover the cache
 * itself, failing lookups and a request without a map id.
 */
#include <gtest/gtest.h>

#include "framework/foundation/ToText.h"
#include "tests/game/mine/adjusted/AdjustedFixture.h"
#include "tests/game/mine/weapons/WeaponRows.h"

namespace AdjustedTest {
namespace {

using namespace Brask::Quarvel;

class AdjustedStationLevelsTest : public AdjustedFixture {
protected:
    // Adds a raw row to the bank table. The cost is fixed at 100 x level, so level 1 costs 100
    // before the world's multiplier.
    static void addBankLevel(std::int32_t level, std::int32_t transporter, std::int32_t loadPerTransporter,
                             std::int32_t loadingSpeed, std::int32_t distance, float walkingSpeed) {
        BankLevelInfo row;
        row.level = level;
        row.softCurrencyCost = 100 * level;
        row.transporter = transporter;
        row.loadPerTransporter = loadPerTransporter;
        row.loadingSpeed = loadingSpeed;
        row.distance = distance;
        row.walkingSpeed = walkingSpeed;
        BankLevelInfoManager::instance()->add(std::make_shared<const BankLevelInfo>(row));
    }
    static void addElevatorLevel(std::int32_t level, std::int32_t load, std::int32_t loadingSpeed,
                                 float movementSpeed) {
        ElevatorLevelInfo row;
        row.level = level;
        row.softCurrencyCost = 30 * level;
        row.load = load;
        row.loadingSpeed = loadingSpeed;
        row.movementSpeed = movementSpeed;
        ElevatorLevelInfoManager::instance()->add(std::make_shared<const ElevatorLevelInfo>(row));
    }
    static AdjustedBankLevelInfo::Ptr bank(std::int32_t level) {
        return AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(level, std::string("7"));
    }
    static AdjustedElevatorLevelInfo::Ptr elevator(std::int32_t level) {
        return AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(level, std::string("7"));
    }
};

// The row's distance of 10 does count in the walking time, 10 / 5 = 2, even though distance()
// answers 1. With 1 in the formula the total would be 200 / 2.2, cut to 90.
TEST_F(AdjustedStationLevelsTest, TheBankCarriesLoadOverLoadingAndWalkingTime) {
    addBankLevel(1, 2, 100, 50, 10, 5);
    const auto row = bank(1);
    EXPECT_EQ(row->totalTransportation, 50);  // 2 x 100 / (100 / 50 + 10 / 5)
    EXPECT_EQ(row->loadPerTransporter, 100);
    EXPECT_EQ(row->loadingSpeed, 50);
    EXPECT_EQ(row->softCurrencyCost, 100);
    EXPECT_EQ(row->distance(), 1);  // never the row's distance
    EXPECT_EQ(row->transporter(), 2);
}

// The buff makes the load 10 x 1.25 = 12.5. The carried load is cut to 12, while the loading time
// is taken from 12.5: 1200 / 13.5 is 88.9, cut to 88.
TEST_F(AdjustedStationLevelsTest, TheBankRoomBuffIsCutForTheLoadButNotForTheLoadingTime) {
    addBankLevel(1, 100, 10, 1, 1, 1);
    buildRoom(6, 1.25F);
    const auto row = bank(1);
    EXPECT_EQ(row->loadPerTransporter, 12);
    EXPECT_EQ(row->totalTransportation, 88);  // 100 x 12 / (12.5 / 1 + 1 / 1); with 12 it would be 92
}

TEST_F(AdjustedStationLevelsTest, WorldAndWeaponMultipliersScaleTheBank) {
    addBankLevel(1, 2, 100, 50, 10, 5);
    WorldInfo rich = worldRow;
    rich.worldID = "8";
    rich.bankSoftCostMultiplier = 3;
    rich.truckLoadingSpeedMultiplier = 2;
    addWorld(rich);
    WeaponsTest::equipWeapon("bank", WeaponType::BankWeapon, 91, 1.5F);
    // The other three kinds get a factor of 9, so if one of them leaked into the bank's numbers
    // the result would be far off. Adding the kind to 92 keeps the row ids apart from each other
    // and from 91.
    for (const auto kind : {WeaponType::MineWeapon, WeaponType::ElevatorWeapon, WeaponType::FloorWeapon})
        WeaponsTest::equipWeapon(LumEngine::toText(kind), kind, 92 + static_cast<std::int32_t>(kind), 9.0F);
    const auto row = AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(1, std::string("8"));
    EXPECT_EQ(row->softCurrencyCost, 300);
    EXPECT_EQ(row->loadPerTransporter, 150);
    EXPECT_EQ(row->loadingSpeed, 100);
    // 2 transporters x 150 make the 300. The loading time gains from the doubled speed, the
    // walking time stays 10 / 5, and 85.7 is cut to 85.
    EXPECT_EQ(row->totalTransportation, 85);  // 300 / (150 / 100 + 2)
}

// The load enters the loading time twice, so 100 gives 200 / 50 = 4. With 4 / 2 for the movement
// that makes 100 / 6 = 16.7, cut to 16.
TEST_F(AdjustedStationLevelsTest, TheElevatorDividesItsUncutLoad) {
    addElevatorLevel(1, 100, 50, 2);
    addElevatorLevel(2, 10, 50, 2);
    EXPECT_EQ(elevator(1)->totalTransportation, 16);  // 100 / (200 / 50 + 4 / 2)
    EXPECT_EQ(elevator(1)->maxLoad, 100);
    EXPECT_EQ(elevator(1)->softCurrencyCost, 30);

    // Level 2 is first asked for after the room is built, so its row takes the buff. Level 1 is
    // already cached without it.
    buildRoom(5, 1.25F);
    EXPECT_EQ(elevator(2)->maxLoad, 12);
    EXPECT_EQ(elevator(2)->totalTransportation, 5);  // 12.5 / (25 / 50 + 2); cut to 12 it would be 4
}

TEST_F(AdjustedStationLevelsTest, CachedRowsKeepTheirValuesUntilCleared) {
    addBankLevel(1, 2, 100, 50, 10, 5);
    addBankLevel(2, 2, 100, 50, 10, 5);
    // The count comes from the level table and not from the world: "9" has no world row here, yet
    // both levels are counted.
    EXPECT_EQ(AdjustedBankLevelInfo::MapBankLevelCount("9"), 2);  // a map never asked before
    const auto& levels = AdjustedBankLevelInfo::AllValues("9");
    ASSERT_EQ(levels.size(), 2U);
    // The list has its full size from the start, but an entry stays null until that level is asked
    // for.
    EXPECT_EQ(levels.at(1), nullptr);

    const auto first = bank(1);
    EXPECT_EQ(bank(1), first);
    WeaponsTest::equipWeapon("bank", WeaponType::BankWeapon, 91, 2.0F);
    EXPECT_EQ(bank(1)->loadPerTransporter, 100);  // built before the weapon changed
    // Clearing is what lets the new weapon through: the rebuilt row carries 100 x 2 = 200.
    AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo();
    EXPECT_NE(bank(1), first);
    EXPECT_EQ(bank(1)->loadPerTransporter, 200);
}

// One row per table makes level 1 the sole valid level. Level 0 and level 2 both throw instead of
// being clamped, and so does a world id without a row.
TEST_F(AdjustedStationLevelsTest, LevelsOutsideTheCapAndMissingWorldsFail) {
    addBankLevel(1, 2, 100, 50, 10, 5);
    addElevatorLevel(1, 100, 50, 2);
    EXPECT_THROW(static_cast<void>(bank(2)), LumEngine::KeyNotFoundException);
    EXPECT_THROW(static_cast<void>(bank(0)), LumEngine::KeyNotFoundException);
    EXPECT_THROW(static_cast<void>(elevator(2)), LumEngine::KeyNotFoundException);
    EXPECT_THROW(static_cast<void>(AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(1, std::string("nowhere"))),
                 LumEngine::KeyNotFoundException);
}

TEST_F(AdjustedStationLevelsTest, NoMapIdMeansTheCurrentWorld) {
    addBankLevel(1, 2, 100, 50, 10, 5);
    addElevatorLevel(1, 100, 50, 2);
    const auto bankRow = BankLevelInfoManager::instance()->get(1);
    // Being equal to bank(1) means the same cached row: the missing id falls back to world "7" and
    // shares its cache entry. The bank also logs a warning.
    EXPECT_EQ(AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(bankRow, std::nullopt), bank(1));
    EXPECT_EQ(log.warnings(), std::vector<std::string>{"Bank calling, mapID is null"});
    EXPECT_EQ(AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(1, std::nullopt), elevator(1));
    // Still one, so the elevator falls back to the current world without a warning of its own.
    EXPECT_EQ(log.warnings().size(), 1U);
}

}  // namespace
}  // namespace AdjustedTest
