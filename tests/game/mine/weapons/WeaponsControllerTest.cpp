/*
 * Checks how copies turn into weapon levels, how the starting set and a loaded collection are
 * completed from the weapon table, and how weapons survive saving and reach the profile. The tests
 * share the WeaponsController singleton, which the fixture resets before and after each one. The
 * expected levels and multipliers follow from the tier rows the fixture builds, so a change there
 * changes the numbers here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/observable/BulkChangeExtension.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/mine/weapons/WeaponsFixture.h"

namespace WeaponsTest {
namespace {

using namespace Brask::Quarvel;

class WeaponsControllerTest : public WeaponsFixture {};

TEST_F(WeaponsControllerTest, CopiesRaiseTheLevelOnTheCopyStoredOnce) {
    weapons().InsertNewWeaponItem("1");
    std::vector<WeaponItemPtr> updates;
    // The registration is kept in a local so that it still listens while the copies are added
    // below. One call that gains a level must reach listeners as one update, not one per copy or
    // per step.
    const auto reg = LumEngine::observable::BulkChangeExtension::registerUpdateOnly(
        *weapons().weaponSet, LumEngine::observable::UpdatedProcedure<std::string, WeaponItemPtr>(
                                  [&](const std::string&, const WeaponItemPtr& now, const WeaponItemPtr&) {
                                      updates.push_back(now);
                                  }));
    // Holds the item as it was before the copies, so the test can tell a replaced item from one
    // edited in place.
    const WeaponItemPtr before = weapon("1");

    EXPECT_TRUE(weapons().AddWeaponCount("1", 5));  // 2 for level 2, then 3 of the 4 for level 3
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->level, 2);
    EXPECT_EQ(updates[0]->currentAmount, 3);
    EXPECT_EQ(updates[0]->numToLevelUp, 4);
    EXPECT_FLOAT_EQ(updates[0]->multiplier, 1.5F);
    EXPECT_EQ(before->level, 1);  // the stored item was never changed in place
    EXPECT_EQ(before->currentAmount, 0);
}

TEST_F(WeaponsControllerTest, LevelUpEdgesByTable) {
    struct Case {
        std::int32_t startLevel, copies, level, amount;
        bool gained;
    };
    // Level 6 is the last: 25 more copies gain nothing and the amount is capped at 10. One copy of
    // the 2 needed stays at level 1. From level 5, 10 of the 30 copies pay for level 6 and the
    // remaining 20 are capped at 10.
    for (const Case& c : {Case{6, 25, 6, 10, false}, Case{1, 1, 1, 1, false}, Case{5, 30, 6, 10, true}}) {
        // Starts each case from a fresh weapon, since copies left from the case before would shift
        // the amounts.
        weapons().resetWeaponData();
        weapons().InsertNewWeaponItem("3");
        // Puts the weapon at the start level directly; UpdateLevelInfo follows the level change so
        // that the values taken from the level row match it.
        weapons().updateMineWeaponItem("3", [&](WeaponItem& item) {
            item.level = c.startLevel;
            item.UpdateLevelInfo();
        });
        EXPECT_EQ(weapons().AddWeaponCount("3", c.copies), c.gained) << c.startLevel << "+" << c.copies;
        EXPECT_EQ(weapon("3")->level, c.level);
        EXPECT_EQ(weapon("3")->currentAmount, c.amount);
    }
    EXPECT_FALSE(weapon("3")->IsLocked());
}

TEST_F(WeaponsControllerTest, TheInitialSetEquipsTheFirstOfEachKindAndGivesTheStarters) {
    weapons().CreateInitialWeaponSet();
    EXPECT_EQ(weapons().weaponSet->count(), 24);
    EXPECT_EQ(weapons().mineWeaponSeq->count(), 6);
    // Kinds come in blocks of six ids, so the first of each kind are "1", "7", "13" and "19";
    // these four are the starters.
    EXPECT_EQ(weapons().floorWeaponSeq->get(0)->id, "19");
    EXPECT_EQ(weapons().UnlockedWeaponCount(), 4);
    for (const char* id : {"1", "7", "13", "19"}) EXPECT_EQ(weapon(id)->currentAmount, 1) << id;
    EXPECT_EQ(profile().GetActiveMineWeaponID(), "1");
    EXPECT_EQ(profile().GetActiveElevatorWeaponID(), "7");
    EXPECT_EQ(profile().GetActiveBankWeaponID(), "13");
    EXPECT_EQ(profile().GetActiveFloorWeaponID(), "19");
    EXPECT_TRUE(weapon("7")->IsActive());
    EXPECT_FALSE(weapon("8")->IsActive());
    EXPECT_TRUE(log.contains("Inititalize Weapon") || lumLog.contains("Inititalize Weapon"));
    EXPECT_EQ(weapons().getBankWeaponItem("1"), nullptr);
    EXPECT_EQ(weapons().getMineWeponLevel("1"), 1);
    // Weapon "1" is a mine weapon. Asking for it as another kind gives null from the item lookup
    // but throws from the level lookup.
    EXPECT_THROW(static_cast<void>(weapons().getFloorWeponLevel("1")), LumEngine::KeyNotFoundException);
}

TEST_F(WeaponsControllerTest, AfterALoadTheCollectionFollowsTheTable) {
    weapons().InsertNewWeaponItem("1");  // a starter still locked
    weapons().InsertNewWeaponItem("2");
    weaponRow("99", WeaponType::MineWeapon, 1);
    weapons().InsertNewWeaponItem("99");
    // Resetting drops every row, so the 24 regular ones are added again and "99" stays in the
    // collection without a row. For n = 7, (7 - 1) / 6 gives kind 1 and 2 - 7 % 2 gives tier 1.
    WeaponInfoManager::resetForTests();
    for (int n = 1; n <= 24; ++n) weaponRow(std::to_string(n), static_cast<WeaponType>((n - 1) / 6), 2 - n % 2);

    weapons().InitAfterLoad();
    // The 22 weapons that were not inserted are added, "99" is removed, and the starter "1" gets
    // its missing copy.
    EXPECT_EQ(weapons().weaponSet->count(), 24);
    EXPECT_FALSE(weapons().weaponSet->containsKey("99"));
    EXPECT_EQ(weapon("1")->currentAmount, 1);
    EXPECT_TRUE(weapon("24")->IsLocked());
}

TEST_F(WeaponsControllerTest, SavedWeaponsKeepTheirKinds) {
    weapons().CreateInitialWeaponSet();
    std::vector<WeaponItemPtr> items;
    for (int i = 0; i < weapons().weaponSet->count(); ++i) items.push_back(weapons().weaponSet->values()->get(i));
    const auto bytes = Platform::BinarySerializer::serialize(items);
    const auto read = Platform::BinarySerializer::deserialize<std::vector<std::shared_ptr<WeaponItem>>>(bytes);
    ASSERT_EQ(read.size(), 24u);
    // Index 6 is weapon "7", the first elevator weapon, because the items were collected in id
    // order. The list is typed by the base class, so the kind has to travel in the saved bytes.
    EXPECT_EQ(read[6]->type(), WeaponType::ElevatorWeapon);
    EXPECT_EQ(read[0]->currentAmount, 1);
    EXPECT_NE(std::dynamic_pointer_cast<FloorWeaponItem>(read[23]), nullptr);
}

TEST_F(WeaponsControllerTest, TheEquippedWeaponsFeedTheProfileAndTheAdjustedTables) {
    WeaponsController::install();
    weapons().CreateInitialWeaponSet();
    EXPECT_EQ(ProfileNeighbours::instance().ownedWeapons(WeaponType::BankWeapon).front()->id, "13");
    // Weapon "14" is tier 2 and needs 2 copies for level 2, whose multiplier is 1 + 0.5 + 0.5 * 2
    // = 2.5. The mine slot still holds "1" at level 1, hence 1.0 below.
    weapons().AddWeaponCount("14", 2);
    profile().SetActiveBankWeapon(*weapons().getWeaponItem("14"));
    EXPECT_FLOAT_EQ(AdjustedInputs::weaponMultiplier(WeaponType::BankWeapon), 2.5F);
    EXPECT_FLOAT_EQ(AdjustedInputs::weaponMultiplier(WeaponType::MineWeapon), 1.0F);
}

}  // namespace
}  // namespace WeaponsTest
