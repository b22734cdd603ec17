/*
 * Compares the mine overview with the state behind it: floors and towers from the profile and the
 * inventory, rates from IdleCashController. Those rates are computed by updateIdleCash, so tests
 * that change levels or placement call it again before they open the screen. Floor rows are built
 * anew at each showing, while the bank and elevator slots stay and follow the rate maps as these
 * change. Started skills are counted through the inventory's record updates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/screens/overview/MineOverviewState.h"
#include "game/screens/overview/MineOverviewUIPanel.h"
#include "tests/game/screens/inventory/InventoryFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

// The inventory's mine (floors 1 to 3 open: tw03 on floor 1, none on 2, tw01
// on 3) with its idle rates computed and the overview's state installed.
class MineOverviewTest : public InventoryFixture {
protected:
    // The overview's state is installed before the base set-up runs, and the rates are computed
    // last because they need the mine that set-up provides.
    void SetUp() override {
        installMineOverviewState();
        InventoryFixture::SetUp();
        idle().updateIdleCash();
    }

    static MineOverviewUIPanel& overview() { return *MineOverviewUIPanel::instance(); }
    static IdleCashController& idle() { return IdleCashController::instance(); }
    // Counts from 0, so floor n is at n - 1. The row must exist, as the sequence is read without a
    // check.
    static std::shared_ptr<OverviewTowerItemUI> row(std::int32_t at) { return overview().towerList()->sequence()->get(at); }
    // Meant for the bank and elevator slots, which hold a pointer to the rate; a floor row without
    // a tower holds a plain integer under the same key.
    static BigIntFloat speedOf(const LumEngine::observable::PropertyMap& slot) {
        return *slot.get("currencySpeed").as<std::shared_ptr<const BigIntFloat>>();
    }

    // Counts the inventory's record updates (a skill started stamps one).
    struct UpdateCount {
        // Counts from construction on, so a test creates it after its own preparations. The
        // callbacks keep this, so the object must not be copied or moved while the registrations
        // live.
        UpdateCount() {
            using LumEngine::observable::BulkChangeExtension;
            auto& inventory = InventoryController::instance();
            regs.push_back(BulkChangeExtension::registerUpdateOnly<std::int32_t, TowerItemPtr>(
                *inventory.towerSeq, [this](std::int32_t, const TowerItemPtr&, const TowerItemPtr&) { ++towers; }));
            regs.push_back(BulkChangeExtension::registerUpdateOnly<std::int32_t, BankManagerItemPtr>(
                *inventory.bankManagerSeq,
                [this](std::int32_t, const BankManagerItemPtr&, const BankManagerItemPtr&) { ++managers; }));
            regs.push_back(BulkChangeExtension::registerUpdateOnly<std::int32_t, ElevatorManagerItemPtr>(
                *inventory.elevatorManagerSeq,
                [this](std::int32_t, const ElevatorManagerItemPtr&, const ElevatorManagerItemPtr&) { ++managers; }));
        }
        int towers = 0;
        // Bank and elevator managers share this counter, so one skill started on each reads 2.
        int managers = 0;
        std::vector<LumEngine::concurrent::RegistrationPtr> regs;
    };
};

TEST_F(MineOverviewTest, EachUnlockedFloorHasARowInFloorOrderWithItsRateAndShare) {
    goTo(TzState::Quarvel_MineOverview);
    const auto& rows = *overview().towerList()->sequence();
    ASSERT_EQ(rows.count(), 3);

    const BigIntFloat total = idle().GetFloorTotalIdleCashRate("1");
    // With a total of zero each share would read 0.00 and the comparisons below would prove
    // little.
    ASSERT_FALSE(total.IsZero());
    // Floor 2 has no tower and is checked separately below.
    for (const std::int32_t floor : {1, 3}) {
        const auto& shown = *row(floor - 1);
        const BigIntFloat rate = idle().GetFloorIdleCashRate("1", floor);
        EXPECT_EQ(text(shown, "state"), "exist") << floor;
        EXPECT_EQ(shown.floor(), floor);
        EXPECT_EQ(shown.get("floor").as<std::int32_t>(), floor);
        EXPECT_EQ(shown.get("level").as<std::int32_t>(), 1);
        EXPECT_EQ(text(shown, "currencySpeed"), rate.toString());
        // Uses the same function as the row, so this checks which two rates go in; the text itself
        // is covered by OverviewShareTextTest.
        EXPECT_EQ(text(shown, "currencyPlus"), OverviewTowerItemUI::shareText(rate, total));
    }
    EXPECT_EQ(row(0)->tower()->itemID, firstTower->itemID);
    EXPECT_EQ(row(2)->tower()->itemID, thirdTower->itemID);

    // The free floor: empty, 0 and 0.
    const auto& free = *row(1);
    EXPECT_EQ(text(free, "state"), "empty");
    EXPECT_EQ(free.get("currencySpeed").as<std::int32_t>(), 0);
    EXPECT_EQ(free.get("currencyPlus").as<std::int32_t>(), 0);
    EXPECT_TRUE(overview().get("enable").as<bool>());
    EXPECT_FLOAT_EQ(overview().scrollView()->get(LumHost::UI::BinderProperty::yPositionProperty).as<float>(), 1.0F);
}

TEST_F(MineOverviewTest, RowsAreBuiltAtEachShowingAndTheOnlyEarnerHasTheWholeShare) {
    goTo(TzState::Quarvel_MineOverview);
    // Holding the old row keeps its address from being reused, so the later pointer comparison
    // really tells a new row from an old one.
    const auto before = row(0);
    goTo(TzState::Quarvel_Battle);

    // Floor 3's tower off and floor 1's raised: the next showing reads both.
    profile().setTowerToFloor("1", 3, Platform::Guid());
    InventoryController::instance().updateTowerItem(firstTower->itemID, [](TowerItem& tower) { tower.level = 4; });
    // Placement and level were changed after the last computation, so the rates must be brought up
    // to date before the screen reads them.
    idle().updateIdleCash();
    goTo(TzState::Quarvel_MineOverview);
    EXPECT_NE(row(0), before);
    EXPECT_EQ(row(0)->get("level").as<std::int32_t>(), 4);
    // With floor 3 cleared, floor 1's rate is the whole total.
    EXPECT_EQ(text(*row(0), "currencyPlus"), "100.00");
    EXPECT_EQ(text(*row(2), "state"), "empty");
}

TEST(OverviewShareTextTest, TheShareIsInPercentWithTwoDecimalsAndNeedsNoIncome) {
    struct Case {
        BigIntFloat floor, world;
        std::string shown;
    };
    // 2 of 3 is 66.666..., shown as 66.67, so the last decimal is rounded and not cut off. A world
    // total of zero gives 0.00 and must never be divided by.
    const Case cases[] = {
        {BigIntFloat(mpz_class(5)), BigIntFloat(mpz_class(5)), "100.00"},
        {BigIntFloat(mpz_class(1)), BigIntFloat(mpz_class(4)), "25.00"},
        {BigIntFloat(mpz_class(1)), BigIntFloat(mpz_class(3)), "33.33"},
        {BigIntFloat(mpz_class(2)), BigIntFloat(mpz_class(3)), "66.67"},
        {BigIntFloat(), BigIntFloat(mpz_class(10)), "0.00"},
        // A world whose floors earn nothing, also one whose total lags behind a floor.
        {BigIntFloat(), BigIntFloat(), "0.00"},
        {BigIntFloat(mpz_class(7)), BigIntFloat(), "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverviewTowerItemUI::shareText(c.floor, c.world), c.shown) << c.floor.toString() << " of " << c.world.toString();
}

TEST_F(MineOverviewTest, ActivateAllStartsEveryReadySkillOnceAndSkipsCoolingOnesAndEmptySlots) {
    bank()->setBankManager(giveBankManager("BankManager3"));
    warehouse()->setElevatorManager(giveElevatorManager("ElevatorManager1"));
    run(0.1);
    // Floor 3's tower started its skill long enough ago to be cooling down now.
    InventoryController::instance().invokeTowerSkill(thirdTower->itemID);
    // Taken after the skill started, so it carries the time stamp that must still be there when
    // the button has been pressed.
    const auto cooling = InventoryController::instance().getTowerItem(thirdTower->itemID);
    // One second past the skill's duration: the skill is over, but its cooldown is still running.
    advanceClock(cooling->skillDuration() + 1.0);
    ASSERT_TRUE(InventoryController::instance().getTowerItem(thirdTower->itemID)->isCoolingDown());

    goTo(TzState::Quarvel_MineOverview);
    EXPECT_EQ(text(*overview().bankSub(), "state"), "exist");
    EXPECT_EQ(text(*overview().elevatorSub(), "state"), "exist");
    EXPECT_EQ(text(*row(2), "skillPanel.state"), "cooldown");

    // Created only now, so that the update from starting floor 3's skill is not counted.
    UpdateCount fired;
    click(overview(), "activateButton");
    EXPECT_EQ(fired.towers, 1);  // floor 1's only
    // One for the bank's manager and one for the elevator's.
    EXPECT_EQ(fired.managers, 2);
    EXPECT_TRUE(InventoryController::instance().getTowerItem(firstTower->itemID)->isSkillActive());
    // An unchanged stamp shows that the cooling skill was left alone and its cooldown not started
    // over.
    EXPECT_EQ(InventoryController::instance().getTowerItem(thirdTower->itemID)->lastSkillInvokedTime,
              cooling->lastSkillInvokedTime);
    EXPECT_TRUE(bank()->bankManagerCtrl()->manager()->isSkillActive());
    EXPECT_TRUE(warehouse()->elevatorManagerCtrl()->manager()->isSkillActive());
    // Raw pointers are enough here, because the overview itself keeps the slots and the row alive.
    for (const auto* slot : std::vector<const LumEngine::observable::PropertyMap*>{
             overview().bankSub().get(), overview().elevatorSub().get(), row(0).get()})
        EXPECT_EQ(text(*slot, "skillPanel.state"), "activated");

    // Everything fired is active: neither the button nor a row's own skill button fires again.
    advanceClock(1.0);
    click(overview(), "activateButton");
    click(*row(0), "skillPanel.skillIcon");
    click(*overview().bankSub(), "skillPanel.skillIcon");
    // The counts run on from the first press, so 1 and 2 mean that none of these three clicks
    // added an update.
    EXPECT_EQ(fired.towers, 1);
    EXPECT_EQ(fired.managers, 2);
}

TEST_F(MineOverviewTest, AnEmptyBankSlotStillShowsTheBanksLevelAndRateAndActivatesNothing) {
    // The elevator gets level 3 and the bank level 7; being different, they would reveal swapped
    // slots.
    setLevels(3, 7);
    idle().updateIdleCash();
    goTo(TzState::Quarvel_MineOverview);
    const auto& bankSlot = *overview().bankSub();
    EXPECT_EQ(text(bankSlot, "state"), "empty");
    EXPECT_EQ(text(bankSlot, "level"), "7");
    EXPECT_EQ(text(*overview().elevatorSub(), "level"), "3");
    EXPECT_EQ(speedOf(bankSlot), idle().GetBankIdleCashRate("1"));
    // The station earns without a manager, so an empty slot must not show a rate of zero.
    EXPECT_FALSE(speedOf(bankSlot).IsZero());

    UpdateCount fired;
    click(overview(), "activateButton");
    EXPECT_EQ(fired.managers, 0);
    // Floors 1 and 3 both fire here, as neither tower is cooling down; floor 2 has none.
    EXPECT_EQ(fired.towers, 2);
}

TEST_F(MineOverviewTest, TheManagerSlotsFollowTheirStationsRateInTheCurrentWorldOnly) {
    // These references are held for the whole test and the screen is never opened, so each new
    // value has to arrive through the slots' own observation.
    const auto& bankSlot = *overview().bankSub();
    const auto& elevatorSlot = *overview().elevatorSub();
    EXPECT_EQ(speedOf(bankSlot), idle().GetBankIdleCashRate("1"));

    // World 2 is not the current one, so its new rate must not show yet.
    idle().idleCashOfEachBank->upsert("2", BigIntFloat(mpz_class(999)));
    idle().idleCashOfEachElevator->upsert("2", BigIntFloat(mpz_class(888)));
    EXPECT_EQ(speedOf(bankSlot), idle().GetBankIdleCashRate("1"));
    idle().idleCashOfEachBank->upsert("1", BigIntFloat(mpz_class(12)));
    idle().idleCashOfEachElevator->upsert("1", BigIntFloat(mpz_class(13)));
    EXPECT_EQ(speedOf(bankSlot), BigIntFloat(mpz_class(12)));
    EXPECT_EQ(speedOf(elevatorSlot), BigIntFloat(mpz_class(13)));

    // A new current world brings its own rates; one without any reads 0.
    profile().SetMapID("2");
    // The 999 and 888 were stored while world 1 was current, so the slots have to look the rates
    // up again when the world changes, not just wait for the next update.
    EXPECT_EQ(speedOf(bankSlot), BigIntFloat(mpz_class(999)));
    EXPECT_EQ(speedOf(elevatorSlot), BigIntFloat(mpz_class(888)));
    // Makes sure that world 3 has no bank entry; a missing entry must read as zero and not keep
    // the 999 of world 2.
    idle().idleCashOfEachBank->remove("3");
    profile().SetMapID("3");
    EXPECT_TRUE(speedOf(bankSlot).IsZero());
}

TEST_F(MineOverviewTest, TheScreenKeepsTheMineDrawnWithoutBarsAndGoesBackToTheMine) {
    goTo(TzState::Quarvel_MineOverview);
    EXPECT_EQ(current(), TzState::Quarvel_MineOverview);
    EXPECT_FALSE(MineOverviewState::instance()->showMenuUI());
    EXPECT_TRUE(MineOverviewState::instance()->enableMainCamera());
    click(overview(), "cancelButton");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(overview().get("enable").as<bool>());

    goTo(TzState::Quarvel_MineOverview);
    // Leaves through the state machine's back button instead of the panel's cancelButton; both
    // ways must end in the mine.
    DevStateMachine::instance().backButton();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
}

}  // namespace
}  // namespace ScreenTest
