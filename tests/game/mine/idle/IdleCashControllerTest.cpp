/*
 * Checks how idle income is worked out, saved up while the player is away and paid out. Rates are
 * calculated from the floor, bank and elevator records and stored, and a world's rate is the
 * smallest of its three. Saving multiplies that rate by the time since the last update and by the
 * boosts in force during it; collecting turns the saved amount into whole soft money. Stored rates
 * have to be filled first, by updateIdleCash, by initialize or by writing them directly.
 */
#include <gtest/gtest.h>

#include "game/mine/boost/BoostInventoryController.h"
#include "game/mine/idle/IdleCashGainState.h"
#include "tests/game/mine/idle/IdleFixture.h"
#include "tests/game/mine/weapons/WeaponRows.h"

namespace IdleTest {
namespace {

using namespace Brask::Quarvel;

class IdleCashControllerTest : public IdleFixture {};

TEST_F(IdleCashControllerTest, RatesOfFloorBankElevatorWorldAndGame) {
    // Fills the stored rates that the getters below read. The floor's 0.12 is the smallest beside
    // 5 and 1.6, so it becomes the world's rate and, with no boost or weapon, the game's.
    idle().updateIdleCash();
    EXPECT_EQ(idle().GetFloorIdleCashRate("7", 1), BigIntFloat(0.12));
    EXPECT_EQ(idle().GetBankIdleCashRate("7"), BigIntFloat(5));
    EXPECT_EQ(idle().GetElevatorIdleCashRate("7"), BigIntFloat(1.6));
    EXPECT_EQ(idle().GetWorldIdleCashRate("7"), BigIntFloat(0.12));
    EXPECT_EQ(idle().GetAllWorldIdleCashRate(), BigIntFloat(0.12));
    // Unknown parts read as 0.
    EXPECT_EQ(idle().GetBankIdleCashRate("nowhere"), BigIntFloat::Zero());
    EXPECT_EQ(idle().GetFloorTotalIdleCashRate("nowhere"), BigIntFloat::Zero());
}

TEST_F(IdleCashControllerTest, TheWorldEarnsItsSlowestLinkTiesGoingToTheFloors) {
    struct Case {
        double floors, bank, elevator, world;
    };
    for (const Case& c : {Case{1, 2, 3, 1}, Case{3, 2, 4, 2}, Case{3, 4, 2, 2}, Case{2, 2, 2, 2}, Case{3, 2, 2, 2}}) {
        // Written straight into the stored rates, so sumIdleCash works from these numbers and not
        // from the fixture's records. With 3, 2, 4 the bank is slowest and the world earns 2; with
        // 3, 4, 2 it is the elevator.
        idle().idleCashOfEachFloor->upsert({"7", 1}, BigIntFloat(c.floors));
        idle().idleCashOfEachBank->upsert("7", BigIntFloat(c.bank));
        idle().idleCashOfEachElevator->upsert("7", BigIntFloat(c.elevator));
        idle().sumIdleCash("7");
        EXPECT_EQ(idle().GetWorldIdleCashRate("7"), BigIntFloat(c.world)) << c.floors << " " << c.bank << " " << c.elevator;
    }
}

TEST_F(IdleCashControllerTest, ATowerThatKillsTheRowWithinASecondWaitsOnlyForTheRespawn) {
    // 1000 damage per 2 s would clear 100 health in 0.2 s, but the clearing time counts as one
    // second at the least.
    towerType("T10", 1000, 2.0F);
    profile().setTowerToFloor("7", 1, addTowerItem("T10"));
    // 30 every (5 + 1) s, / 10, however much stronger the tower is.
    EXPECT_EQ(idle().CalculateFloorIdleCashRate("7", 1), BigIntFloat(0.5));
}

// Health over damage per second has no usable value when either figure is 0, so the rate has to
// come out as plain zero and not as the result of a division.
TEST_F(IdleCashControllerTest, ATowerWithoutAttackSpeedOrDamageEarnsNothingIdle) {
    towerType("Still", 10, 0.0F);
    towerType("Blunt", 0, 2.0F);
    for (const char* id : {"Still", "Blunt"}) {
        profile().setTowerToFloor("7", 1, addTowerItem(id));
        EXPECT_EQ(idle().CalculateFloorIdleCashRate("7", 1), BigIntFloat::Zero()) << id;
    }
    // A default-built id in place of a tower item: the floor earns nothing either.
    profile().setTowerToFloor("7", 1, Platform::Guid());
    EXPECT_EQ(idle().CalculateFloorIdleCashRate("7", 1), BigIntFloat::Zero());
}

TEST_F(IdleCashControllerTest, ThreeHoursAwayWithABoostFromHalfwayPayToTheUnit) {
    idle().updateIdleCash();
    idle().SetWorldLastCollected("7");
    advanceClock(1.5 * 3600);
    // The boost's two hours outlast the remaining 1.5, so the whole second half is doubled: 648 +
    // 1296 = 1944. Saving must split the time at the boost's start; doubling all 10,800 s would
    // give 2592.
    profile().ActivateBoost(*BoostInfoManager::get("2xboost2h"));
    advanceClock(1.5 * 3600);
    idle().UpdateSavedIdleCash("7");
    // 5400 s x 0.12 x 1, then 5400 s x 0.12 x 2.
    EXPECT_EQ(world()->savedIdleCash, BigIntFloat(1944));
    // Paying also empties the account and restarts its time, so the same stretch is not paid
    // twice.
    idle().CollectIdleCash("7", false);
    EXPECT_EQ(soft(), 1944);
    EXPECT_TRUE(world()->savedIdleCash.IsZero());
    EXPECT_EQ(world()->lastCollected, now());
}

TEST_F(IdleCashControllerTest, AnAccountNeverAccruedStartsNowAndAClockSetBackAccruesNothing) {
    idle().updateIdleCash();
    ASSERT_EQ(world()->lastIdleCashUpdate, Platform::DateTime::minValue());
    ASSERT_EQ(world()->lastCollected, Platform::DateTime::minValue());
    // minValue marks an account that has no start yet. Counting from there would pay for an
    // enormous span, so the first call sets both times and saves nothing.
    idle().UpdateSavedIdleCash("7");
    EXPECT_TRUE(world()->savedIdleCash.IsZero());
    EXPECT_EQ(world()->lastIdleCashUpdate, now());
    EXPECT_EQ(world()->lastCollected, now());  // opened: the time away starts here
    advanceClock(100);
    idle().UpdateSavedIdleCash("7");
    EXPECT_EQ(world()->savedIdleCash, BigIntFloat(12));

    // The 12 already saved stay, but the update time moves back with the clock. The next saving
    // therefore counts from the new time and need not wait for the clock to catch up.
    advanceClock(-1000);
    idle().UpdateSavedIdleCash("7");
    EXPECT_EQ(world()->savedIdleCash, BigIntFloat(12));
    EXPECT_EQ(world()->lastIdleCashUpdate, now());
}

TEST_F(IdleCashControllerTest, CollectionDoublesFirstAndCutsOnceAfterTheLastingMultipliers) {
    AdjustedInputs::instance().referralMultiplier = [] { return 1.5F; };
    struct Case {
        double saved;
        bool doubled;
        int paid;
    };
    // 1.9 x 1.5 = 2.85 pays 2, where cutting before the multiplier would pay 1. Doubling 0.95
    // first gives the same 1.9; undoubled, 0.95 x 1.5 = 1.425 pays 1, where an early cut would
    // leave 0.
    for (const Case& c : {Case{1.9, false, 2}, Case{0.95, true, 2}, Case{0.95, false, 1}}) {
        profile().UpdateWorldRecord("7", [&](WorldRecord& record) { record.savedIdleCash = BigIntFloat(c.saved); });
        const mpz_class before = soft();
        idle().CollectIdleCash("7", c.doubled);
        EXPECT_EQ(soft() - before, c.paid) << c.saved << (c.doubled ? " doubled" : "");
    }
    // With the multiplier back at 1 the same 1.9 pays 1, so the second unit above came from the
    // fraction kept until the end.
    AdjustedInputs::instance().referralMultiplier = [] { return 1.0F; };
    profile().UpdateWorldRecord("7", [](WorldRecord& record) { record.savedIdleCash = BigIntFloat(1.9); });
    const mpz_class before = soft();
    idle().CollectIdleCash("7", false);
    EXPECT_EQ(soft() - before, 1);
}

TEST_F(IdleCashControllerTest, ANegativeAccountPaysNothingAndIsClosed) {
    profile().addMoney(CurrencyType::Soft, 100);
    profile().UpdateWorldRecord("7", [](WorldRecord& record) { record.savedIdleCash = BigIntFloat(-50); });
    // Doubling must not turn the -50 into a charge of 100: the balance stays and the debt is
    // dropped.
    idle().CollectIdleCash("7", true);
    EXPECT_EQ(soft(), 100);
    EXPECT_TRUE(world()->savedIdleCash.IsZero());
}

TEST_F(IdleCashControllerTest, TheMineWeaponCountsInTheFloorsRewardAndAgainAtPayment) {
    WeaponsTest::equipWeapon("mine", WeaponType::MineWeapon, 91, 2.0F);
    idle().updateIdleCash();
    // The weapon's 2 raises the floor's reward from 0.12 to 0.24. The world's rate stops there,
    // while the game's rate applies the payment multiplier as well: 0.24 x 2 = 0.48.
    EXPECT_EQ(idle().GetWorldIdleCashRate("7"), BigIntFloat(0.24));
    EXPECT_EQ(idle().GetAllNonBoostMultiplier(), 2.0F);
    EXPECT_EQ(idle().GetAllWorldIdleCashRate(), BigIntFloat(0.48));  // 4 x the rate without the weapon
}

TEST_F(IdleCashControllerTest, InstantCashIsTheGameRateOverItsMinutesCut) {
    EXPECT_EQ(BoostInventoryController::CalculateInstantCash(30), 0);  // no rate yet
    // 12.5 a second over 30 minutes of 60 s is 22,500.
    idle().gameTotalIdleCash->setContent(BigIntFloat(12.5));
    EXPECT_EQ(BoostInventoryController::CalculateInstantCash(30), 22500);
    idle().gameTotalIdleCash->setContent(BigIntFloat(0.0015));
    EXPECT_EQ(BoostInventoryController::CalculateInstantCash(1), 0);  // 0.09 cut
}

TEST_F(IdleCashControllerTest, AnEndedBoostLeavesTheGameTotal) {
    installIdleIncome();
    idle().initialize();
    enterTheGame();
    const mpz_class unboosted = BoostInventoryController::CalculateInstantCash(600);
    profile().ActivateBoost(*BoostInfoManager::get("2xboost1h"));
    EXPECT_EQ(BoostInventoryController::CalculateInstantCash(600), 2 * unboosted);
    // The clock and the engine both pass the boost's 3600 s before the total is read again.
    advanceClock(3601);
    engine.runFor(3601.0F, 1.0F);
    EXPECT_EQ(BoostInventoryController::CalculateInstantCash(600), unboosted);
}

TEST_F(IdleCashControllerTest, RecordChangesRecomputeOnlyAfterTheStartUp) {
    idle().initialize();
    profile().upgradeFloor("7", 1, 1);  // level 2: twice the monsters
    // The level is already 2 in the record, but before the start-up is over the stored rate does
    // not follow it.
    EXPECT_EQ(idle().GetFloorIdleCashRate("7", 1), BigIntFloat(0.12));

    enterTheGame();
    // The new tower is of the same type as the old one, so the rise comes from the floor's level:
    // 6 monsters x 10 every 25 s, / 10, is 0.24.
    profile().setTowerToFloor("7", 1, addTowerItem("T9"));
    EXPECT_EQ(idle().GetFloorIdleCashRate("7", 1), BigIntFloat(0.24));
    EXPECT_EQ(idle().GetAllWorldIdleCashRate(), BigIntFloat(0.24));
    profile().ActivateBoost(*BoostInfoManager::get("3xboost1h"));
    EXPECT_EQ(idle().GetAllWorldIdleCashRate(), BigIntFloat(0.72));

    // After clear the controller no longer follows the records but keeps its rates; terminate also
    // brings the game total to zero.
    idle().clear();
    profile().setTowerToFloor("7", 1, Platform::Guid());
    EXPECT_EQ(idle().GetFloorIdleCashRate("7", 1), BigIntFloat(0.24));
    idle().terminate();
    EXPECT_EQ(idle().GetAllWorldIdleCashRate(), BigIntFloat::Zero());
}

// An ended boost is still needed by an account whose unpaid time overlaps it, since saving looks
// back at the boosts of that time. It can go once the open worlds have been collected after its
// end.
TEST_F(IdleCashControllerTest, ClosingAnAccountDropsTheBoostsNoAccountNeeds) {
    profile().ActivateBoost(*BoostInfoManager::get("2xboost1h"));
    advanceClock(2 * 3600);
    idle().SetWorldLastCollected("7");
    // World "1" is open too and was never collected: the boost stays for it.
    EXPECT_EQ(profile().boostMultiplierSeq->count(), 1);
    idle().SetWorldLastCollected("1");
    EXPECT_EQ(profile().boostMultiplierSeq->count(), 0);
}

}  // namespace
}  // namespace IdleTest
