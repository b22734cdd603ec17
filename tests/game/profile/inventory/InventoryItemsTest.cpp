/*
 * Checks what single inventory items report about themselves: skill and cool-down times, order
 * among their kind, where they are stationed, their text form and their ids. Some items are built
 * directly with an empty Guid, which is enough for values that come from the row tables; others
 * are added through the inventory controller, because stationing and skill use are looked up by
 * item id. Time comes from a fixed system clock that the tests move by hand, so expected durations
 * are exact.
 */
#include <gtest/gtest.h>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/inventory/ItemIdGenerator.h"
#include "platform/SystemClock.h"
#include "tests/game/profile/inventory/InventoryFixture.h"

namespace InventoryTest {
namespace {

using namespace Brask::Quarvel;

class InventoryItemsTest : public InventoryFixture {
protected:
    // The offset counts from kStartTicks and not from the previous call: advanceSeconds(10)
    // followed by advanceSeconds(40) leaves the clock at 40 seconds, not 50. A negative value puts
    // it before the start.
    static void advanceSeconds(std::int64_t seconds) {
        Platform::SystemClock::setFixedUtcNow(Platform::DateTime(
            kStartTicks + seconds * Platform::DateTime::kTicksPerSecond, Platform::DateTimeKind::Utc));
    }
};

TEST_F(InventoryItemsTest, ANewTowerStartsAtLevelOneWithItsSkillNeverRun) {
    const TowerItem tower(Platform::Guid(), "T1");
    EXPECT_EQ(tower.level, 1);
    // The largest DateTime is the mark for "never used". Both remaining times must then be exactly
    // 0, not a huge span computed from that date.
    EXPECT_EQ(tower.lastSkillInvokedTime, Platform::DateTime::maxValue());
    EXPECT_EQ(tower.getSkillActiveTimeLeft(), 0);
    EXPECT_EQ(tower.getCooldownTimeLeft(), 0);
    EXPECT_FALSE(tower.isSkillActive());
    EXPECT_FALSE(tower.isCoolingDown());
}

TEST_F(InventoryItemsTest, TheSkillRunsThenCoolsDownOnTheSynchronisedClock) {
    const Guid id = addTowerItem("T1");  // skill 30 s, cool-down 60 s
    inventory().invokeTowerSkill(id);
    struct Case {
        std::int64_t seconds;
        double skillLeft;
        double cooldownLeft;
        bool active;
        bool coolingDown;
    };
    // Skill time left is 30 minus the elapsed seconds, and cool-down time left is 30 + 60 minus
    // the elapsed seconds. At 40 s that gives -10 and 50. Both may go negative, and at 10 s the
    // tower is not yet cooling down although 80 seconds remain, because the skill is still
    // running.
    for (const Case c :
         {Case{10, 20, 80, true, false}, Case{40, -10, 50, false, true}, Case{100, -70, -10, false, false}}) {
        advanceSeconds(c.seconds);
        const TowerItemPtr tower = inventory().getTowerItem(id);
        EXPECT_DOUBLE_EQ(tower->getSkillActiveTimeLeft(), c.skillLeft) << c.seconds;
        EXPECT_DOUBLE_EQ(tower->getCooldownTimeLeft(), c.cooldownLeft) << c.seconds;
        EXPECT_EQ(tower->isSkillActive(), c.active) << c.seconds;
        EXPECT_EQ(tower->isCoolingDown(), c.coolingDown) << c.seconds;
    }
    // A clock set back before the stamp: the skill counts as ready.
    advanceSeconds(-5);
    // With the plain subtraction, 5 seconds before the stamp would give 35 and 95 seconds left; 0
    // is expected for both.
    const TowerItemPtr tower = inventory().getTowerItem(id);
    EXPECT_EQ(tower->getSkillActiveTimeLeft(), 0);
    EXPECT_EQ(tower->getCooldownTimeLeft(), 0);
    EXPECT_FALSE(tower->isCoolingDown());
}

TEST_F(InventoryItemsTest, TheRoomBuffShortensTheCooldownRoundingHalvesToEven) {
    EXPECT_EQ(TowerItem(Guid(), "T1").cooldownDuration(), 60);  // room not built: buff 1
    buildRoom(1, 0.5F);
    // Cool-downs of 5 and 7 are halved to values that lie exactly between two integers. 2.5 to 2
    // rules out rounding halves up, and 3.5 to 4 rules out cutting off the fraction, so both
    // towers are needed.
    addTower("T5", 1, 1, 5);
    addTower("T7", 1, 1, 7);
    EXPECT_EQ(TowerItem(Guid(), "T5").cooldownDuration(), 2);  // 2.5
    EXPECT_EQ(TowerItem(Guid(), "T7").cooldownDuration(), 4);  // 3.5
}

TEST_F(InventoryItemsTest, RowValuesOfAnUnknownTowerAreAClearError) {
    // Building an item with an id that has no row succeeds; the exception comes only when a value
    // from the row is asked for.
    const TowerItem tower(Guid(), "nope");
    EXPECT_THROW(static_cast<void>(tower.skillDuration()), LumEngine::KeyNotFoundException);
    EXPECT_THROW(static_cast<void>(tower.rarity()), LumEngine::KeyNotFoundException);
}

TEST_F(InventoryItemsTest, OrderCountsTheCharactersOfTheKindOwnedBefore) {
    for (int i = 0; i < 3; ++i) static_cast<void>(addTowerItem("T1"));
    inventory().AddInventoryItem("B1", InventoryItemType::BankManager, 2);
    // The T2 gets order 3 although no T2 is owned, since the three T1 count as towers too. The
    // other kinds are counted apart: two bank managers give 2, no elevator manager gives 0.
    EXPECT_EQ(TowerItem(Guid(), "T2").order, 3);
    EXPECT_EQ(BankManagerItem(Guid(), "B1").order, 2);
    EXPECT_EQ(ElevatorManagerItem(Guid(), "E1").order, 0);
    // Two managers added by one call still get orders 0 and 1, so the second has counted the
    // first.
    EXPECT_EQ(inventory().bankManagerSeq->get(1)->order, 1);
}

TEST_F(InventoryItemsTest, ATowerIsBusyOnAFloorOrInARegion) {
    const Guid tower = addTowerItem("T1");
    const TowerItemPtr item = inventory().getTowerItem(tower);
    EXPECT_EQ(item->floor(), 0);
    EXPECT_FALSE(item->isSetToFloor());
    EXPECT_FALSE(item->isBusy());
    EXPECT_FALSE(inventory().towerFloorMap->containsKey(tower));  // the question made no group

    profile().setTowerToFloor("1", 2, tower);
    // The item pointer was fetched before the tower was placed, yet it reports the new floor, so
    // callers need not fetch the item again after a move.
    EXPECT_TRUE(item->isSetToFloor());
    EXPECT_EQ(item->floor(), 2);
    EXPECT_TRUE(item->isBusy());

    // An empty Guid clears the floor slot. This has to come before the region step, or isBusy()
    // would stay true because of the floor and prove nothing about the region.
    profile().setTowerToFloor("1", 2, Guid());
    EXPECT_FALSE(item->isBusy());
    inventory().UpdateInvasionTower(1, {}, {tower});
    EXPECT_TRUE(item->isSetToRegion());
    EXPECT_TRUE(item->isBusy());
}

TEST_F(InventoryItemsTest, ManagersKnowTheirStation) {
    inventory().AddInventoryItem("B1", InventoryItemType::BankManager, 1);
    inventory().AddInventoryItem("E1", InventoryItemType::ElevatorManager, 1);
    const BankManagerItemPtr bank = inventory().bankManagerSeq->get(0);
    const ElevatorManagerItemPtr elevator = inventory().elevatorManagerSeq->get(0);
    EXPECT_EQ(bank->skillDuration(), 20);
    EXPECT_EQ(bank->cooldownDuration(), 40);
    EXPECT_EQ(bank->rarity(), 3);
    EXPECT_FALSE(bank->isSetToBank());
    // The stations are set in the profile by item id, and the item pointers taken earlier must
    // reflect that without being fetched again.
    profile().setBankManager("10", bank->itemID);
    EXPECT_TRUE(bank->isSetToBank());
    EXPECT_FALSE(elevator->isSetToWarehouse());
    profile().setElevatorManager("1", elevator->itemID);
    EXPECT_TRUE(elevator->isSetToWarehouse());
}

TEST_F(InventoryItemsTest, ATowerDescribesItself) {
    TowerItem tower(Platform::Guid::tryParse("a1e29231-cf63-40c5-a71d-98afd125a33a").value(), "T2");
    // The level is the item's own state, while the rarity in the text comes from the T2 row.
    tower.level = 4;
    EXPECT_EQ(tower.toString(),
              "This tower GUID: a1e29231-cf63-40c5-a71d-98afd125a33a, tower id: T2, level: 4, rarity: 2");
}

TEST_F(InventoryItemsTest, FreshItemIdsAreDistinctVersionFourGuids) {
    const Guid a = ItemIdGenerator::newItemID();
    const Guid b = ItemIdGenerator::newItemID();
    EXPECT_NE(a, b);
    // In the 36-character text form, index 14 is the first digit of the third group, which holds
    // the version. Index 19 is the first digit of the fourth group, whose top two bits are 10 in
    // this variant, leaving only 8, 9, a or b.
    EXPECT_EQ(a.toString()[14], '4');
    EXPECT_NE(std::string("89ab").find(a.toString()[19]), std::string::npos);
}

}  // namespace
}  // namespace InventoryTest
