/*
 * Checks the sale of a locked floor: which floor is on offer, what each currency pays, when the
 * buttons can be pressed and how prices and backgrounds are shown. The fixture starts with two
 * floors bought, so row 3 is for sale and row 4 is not yet. Expected prices are read from the
 * game's own row data for world 1, so the checks compare behaviour and not fixed amounts. A
 * listener on the tutorial event records the state at the moment of the announcement, which is how
 * the order inside a purchase is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/mine/floor/FloorUnlockButton.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "tests/game/mine/floor/FloorPurchaseFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

class FloorLockedUITest : public FloorPurchaseFixture {
protected:
    FloorLockedUITest() : FloorPurchaseFixture(2) {}

    // Initialize has to run for the world before the costs are read.
    static AdjustedMonsterRowInfo row(std::int32_t number) {
        AdjustedMonsterRowInfo info(number);
        info.Initialize("1");
        return info;
    }
    static bool gachaFlag() {
        NotifierFlag flag;
        // Found is tested before the value, so a missing entry counts as a flag that is not set.
        return NotifyController::instance().notifierMap().tryGetValue(NotifyController::GACHA, flag) && flag;
    }
};

// What the tutorial's listener saw when the floor's purchase was announced.
struct UnlockWitness final : QelEventListener {
    // Must be set before the listener is registered, because calling an empty std::function
    // throws.
    std::function<void()> look;
    void onEventTriggered(const std::string&, const QelEventParamPtr&) override { look(); }
};

TEST_F(FloorLockedUITest, OnlyTheNextFloorIsForSaleAndItsPurchaseGrantsOneGachaTicketBeforeTheTutorialHears) {
    enterMine();
    EXPECT_EQ(locked(3).floorLockedState->currentState(), LockedState::nextFloor);
    EXPECT_EQ(locked(4).floorLockedState->currentState(), LockedState::furtherFloor);
    setSoft(mpz_class(1'000'000));
    const mpz_class tickets = profile().getCurrencyMoney(CurrencyType::GachaTicket);

    // A floor further down stays unsold however it is asked.
    click(locked(4), "floorState.btn_newshaft_soft");
    EXPECT_FALSE(record(4)->unlocked);
    EXPECT_EQ(soft(), 1'000'000);

    auto witness = std::make_shared<UnlockWitness>();
    std::vector<std::string> seen;
    witness->look = [&] {
        // Notes four facts at the moment of the event: the record is unlocked, the ticket count,
        // the gacha flag, and whether the floor's state is Unlock. Checked after the click
        // instead, they would say nothing about the order.
        seen.push_back(fmt::format("{} {} {} {}", record(3)->unlocked, profile().getCurrencyMoney(CurrencyType::GachaTicket).get_str(),
                                   gachaFlag(), floor(3)->stateMachine().currentState()->stateId() == FloorStateID::Unlock->id()));
    };
    QelEventManager::instance().registerEvent(QelTutorialEventID::onFloorUnlocked, witness);

    click(locked(3), "floorState.btn_newshaft_soft");
    EXPECT_EQ(soft(), mpz_class(1'000'000 - row(3).softCurrencyCost));
    EXPECT_TRUE(record(3)->unlocked);
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::GachaTicket), tickets + 1);
    EXPECT_TRUE(gachaFlag());
    EXPECT_EQ(shownFace(3), FloorType::unlock);
    // The record, the floor's unlock, the ticket and the flag all came first.
    EXPECT_EQ(seen, (std::vector<std::string>{fmt::format("true {} true true", mpz_class(tickets + 1).get_str())}));
    // The floor below is the next one now.
    EXPECT_EQ(locked(4).floorLockedState->currentState(), LockedState::nextFloor);

    // A second tap of the bought floor buys nothing more.
    click(locked(3), "floorState.btn_newshaft_soft");
    click(locked(3), "floorState.btn_newshaft_hard");
    // The balance would still cover row 3's soft price if it fits into the rest, and the single
    // entry in seen shows that the event was not sent again.
    EXPECT_EQ(soft(), mpz_class(1'000'000 - row(3).softCurrencyCost));
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::GachaTicket), tickets + 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(FloorLockedUITest, TheHardPriceIsPaidInHardCurrencyAndAShortBalanceBuysNothing) {
    enterMine();
    const std::int32_t price = row(3).hardCurrencyCost;
    // Price minus one buys nothing and takes nothing; the exact price is enough and leaves 0.
    setHard(mpz_class(price - 1));
    click(locked(3), "floorState.btn_newshaft_hard");
    EXPECT_FALSE(record(3)->unlocked);
    EXPECT_EQ(hard(), price - 1);

    setHard(mpz_class(price));
    click(locked(3), "floorState.btn_newshaft_hard");
    EXPECT_TRUE(record(3)->unlocked);
    EXPECT_EQ(hard(), 0);
}

TEST_F(FloorLockedUITest, TheButtonsFollowTheBalancesOnlyPastTheBattleInitialisationAndWhileForSale) {
    const auto& soft3 = *locked(3).softCurrencyUnlockBtn;
    const auto& hard3 = *locked(3).hardCurrencyUnlockBtn;
    EXPECT_FALSE(soft3.interactable());
    EXPECT_FALSE(hard3.interactable());
    // Still loading: the gate holds the changes back.
    setSoft(mpz_class(1'000'000));
    EXPECT_FALSE(soft3.interactable());

    // The flow's own placeholders: only the state's value counts here.
    initMachine();
    goTo(TzState::Quarvel_BattleInitialization);
    // A different amount from the one above, so the balance changes once more while the gate is
    // still closed.
    setSoft(mpz_class(1'000'001));
    EXPECT_FALSE(soft3.interactable());

    goTo(TzState::Quarvel_Battle);
    const mpz_class price = row(3).softCurrencyCost;
    // The limit is inclusive: a balance equal to the price enables the button, and one unit less
    // disables it again.
    setSoft(price);
    EXPECT_TRUE(soft3.interactable());
    setSoft(price - 1);
    EXPECT_FALSE(soft3.interactable());
    setHard(mpz_class(row(3).hardCurrencyCost));
    EXPECT_TRUE(hard3.interactable());
}

TEST_F(FloorLockedUITest, PricesReadInGroupsOrAsMoneyAndBackgroundsGoByFiveRows) {
    // Plain digits match the grouped text because they agree below 1,000, where no separator is
    // needed.
    EXPECT_EQ(text(locked(3), "floorState.btn_newshaft_hard.cost"), std::to_string(row(3).hardCurrencyCost));
    EXPECT_EQ(text(locked(7), "floorState.btn_newshaft_soft.cost"), BigIntHelper::toDisplayString(row(7).softCurrencyCost));

    // The last case is the smallest 64-bit value. Its positive counterpart does not fit into the
    // type, so forming the digits by simple negation would overflow.
    const struct {
        std::int64_t value;
        const char* text;
    } grouped[] = {{0, "0"}, {999, "999"}, {1'000, "1,000"}, {1'234, "1,234"}, {1'234'567, "1,234,567"},
                   {-1'234, "-1,234"}, {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& each : grouped) EXPECT_EQ(FloorUnlockButton::groupedDigits(each.value), each.text);
    FloorUnlockButton button;
    button.setCost(std::int32_t{1'234});
    EXPECT_EQ(text(button, "cost"), "1,234");

    // The first look covers ten rows and the later ones five each, so the cases sit on the edges:
    // 10 still belongs to 1-10, and 11 opens 11-15.
    const struct {
        std::int32_t row;
        const char* ending;
    } backgrounds[] = {{1, "1-10"},   {5, "1-10"},   {10, "1-10"},  {11, "11-15"}, {15, "11-15"},
                       {16, "16-20"}, {20, "16-20"}, {25, "21-25"}, {30, "26-30"},
                       // Past the table the last look stays.
                       {31, "26-30"}, {45, "26-30"}};
    for (const auto& each : backgrounds)
        EXPECT_EQ(FloorSubUI::floorBackground("1", each.row), std::string("map_1_floor_bg_") + each.ending) << each.row;
    // The two faces have to show what the function returns for their rows.
    EXPECT_EQ(text(locked(10), "bg.spriteName"), "map_1_floor_bg_1-10");
    EXPECT_EQ(text(locked(25), "bg.spriteName"), "map_1_floor_bg_21-25");
}

}  // namespace
}  // namespace MineTest
