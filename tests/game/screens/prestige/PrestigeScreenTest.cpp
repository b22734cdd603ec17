/*
 * Drives the prestige screen through the state machine, the profile and the panels, and checks
 * what a tap pays, resets and keeps. The fixture starts at level 0 on the world map; a test gives
 * money through the profile, moves with goTo, taps a panel and reads the outcome from the profile,
 * the panels' texts and the notifier map. Panels, controllers and tables are shared instances, so
 * the fixture resets the screens around each test. The panel has to read its price before a
 * balance can wake the button.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"
#include "game/screens/prestige/PrestigeState.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The sample prestige table: level 1 costs 10M Soft and doubles the
// multipliers; level 10 is the top.
constexpr std::int32_t kTopLevel = 10;
const mpz_class kFirstPrice("10000000");
const mpz_class kSecondPrice("1000000000");

// A new player on the world map with the prestige screen one tap away; the
// price read as the save's load does.
class PrestigeScreenTest : public MineTest::StationFixture {
protected:
    // Old instances go first, or a panel left by an earlier test would answer here. The states are
    // installed before the machine starts and before the first goTo. The price comes last: a fresh
    // panel holds -1 until UpdateLevelUpCost reads the table.
    PrestigeScreenTest() {
        resetScreenSingletons();
        installBattleStates();
        installPrestigeState();
        initMachine();
        goTo(TzState::Quarvel_WorldMap);
        WorldMapUIPanel::instance()->showPanel();
        panel().UpdateLevelUpCost();
    }
    // The popup stack is cleared too, since a test may end with the congratulation still open, as
    // the top level one does.
    ~PrestigeScreenTest() override {
        LumHost::UI::PopupUIStack::resetForTests();
        resetScreenSingletons();
    }

    static PrestigeUIPanel& panel() { return *PrestigeUIPanel::instance(); }
    static PrestigeCongratsPopUpUIPanel& congrats() { return *PrestigeCongratsPopUpUIPanel::instance(); }
    static TzState current() { return DevStateMachine::instance().currentState(); }
    static mpz_class soft() { return profile().getCurrencyMoney(CurrencyType::Soft); }
    // A missing entry reads as a lowered dot: tryGetValue fails and the flag is not looked at.
    static bool dotUp() {
        NotifierFlag flag;
        return NotifyController::instance().notifierMap().tryGetValue(NotifyController::PRESTIGE, flag) && flag;
    }
    // Both the look and the input must agree; a button that looks normal but takes no tap does not
    // count as ready.
    static bool buttonReady() {
        return panel().PrestigeButton->currentState() == ButtonState::normal && panel().PrestigeButton->interactable();
    }
    // Raises the profile directly, without paying, so the panel must read its price again
    // afterwards. A target above kTopLevel would never be reached, because the top level refuses
    // the raise and the loop would not end.
    static void raiseLevelTo(std::int32_t level) {
        while (profile().GetPrestigeLevel() < level) profile().IncreaseWorldPrestigeLevel();
        panel().UpdateLevelUpCost();
    }
};

TEST_F(PrestigeScreenTest, TheScreenShowsTheNextLevelAndFollowsOnlyTheSoftBalance) {
    goTo(TzState::Quarvel_Prestige);
    EXPECT_TRUE(panel().enabled());
    EXPECT_EQ(panel().get("level").as<std::int32_t>(), 0);
    EXPECT_EQ(text(panel(), "currentMultiplier"), "1x");
    EXPECT_EQ(text(panel(), "nextMultiplier"), "2x");
    EXPECT_EQ(text(panel(), "costText"), BigIntHelper::toDisplayString(kFirstPrice));
    EXPECT_FALSE(buttonReady());

    // 9,999,999 is one short of the price; the single Soft after it makes the balance equal to the
    // price, and equality is enough.
    profile().addMoney(CurrencyType::Soft, kFirstPrice - 1);
    EXPECT_FALSE(buttonReady());
    profile().addMoney(CurrencyType::Soft, mpz_class(1));
    EXPECT_TRUE(buttonReady());
    // Hard money, however much, never moves the button.
    profile().reduceMoney(CurrencyType::Soft, mpz_class(1));
    // Soft is back at 9,999,999 while Hard gets 1,000,000,000, so a button that summed or mixed
    // the currencies would wake here.
    profile().addMoney(CurrencyType::Hard, kSecondPrice);
    EXPECT_FALSE(buttonReady());
}

TEST_F(PrestigeScreenTest, APrestigeTakesThePriceAndTheTowerLevelsAndKeepsTheRest) {
    buildMine(2);
    const auto tower = giveTower("tw01", 1);
    // The tower goes from level 1 to 10 and the elevator below from 1 to 5, so a reset of either
    // would be visible: the tower must return to 1, the elevator must stay at 5.
    InventoryController::instance().upgradeTower(tower->itemID, 9);
    profile().upgradeElevator("1", 4);
    profile().addMoney(CurrencyType::Soft, kFirstPrice + 500);
    profile().addMoney(CurrencyType::Hard, mpz_class(70));
    // Both multipliers are read before the prestige as a baseline. A value cached by these reads
    // and served again afterwards would fail the doubled checks below.
    const auto damageBefore = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 1)->damageMultiplier;
    ASSERT_TRUE(QuarvelController::instance());
    FloorController& floor = *QuarvelController::instance()->getFloorController(1);
    const auto rewardBefore = floor.monsterRowInfo().monsterRewardIncreaseMultiplier;

    goTo(TzState::Quarvel_Prestige);
    click(panel(), "PrestigeButton");

    EXPECT_EQ(profile().GetPrestigeLevel(), 1);
    // 10,000,500 less the price of 10,000,000 leaves 500.
    EXPECT_EQ(soft(), mpz_class(500));
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard), mpz_class(70));
    EXPECT_EQ(InventoryController::instance().getTowerItem(tower->itemID)->level, 1);
    EXPECT_EQ(profile().getElevatorLevel("1"), 5);
    EXPECT_TRUE(profile().isTowerExistInFloor("1", 1));
    // The doubled multipliers act at once on the towers' damage and the floors' rewards.
    EXPECT_EQ(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 1)->damageMultiplier,
              damageBefore * BigIntFloat(2));
    EXPECT_EQ(floor.monsterRowInfo().monsterRewardIncreaseMultiplier,
              rewardBefore * BigIntFloat(2));
    // The panel has already moved on to the price of level 2, without another call to
    // UpdateLevelUpCost by the test.
    EXPECT_EQ(panel().levelUpCost(), kSecondPrice);

    // The congratulation over an empty screen; closing it goes back to the map.
    ASSERT_TRUE(congrats().pending());
    EXPECT_EQ(text(congrats(), "multiplier"), "2");
    EXPECT_TRUE(congrats().enabled());
    EXPECT_FALSE(panel().enabled());
    EXPECT_FALSE(WorldMapUIPanel::instance()->enabled());
    click(congrats(), "backButton");
    EXPECT_FALSE(congrats().pending());
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
}

TEST_F(PrestigeScreenTest, ShortSoftOffersTheShopAndChangesNothing) {
    profile().addMoney(CurrencyType::Soft, kFirstPrice - 1);
    goTo(TzState::Quarvel_Prestige);
    click(panel(), "PrestigeButton");
    const auto& dialog = *ConfirmationPopupUIPanel::instance();
    ASSERT_TRUE(dialog.pending());
    EXPECT_EQ(profile().GetPrestigeLevel(), 0);
    EXPECT_EQ(soft(), kFirstPrice - 1);
    EXPECT_FALSE(congrats().pending());
    click(dialog, "confirmButton");
    // The confirmed dialog gets one frame before the state is read.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(current(), TzState::Quarvel_Shop);
}

TEST_F(PrestigeScreenTest, NoPriceOrTheTopLevelMakesTheButtonDoNothing) {
    profile().addMoney(CurrencyType::Soft, kSecondPrice);
    const auto tower = giveTower("tw01");
    InventoryController::instance().upgradeTower(tower->itemID, 4);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t level;
    } cases[] = {
        // Before any load set the price, its -1 must not be paid.
        {"no price yet", [] { PrestigeUIPanel::resetForTests(); }, 0},
        // The top level refuses the raise: the money and the towers stay.
        {"top level", [] { raiseLevelTo(kTopLevel); }, kTopLevel},
    };
    // The cases share one balance and one tower and run in this order: the first must leave level
    // 0 and all the money for the second.
    for (const auto& c : cases) {
        c.arrange();
        // The handler is called directly, so the refusal is tested in the handler itself and not
        // only through a greyed button. With a price of -1 any balance would be enough, and paying
        // it would add 1 Soft.
        panel().OnPrestigeButtonClicked();
        EXPECT_EQ(profile().GetPrestigeLevel(), c.level) << c.what;
        EXPECT_EQ(soft(), kSecondPrice) << c.what;
        EXPECT_EQ(InventoryController::instance().getTowerItem(tower->itemID)->level, 5) << c.what;
        EXPECT_FALSE(congrats().pending()) << c.what;
        EXPECT_FALSE(ConfirmationPopupUIPanel::instance()->pending()) << c.what;
    }
}

TEST_F(PrestigeScreenTest, ReachingTheTopLevelGreysTheButtonForGood) {
    raiseLevelTo(kTopLevel - 1);
    // Price and row are taken at level 9, before the tap: this is the last price paid and the row
    // of the level it leads to.
    const mpz_class lastPrice = panel().levelUpCost();
    const auto lastRow = PrestigeInfoManager::instance()->get(kTopLevel);
    // Twice the price leaves one full price after the tap, so the grey button afterwards comes
    // from the top level and not from a short balance.
    profile().addMoney(CurrencyType::Soft, lastPrice * 2);
    goTo(TzState::Quarvel_Prestige);
    ASSERT_TRUE(buttonReady());
    click(panel(), "PrestigeButton");
    EXPECT_EQ(profile().GetPrestigeLevel(), kTopLevel);
    EXPECT_FALSE(buttonReady());
    // The panel no longer listens to balances, which is why the money added below cannot wake the
    // button. The last price stays as it was.
    EXPECT_FALSE(panel().followsCurrencies());
    EXPECT_EQ(panel().levelUpCost(), lastPrice);
    EXPECT_EQ(text(congrats(), "multiplier"), std::to_string(lastRow->prestigeRewardMultiplier));
    profile().addMoney(CurrencyType::Soft, lastPrice);
    EXPECT_FALSE(buttonReady());
}

TEST_F(PrestigeScreenTest, AOneRowTableShowsMaxAndNeverWakesTheButton) {
    // The row is taken out before initialize() empties the table, then put back as the only one,
    // so level 0 has no next level.
    const auto first = PrestigeInfoManager::instance()->get(0);
    PrestigeInfoManager::instance()->initialize();
    PrestigeInfoManager::instance()->add(first);
    // The fixture's panel had already read its price from the full table; a new one has to read
    // the shortened table.
    PrestigeUIPanel::resetForTests();
    panel().UpdateLevelUpCost();
    goTo(TzState::Quarvel_Prestige);
    EXPECT_EQ(text(panel(), "nextMultiplier"), "Max");
    EXPECT_EQ(text(panel(), "costText"), "Max");
    EXPECT_FALSE(buttonReady());
    // The balance is far above the price of -1, so a plain comparison of the two would wake the
    // button.
    profile().addMoney(CurrencyType::Soft, kSecondPrice);
    EXPECT_FALSE(buttonReady());
    EXPECT_EQ(panel().levelUpCost(), mpz_class(-1));
}

TEST_F(PrestigeScreenTest, TheDotRisesOnceBetweenShowingsAndAgainAfterAPrestige) {
    static_cast<void>(panel());
    // The screen has not been opened yet: the balance reaching the price is enough to raise the
    // dot.
    profile().addMoney(CurrencyType::Soft, kFirstPrice);
    EXPECT_TRUE(dotUp());
    // Lowered by hand, the dot stays down at 10,000,001, because it has already risen for this
    // price.
    NotifyController::instance().DeactivateNotifier(NotifyController::PRESTIGE);
    profile().addMoney(CurrencyType::Soft, mpz_class(1));
    EXPECT_FALSE(dotUp());

    // Opening the screen lowers the dot; more money does not raise it again.
    NotifyController::instance().ActivateNotifier(NotifyController::PRESTIGE);
    goTo(TzState::Quarvel_Prestige);
    EXPECT_FALSE(dotUp());
    goTo(TzState::Quarvel_WorldMap);
    profile().addMoney(CurrencyType::Soft, kSecondPrice);
    EXPECT_FALSE(dotUp());

    goTo(TzState::Quarvel_Prestige);
    click(panel(), "PrestigeButton");
    click(congrats(), "backButton");
    // The prestige leaves 1,010,000,001 - 10,000,000 = 1,000,000,001 Soft, already above the
    // second price of 1,000,000,000, yet the dot waits for the next balance change.
    EXPECT_FALSE(dotUp());
    profile().addMoney(CurrencyType::Soft, mpz_class(1));
    EXPECT_TRUE(dotUp());
}

TEST_F(PrestigeScreenTest, ASecondCongratulationFailsAndTheFirstStillAnswers) {
    int answered = 0;
    std::string failure;
    congrats().inquire("2").onSuccess([&answered](const bool&) { ++answered; });
    const auto second = congrats().inquire("3");
    // Adding 10 here and 1 above tells the callers apart: a final 1 means that the first alone was
    // answered, 11 that both were.
    second.onSuccess([&answered](const bool&) { answered += 10; });
    second.onFailure([&failure](std::exception_ptr error) {
        try {
            // An exception_ptr cannot be read directly; rethrowing it gives access to the message.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    EXPECT_EQ(failure, "Duplicated Prestige Congrats");
    EXPECT_EQ(text(congrats(), "multiplier"), "2");
    // Hiding the panel is what answers the first inquiry; the refused second one has not replaced
    // its text or its callback.
    congrats().cleanUpAndHide();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(congrats().enabled());
}

TEST_F(PrestigeScreenTest, LeavingForAnotherScreenTakesTheMapDownWithIt) {
    goTo(TzState::Quarvel_Prestige);
    click(panel(), "cancelButton");
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    EXPECT_FALSE(panel().enabled());
    EXPECT_TRUE(WorldMapUIPanel::instance()->enabled());

    goTo(TzState::Quarvel_Prestige);
    // Battle is entered straight from the prestige screen, without a stop at the world map state,
    // so leaving must hide the map as well as the panel.
    goTo(TzState::Quarvel_Battle);
    EXPECT_FALSE(panel().enabled());
    EXPECT_FALSE(WorldMapUIPanel::instance()->enabled());
}

}  // namespace
}  // namespace ScreenTest
