/*
 * Exercises adding, stacking, changing and removing inventory items, together with the tower
 * gallery, the invasion regions and the profile's tower counts. Items sit in itemSet, and
 * sequences such as towerSeq and boostInventoryItemSeq show them by kind. Tests act through
 * inventory() with an item's Guid and read the result back from those views. An upgrade swaps in a
 * changed clone, so a pointer fetched earlier keeps its old values and the item must be fetched
 * again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/observable/BulkChangeExtension.h"
#include "tests/game/profile/inventory/InventoryFixture.h"

namespace InventoryTest {
namespace {

using namespace Brask::Quarvel;

class InventoryControllerTest : public InventoryFixture {
protected:
    static Guid addStack(const std::string& id, InventoryItemType type, std::int32_t amount) {
        inventory().AddInventoryItem(id, type, amount);
        // The new stack is found again by its string id, which is unambiguous because an id has at
        // most one stack. Boost items and instant cash share this sequence.
        const auto stacks = inventory().boostInventoryItemSeq;
        for (std::int32_t i = 0; i < stacks->count(); ++i) {
            if (stacks->get(i)->id == id) return stacks->get(i)->itemID;
        }
        // Reached when no stack has the id, for instance because the add was refused.
        return Guid();
    }
};

TEST_F(InventoryControllerTest, CharactersAreAddedOneItemEachAndSortedIntoTheirViews) {
    inventory().AddInventoryItem("T1", InventoryItemType::Tower, 2);
    inventory().AddInventoryItem("B1", InventoryItemType::BankManager, 1);
    inventory().AddInventoryItem("E1", InventoryItemType::ElevatorManager, 1);
    // Amount 2 makes two separate tower items, each with its own Guid, so the total is 2 + 1 + 1 =
    // 4.
    EXPECT_EQ(inventory().itemSet->count(), 4);
    ASSERT_EQ(inventory().towerSeq->count(), 2);
    EXPECT_NE(inventory().towerSeq->get(0)->itemID, inventory().towerSeq->get(1)->itemID);
    EXPECT_EQ(inventory().bankManagerSeq->count(), 1);
    EXPECT_EQ(inventory().elevatorManagerSeq->count(), 1);
    const Guid bank = inventory().bankManagerSeq->get(0)->itemID;
    // Each getter checks the kind as well as the id: the bank manager's Guid exists in the
    // inventory, yet the other three return null for it.
    EXPECT_EQ(inventory().getTowerItem(bank), nullptr);
    EXPECT_NE(inventory().getBankManagerItem(bank), nullptr);
    EXPECT_EQ(inventory().getElevatorManagerItem(bank), nullptr);
    EXPECT_EQ(inventory().getBoostInventoryItem(bank), nullptr);
}

TEST_F(InventoryControllerTest, AnUnknownCharacterIdIsLoggedAndAddsNothing) {
    struct Case {
        InventoryItemType type;
        const char* error;
    };
    for (const Case c : {Case{InventoryItemType::Tower, "Invalid TowerID: X"},
                         Case{InventoryItemType::BankManager, "Invalid BankManagerID: X"},
                         Case{InventoryItemType::ElevatorManager, "Invalid ElevatorManagerID: X"}}) {
        // Both lists are compared whole, so messages from the previous pass must not remain.
        log.clear();
        // With amount 3 the id is still reported once, with one error and one warning, not once
        // for each item asked for.
        inventory().AddInventoryItem("X", c.type, 3);
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(log.warnings(),
                  std::vector<std::string>{"ID not found: X with inventory type of: " + LumEngine::enumName(c.type)});
    }
    EXPECT_EQ(inventory().itemSet->count(), 0);
    // For a known id, an amount of zero or below adds nothing, though the request with -1 is still
    // logged.
    inventory().AddInventoryItem("T1", InventoryItemType::Tower, 0);
    inventory().AddInventoryItem("T1", InventoryItemType::Tower, -1);
    EXPECT_EQ(inventory().itemSet->count(), 0);
    EXPECT_TRUE(log.contains("Adding Inventory Item: id = T1, amount = -1"));
}

TEST_F(InventoryControllerTest, OneStackPerBoostIdThatNeverGoesBelowZero) {
    const Guid stack = addStack("2xboost2h", InventoryItemType::BoostItem, 2);
    // Adding to a held id returns the same Guid and raises its quantity, here 2 + 3 = 5.
    EXPECT_EQ(addStack("2xboost2h", InventoryItemType::BoostItem, 3), stack);
    ASSERT_EQ(inventory().boostInventoryItemSeq->count(), 1);
    EXPECT_EQ(inventory().getBoostInventoryItem(stack)->quantityHeld, 5);

    for (int i = 0; i < 5; ++i) EXPECT_TRUE(inventory().ReduceItemStack(stack));
    // Five reductions bring the stack from 5 to 0; the sixth is refused and the quantity stays at
    // 0.
    EXPECT_FALSE(inventory().ReduceItemStack(stack));
    EXPECT_EQ(inventory().getBoostInventoryItem(stack)->quantityHeld, 0);
    EXPECT_EQ(inventory().boostInventoryItemSeq->count(), 1);  // an empty stack stays
    // A tower is not a stack, so reducing it reports false.
    EXPECT_FALSE(inventory().ReduceItemStack(addTowerItem("T1")));

    const Guid cash = addStack("InstantCash30m", InventoryItemType::InstantCash, 1);
    EXPECT_EQ(inventory().getBoostInventoryItem(cash)->type(), InventoryItemType::InstantCash);
    // Ids the parsers refuse add no stack.
    inventory().AddInventoryItem("boostless", InventoryItemType::BoostItem, 1);
    inventory().AddInventoryItem("InstantCashSoon", InventoryItemType::InstantCash, 1);
    inventory().AddInventoryItem("gold", InventoryItemType::BoostItem, 1);
    inventory().AddInventoryItem("-5xboost1h", InventoryItemType::BoostItem, 1);
    inventory().AddInventoryItem("InstantCash-5m", InventoryItemType::InstantCash, 1);
    // The two are the emptied 2xboost2h stack and InstantCash30m; none of the five refused ids
    // left an entry.
    EXPECT_EQ(inventory().boostInventoryItemSeq->count(), 2);

    // A stack full to the top stays there.
    (void)addStack("InstantCash30m", InventoryItemType::InstantCash, std::numeric_limits<std::int32_t>::max());
    // The stack already held 1, so adding the largest int32 would overflow. The sum is held at the
    // maximum instead of wrapping to a negative quantity.
    EXPECT_EQ(inventory().getBoostInventoryItem(cash)->quantityHeld, std::numeric_limits<std::int32_t>::max());
}

TEST_F(InventoryControllerTest, ChangesReplaceTheItemByAChangedClone) {
    const Guid tower = addTowerItem("T1");
    const TowerItemPtr before = inventory().getTowerItem(tower);
    std::vector<std::pair<TowerItemPtr, TowerItemPtr>> updates;
    // Listens for replacements only, so additions and removals leave the list alone. The updates
    // vector is declared before the registration and therefore outlives it.
    const auto reg = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, TowerItemPtr>(
        *inventory().towerSeq,
        LumEngine::observable::UpdatedProcedure<std::int32_t, TowerItemPtr>(
            [&](std::int32_t, const TowerItemPtr& now, const TowerItemPtr& old) { updates.emplace_back(now, old); }));

    inventory().upgradeTower(tower, 2);
    // Upgrading by 2 takes level 1 to 3 in the clone, while the item fetched beforehand still
    // reads 1.
    EXPECT_EQ(before->level, 1);
    ASSERT_EQ(updates.size(), 1U);
    // The old value handed to the listener is the very object held before the upgrade; the new one
    // keeps the same Guid, so ids stored elsewhere remain valid.
    EXPECT_EQ(updates[0].second.get(), before.get());
    EXPECT_EQ(updates[0].first->level, 3);
    EXPECT_EQ(updates[0].first->itemID, tower);

    // An id of another kind, or of nothing, changes nothing.
    const Guid stack = [&] {
        inventory().AddInventoryItem("2xboost2h", InventoryItemType::BoostItem, 1);
        return inventory().boostInventoryItemSeq->get(0)->itemID;
    }();
    inventory().upgradeTower(stack, 1);
    inventory().upgradeTower(Guid(), 1);
    EXPECT_EQ(updates.size(), 1U);

    inventory().resetAllTowerLevel();
    EXPECT_EQ(inventory().getTowerItem(tower)->level, 1);
    EXPECT_TRUE(inventory().removeItem(tower));
    // A second removal of the same Guid finds nothing and reports false.
    EXPECT_FALSE(inventory().removeItem(tower));
}

TEST_F(InventoryControllerTest, SkillsAreStampedThroughTheInventory) {
    const Guid tower = addTowerItem("T1");
    inventory().AddInventoryItem("B1", InventoryItemType::BankManager, 1);
    inventory().AddInventoryItem("E1", InventoryItemType::ElevatorManager, 1);
    inventory().invokeTowerSkill(tower);
    inventory().invokeBankManagerSkill(inventory().bankManagerSeq->get(0)->itemID);
    inventory().invokeElevatorManagerSkill(inventory().elevatorManagerSeq->get(0)->itemID);
    // The items are fetched after the calls, since a pointer taken before a change can keep old
    // values. Comparing for equality relies on now() not moving between the call and the check.
    EXPECT_EQ(inventory().getTowerItem(tower)->lastSkillInvokedTime, now());
    EXPECT_EQ(inventory().bankManagerSeq->get(0)->lastSkillInvokedTime, now());
    EXPECT_EQ(inventory().elevatorManagerSeq->get(0)->lastSkillInvokedTime, now());
}

TEST_F(InventoryControllerTest, TheHighestLevelsComeFirst) {
    // Towers start at level 1, so the upgrade is by one less than the wanted level: 1, 4 and 0
    // give levels 2, 5 and 1. An upgrade by 0 leaves the level alone.
    for (const int levels : {2, 5, 1}) inventory().upgradeTower(addTowerItem("T1"), levels - 1);
    // Asking for more towers than are held returns the three there are, without padding.
    EXPECT_EQ(inventory().GetHighestLevelTowerList(5), (std::vector<std::int32_t>{5, 2, 1}));
    EXPECT_EQ(inventory().GetHighestLevelTowerList(2), (std::vector<std::int32_t>{5, 2}));
    EXPECT_TRUE(inventory().GetHighestLevelTowerList(0).empty());
}

TEST_F(InventoryControllerTest, TheGalleryRemembersEachTowerIdOnce) {
    std::vector<std::string> preloaded;
    // Installed before the first tower is added, so that the preload for T1 is recorded too.
    InventoryNeighbours::instance().preloadTower = [&](const TowerInfo& row) { preloaded.push_back(row.towerId); };
    const Guid first = addTowerItem("T1");
    EXPECT_TRUE(galleryRaised());
    // The notice is lowered by hand; otherwise it would still be up from the first T1 and the next
    // check would prove nothing.
    Brask::Quarvel::NotifyController::instance().DeactivateNotifier(Brask::Quarvel::NotifyController::GALLERY);
    static_cast<void>(addTowerItem("T1"));
    EXPECT_FALSE(galleryRaised());  // an id collected before is no news
    static_cast<void>(addTowerItem("T2"));
    EXPECT_TRUE(galleryRaised());
    EXPECT_TRUE(inventory().removeItem(first));
    // The collection counts ids, not items: T1 and T2 make two, and removing one T1 item takes
    // neither away.
    EXPECT_EQ(inventory().collectionMap()->count(), 2);
    EXPECT_TRUE(inventory().collectionMap()->containsKey("T1"));
    // Preloading runs only for an id new to the collection, so the second T1 does not appear.
    EXPECT_EQ(preloaded, (std::vector<std::string>{"T1", "T2"}));

    // The gallery's live values follow an update of an entry.
    const auto flags = inventory().collectionMap()->values();
    // The values were obtained before this update, so seeing the change shows that they are live.
    // The check after it compares the two flags with each other and so assumes no order.
    inventory().collectionSet->upsert("T2", false);
    ASSERT_EQ(flags->count(), 2);
    EXPECT_NE(flags->get(0), flags->get(1));
    EXPECT_FALSE(inventory().collectionMap()->get("T2"));
}

TEST_F(InventoryControllerTest, EachTowerHasAtMostOneInvasionRegion) {
    const Guid a = addTowerItem("T1");
    const Guid b = addTowerItem("T1");
    // The second argument lists towers to take out and the third those to put in. Tower a is in
    // both and ends up in region 2, so removals are applied before additions.
    inventory().UpdateInvasionTower(2, {a}, {a, b});
    EXPECT_EQ(inventory().towerRegionDict, (std::map<Guid, std::int32_t>{{a, 2}, {b, 2}}));
    // Tower b moves from region 2 to 3 without being listed for removal, because the new region
    // replaces the old one.
    inventory().UpdateInvasionTower(3, {}, {b});
    EXPECT_EQ(inventory().towerRegionDict.at(b), 3);
    inventory().UpdateInvasionTower(3, {b}, {});
    EXPECT_FALSE(inventory().towerRegionDict.contains(b));

    // After a load: rebuilt from the regions, the first listing of a tower kept.
    InventoryNeighbours::instance().invasionRegionTowers = [&] {
        // Tower a is listed under regions 0 and 1. The first listing wins, so it gets 0, and the
        // repeat causes the single warning expected below.
        return std::vector<std::pair<std::int32_t, std::vector<Guid>>>{{0, {a}}, {1, {b, a}}};
    };
    inventory().initAfterLoad();
    // The rebuild starts afresh: the region 2 that a held before is gone.
    EXPECT_EQ(inventory().towerRegionDict, (std::map<Guid, std::int32_t>{{a, 0}, {b, 1}}));
    EXPECT_EQ(log.warnings().size(), 1U);
    inventory().ClearInvasionTowerDictionary();
    EXPECT_TRUE(inventory().towerRegionDict.empty());
}

TEST_F(InventoryControllerTest, TheProfileCountsTheInventorysTowers) {
    static_cast<void>(addTowerItem("T1"));
    static_cast<void>(addTowerItem("T1"));
    static_cast<void>(addTowerItem("T2"));
    // Brings the statistics record up to date before it is read: three tower items, but only two
    // different ids.
    profile().updateStatistics();
    EXPECT_EQ(profile().statistics->content()->towerCount, 3);
    EXPECT_EQ(profile().statistics->content()->uniqueTower, 2);
}

}  // namespace
}  // namespace InventoryTest
