/*
 * Drives a tower card by clicks and checks the outcome from outside, in the hard currency, the
 * inventory and the popups. A sale passes through stages: sellButton opens the shared dialog, its
 * answer decides whether and how much is paid, and a receive popup shows the amount until it is
 * confirmed. The last test turns to equipping, where the tutorial step decides what a click on the
 * card may do. Dialog and popups are shared instances, so a pass of the sale loop closes what it
 * opened before the next one starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mine/towers/TowerDps.h"
#include "game/screens/inventory/cards/AssignedVarious.h"
#include "game/screens/inventory/cards/TowerItemUI.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "tests/game/screens/inventory/InventoryFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

// Records the game events it hears.
struct EventLog final : QelEventListener {
    std::vector<std::string> seen;
    void onEventTriggered(const std::string& id, const QelEventParamPtr&) override { seen.push_back(id); }
};

// One log is registered under all the ids, so seen holds their events together in the order they
// fired.
std::shared_ptr<EventLog> listenTo(std::initializer_list<const char*> ids) {
    auto log = std::make_shared<EventLog>();
    for (const char* id : ids) QelEventManager::instance().registerEvent(id, log);
    return log;
}

class TowerCardSaleTest : public InventoryFixture {};

TEST_F(TowerCardSaleTest, SellingPaysTheRaritysPriceTwiceAfterAWatchedAd) {
    struct Case {
        const char* name;
        ConfirmationResponse answer;
        std::int32_t paid;
    };
    // tw05 is of rarity 3: 20 hard currency.
    const Case cases[] = {{"watched", ConfirmationResponse::Watch, 40},
                          {"confirmed", ConfirmationResponse::Confirm, 20},
                          {"cancelled", ConfirmationResponse::Cancel, 0}};
    // The balance carries over from pass to pass, so each one measures a difference: the watched
    // sale leaves 40, and the confirmed one then starts from 40 and ends at 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tower = giveTower("tw05");
        const auto card = TowerItemUI::create(tower);
        EXPECT_TRUE(card->get("sellButton.interactable").as<bool>());
        const mpz_class before = money(CurrencyType::Hard);
        click(*card, "sellButton");
        ASSERT_TRUE(dialog().pending());
        if (c.answer == ConfirmationResponse::Watch) answerWatch();
        if (c.answer == ConfirmationResponse::Confirm) click(*dialog().confirmButton(), "");
        if (c.answer == ConfirmationResponse::Cancel) click(*dialog().cancelButton(), "");
        EXPECT_EQ(money(CurrencyType::Hard) - before, c.paid);
        // Both sides are booleans: the lookup by itemID comes back null exactly when something was
        // paid, so a cancelled sale must leave the tower in the inventory.
        EXPECT_EQ(InventoryController::instance().getTowerItem(tower->itemID) == nullptr, c.paid > 0);
        const auto& received = *ConfirmReceiveInventoryPopupUIPanel::instance();
        if (c.paid > 0) {
            // Asserted, not expected, because the next line dereferences the optional.
            ASSERT_TRUE(received.shown().has_value());
            EXPECT_EQ(received.shown()->count, c.paid);
            click(*received.confirmButton(), "");
        }
        // After a sale this shows that confirming closed the popup; after a cancel, that it never
        // opened.
        EXPECT_FALSE(received.shown().has_value());
    }
}

TEST_F(TowerCardSaleTest, ABusyTowerIsNotSold) {
    // On a floor: not offered.
    EXPECT_FALSE(TowerItemUI::create(firstTower)->get("sellButton.interactable").as<bool>());
    // Placed while the question is open: the answer sells nothing.
    const auto tower = giveTower("tw05");
    const auto card = TowerItemUI::create(tower);
    click(*card, "sellButton");
    // The dialog was opened while the tower was still free, so the check at card creation cannot
    // catch this; the tower's state has to be read again when the answer arrives.
    root->setTower(tower, 2);
    // Looks the record up by itemID again instead of reading tower, which was fetched before the
    // placement.
    ASSERT_TRUE(InventoryController::instance().getTowerItem(tower->itemID)->isBusy());
    click(*dialog().confirmButton(), "");
    EXPECT_TRUE(InventoryController::instance().getTowerItem(tower->itemID));
    EXPECT_EQ(money(CurrencyType::Hard), 0);
    EXPECT_TRUE(log.contains("A tower on a floor or in a region is not sold"));
}

TEST_F(TowerCardSaleTest, AQuestionClosedWithoutAnAnswerSellsNothingAndIsNoFault) {
    const auto tower = giveTower("tw05");
    click(*TowerItemUI::create(tower), "sellButton");
    ASSERT_TRUE(dialog().pending());
    // Closes the dialog without pressing either button. The question then ends with no answer,
    // which must neither sell the tower nor be logged as an unhandled failure.
    dialog().cleanUpAndHide();
    EXPECT_TRUE(InventoryController::instance().getTowerItem(tower->itemID));
    EXPECT_EQ(money(CurrencyType::Hard), 0);
    EXPECT_FALSE(lumLog.contains("Unhandled Promise Failure"));
}

TEST_F(TowerCardSaleTest, DuringTheTutorialTheCardCannotBeSold) {
    // Replaced before the card is created, so the test holds whether the card reads the hook at
    // creation or later.
    shellGame().tutorialActive = [] { return true; };
    EXPECT_FALSE(TowerItemUI::create(giveTower("tw05"))->get("sellButton.interactable").as<bool>());
}

TEST_F(TowerCardSaleTest, ThePortraitStepOfTheTutorialKeepsTheCardFromEquipping) {
    const auto events = listenTo({QelTutorialEventID::onPortraitSelected, QelTutorialEventID::onTowerSelectedToEquip});
    const auto tower = giveTower("tw05");
    // Opened for floor 2, the floor that must hold the tower once the equip click goes through.
    openTowerTab(2);
    ASSERT_EQ(current(), TzState::Quarvel_TowerInventory);
    shellGame().tutorialStepId = [] { return static_cast<std::int32_t>(TutorialID::Tutorial5A_ClickPortrait); };
    const auto card = TowerItemUI::create(tower);
    // A click on the card itself, which would normally equip the tower and leave for the mine; in
    // this step the state has to stay where it is.
    click(*card, "");
    EXPECT_EQ(current(), TzState::Quarvel_TowerInventory);
    click(*card, "profile_pic");
    EXPECT_TRUE(PortraitPopupUIPanel::instance()->enabled());
    ASSERT_TRUE(PortraitPopupUIPanel::instance()->info());
    EXPECT_EQ(PortraitPopupUIPanel::instance()->info()->towerId, "tw05");
    // Comparing the whole list also proves that the blocked click before it fired no equip event.
    EXPECT_EQ(events->seen, std::vector<std::string>{QelTutorialEventID::onPortraitSelected});

    PortraitPopupUIPanel::instance()->hidePanel();
    // The card made during the portrait step is used again, so the step id has to be read at each
    // click and not kept from creation.
    shellGame().tutorialStepId = [] { return -1; };
    click(*card, "");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_EQ(root->getFloorController(2)->towerCtrl()->tower()->itemID, tower->itemID);
    EXPECT_EQ(events->seen.back(), QelTutorialEventID::onTowerSelectedToEquip);
}

}  // namespace
}  // namespace ScreenTest
