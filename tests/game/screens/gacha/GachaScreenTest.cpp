/*
 * Plays the gacha screen through clicks, balance changes and engine time, and checks the buttons,
 * the result view, the greeting sound and the tutorial events. A successful draw pays, grants a
 * tower and shows the result, which blocks further draws until it is dismissed; the greeting
 * follows about six seconds after the draw. Saves and tutorial events land in one list, so their
 * order can be checked as well. The panel is made before any balance changes, because it learns of
 * money and counts only through changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/records/TutorialID.h"
#include "game/screens/gacha/GachaState.h"
#include "game/screens/gacha/GachaUIPanel.h"
#include "game/shell/audio/VOController.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/notifier/NotifyController.h"
#include "platform/audio/AudioSystem.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/FixtureDirectory.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;
using Platform::Audio::PlaybackState;

// Records the game events it hears beside the other calls.
struct EventLog final : QelEventListener {
    explicit EventLog(std::vector<std::string>& seen) : seen(seen) {}
    void onEventTriggered(const std::string& id, const QelEventParamPtr&) override { seen.push_back(id); }
    // A reference, so events join the saves in one list, which must outlive this listener.
    std::vector<std::string>& seen;
};

// The sample draw table and sound banks, the gacha state in the machine and
// a fresh gacha panel made before the profile's balances arrive; saves and
// the tutorial's events are recorded in `calls`.
class GachaScreenTest : public MineTest::MineFixture {
protected:
    GachaScreenTest() {
        // Drops panels of earlier tests, so the one made below starts without their texts and
        // states.
        resetScreenSingletons();
        MineTest::loadSampleTable<GachaInfoManager>();
        TowerInfoManager::instance()->onLoadComplete();
        // The greeting checks look at real playback, which needs the events from these banks.
        Platform::Audio::AudioSystem::instance().loadBankFile(LumTest::sourceRoot() / "data" / "audio" / "banks.json");
        // As the profile's start seeds them: the panel follows changes only.
        for (const char* id : GachaUIPanel::gachaID) profile().gachaMap->add(id, 0);
        // Called only to create the panel now; the cast marks the result as unused on purpose.
        static_cast<void>(GachaUIPanel::instance());
        // Saving is replaced by a note in the list and a future that has already succeeded, so
        // nothing waits on storage.
        shellGame().save = [this] {
            calls.emplace_back("save");
            return LumEngine::concurrent::Futures::success(LumEngine::Unit{});
        };
        listener = std::make_shared<EventLog>(calls);
        for (const char* event : {QelTutorialEventID::onRollGachaTicketSelected, QelTutorialEventID::onGachaResultSelected,
                                  QelTutorialEventID::onGachaToBattleMapResumed})
            QelEventManager::instance().registerEvent(event, listener);
        installGachaState();
        initMachine();
        goTo(TzState::Quarvel_Gacha);
    }
    ~GachaScreenTest() override { resetScreenSingletons(); }

    static GachaUIPanel& panel() { return *GachaUIPanel::instance(); }
    static std::string button(int i, const std::string& key) {
        return text(panel(), "Canvas.gachaButton_" + std::to_string(i) + "." + key);
    }
    static void give(CurrencyType type, std::int64_t amount) { profile().addMoney(type, mpz_class(amount)); }
    static void draw(int i) { click(panel(), "Canvas.gachaButton_" + std::to_string(i) + ".gachaBtn"); }
    static std::int32_t towersOwned() { return InventoryController::instance().towerSeq->count(); }
    static std::string greeting() {
        const auto& event = VOController::instance().greetingEvent();
        // Only a playing event counts, so a greeting that has been loaded or is fading out also
        // reads as "none".
        return event && event->playbackState() == PlaybackState::Playing ? event->path() : "none";
    }
    void tutorialAt(TutorialID step) {
        // Both hooks are replaced and stay so for the rest of the test; a later call only moves
        // the step.
        shellGame().tutorialActive = [] { return true; };
        shellGame().tutorialStepId = [step] { return static_cast<std::int32_t>(step); };
    }

    std::shared_ptr<EventLog> listener;
};

TEST_F(GachaScreenTest, ButtonsShowZeroAndStayDisabledUntilTheBalancesArrive) {
    EXPECT_EQ(current(), TzState::Quarvel_Gacha);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(button(i, "cost"), "0") << i;
        EXPECT_EQ(button(i, "state"), "disable") << i;
    }
    EXPECT_EQ(text(panel(), "Canvas.currency_0.money"), "0");
    EXPECT_EQ(text(panel(), "Canvas.currency_1.money"), "0");
    // Currency 0 is the ticket, which has no plus button in use; currency 1 is Hard, which has.
    EXPECT_FALSE(panel().get("Canvas.currency_0.plus.enable").as<bool>());
    EXPECT_TRUE(panel().get("Canvas.currency_1.plus.enable").as<bool>());
    // The draw counts' arrival prices the buttons without judging them.
    profile().gachaMap->update("tower3", 0);
    EXPECT_EQ(button(2, "cost"), "300");
    EXPECT_EQ(button(2, "state"), "disable");
}

TEST_F(GachaScreenTest, EachButtonIsJudgedWhenItsCurrencyChanges) {
    struct Case {
        CurrencyType type;
        std::int64_t balance;
        std::vector<std::string> states;
    };
    // Button 0 needs one ticket whatever its price; 1 and 2 cost 100 and 300 Hard.
    for (const Case& c : {Case{CurrencyType::GachaTicket, 1, {"enable", "disable", "disable"}},
                          Case{CurrencyType::Hard, 100, {"enable", "enable", "disable"}},
                          Case{CurrencyType::Hard, 199, {"enable", "enable", "disable"}},
                          Case{CurrencyType::Hard, 1, {"enable", "enable", "enable"}},
                          Case{CurrencyType::Soft, 5000, {"enable", "enable", "enable"}},
                          Case{CurrencyType::GachaTicket, -1, {"disable", "enable", "enable"}}}) {
        give(c.type, c.balance);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(button(i, "state"), c.states[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(text(panel(), "Canvas.currency_1.money"), "300");
    EXPECT_EQ(text(panel(), "Canvas.currency_0.money"), "0");
}

TEST_F(GachaScreenTest, AFreeTicketDrawGrantsShowsGreetsAndIsDismissedOnce) {
    give(CurrencyType::GachaTicket, 1);
    draw(0);
    ASSERT_EQ(towersOwned(), 1);
    // The panel does not hand out what was drawn, so the tower is found through the only item in
    // the inventory.
    const auto tower = TowerInfoManager::instance()->get(InventoryController::instance().towerSeq->get(0)->id);
    EXPECT_EQ(text(panel(), "Canvas.currency_0.money"), "0");
    // The single ticket is spent, and that payment is a ticket change, so the button is judged
    // again at 0.
    EXPECT_EQ(button(0, "state"), "disable");
    EXPECT_TRUE(panel().buyingAnimation());
    EXPECT_EQ(text(panel(), "Canvas.animatorTrigger"), "Gacha");
    EXPECT_EQ(text(panel(), "Canvas.gacha.title.displayName"), tower->displayName.localized());
    EXPECT_EQ(text(panel(), "Canvas.tower.rarity.state"), "rarity" + std::to_string(tower->rarity));
    // While the result shows, the gallery and cancel buttons are switched off; dismissing it
    // brings both back.
    EXPECT_FALSE(panel().galleryButton()->enabled());
    EXPECT_FALSE(panel().cancelBtn()->interactable());
    // Outside the tutorial the save comes first and the event second.
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "Tutorial_onRollGachaTicketSelected"}));

    // A second draw while the result shows is ignored, its event still fires.
    give(CurrencyType::GachaTicket, 1);
    draw(0);
    EXPECT_EQ(towersOwned(), 1);
    EXPECT_EQ(calls.back(), "Tutorial_onRollGachaTicketSelected");

    // An empty sound name would make the path compared below meaningless.
    ASSERT_FALSE(tower->greetingSound.empty());
    // 5.9 seconds, then 0.2 more, reach 6.1, so the greeting must start between the two checks,
    // around the six-second mark.
    engine.runFor(5.9f);
    EXPECT_EQ(greeting(), "none");
    engine.runFor(0.2f);
    EXPECT_EQ(greeting(), "event:/GreetingVO/" + tower->greetingSound);
    // The text after << is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    calls.clear();
    click(panel(), "Canvas.result_bg");
    // The second click finds no result to dismiss, so the event is heard once.
    click(panel(), "Canvas.result_bg");
    EXPECT_EQ(calls, (std::vector<std::string>{"Tutorial_onGachaResultSelected"}));
    EXPECT_FALSE(panel().buyingAnimation());
    EXPECT_EQ(text(panel(), "Canvas.animatorTrigger"), "Result_to_idle");
    EXPECT_TRUE(panel().galleryButton()->enabled());
    EXPECT_TRUE(panel().cancelBtn()->interactable());
    EXPECT_EQ(VOController::instance().greetingEvent()->playbackState(), PlaybackState::Stopping);
}

TEST_F(GachaScreenTest, APriceRisesAfterADrawWhileTheButtonKeepsItsJudgement) {
    // The rows are taken out before the table is initialised anew and then put back one by one,
    // with a changed copy for tower2.
    const auto rows = GachaInfoManager::instance()->allValues();
    GachaInfoManager::instance()->initialize();
    for (const auto& row : rows) {
        GachaInfo copy = *row;
        // Each draw of tower2 now doubles its price.
        if (copy.gachaID == "tower2") copy.increasePerGacha = 2;
        GachaInfoManager::instance()->add(std::make_shared<const GachaInfo>(copy));
    }
    // A new panel is made so that it starts from the changed table.
    GachaUIPanel::resetForTests();
    static_cast<void>(GachaUIPanel::instance());
    give(CurrencyType::Hard, 150);
    // Writes the same count again, because the new panel shows a price only after a change.
    profile().gachaMap->update("tower2", 0);
    EXPECT_EQ(button(1, "cost"), "100");
    EXPECT_EQ(button(1, "state"), "enable");
    draw(1);
    EXPECT_EQ(towersOwned(), 1);
    // Base 100 with one draw counted gives 100 x 2^1 = 200.
    EXPECT_EQ(button(1, "cost"), "200");
    // Judged at the last Hard change, the draw's payment: 50 is short.
    EXPECT_EQ(button(1, "state"), "disable");
    // Inside the tutorial a draw saves nothing.
    tutorialAt(TutorialID::Tutorial3_RollFreeGacha);
    // The first result has to go, otherwise the second draw would be ignored.
    click(panel(), "Canvas.result_bg");
    calls.clear();
    // The 50 left plus 150 is exactly the new price of 200, so the button turns on.
    give(CurrencyType::Hard, 150);
    EXPECT_EQ(button(1, "state"), "enable");
    draw(1);
    EXPECT_EQ(towersOwned(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Tutorial_onRollGachaTicketSelected"}));
}

TEST_F(GachaScreenTest, ARefusedDrawChangesNothingButTellsTheTutorial) {
    // One short of the 300 that button 2 asks.
    give(CurrencyType::Hard, 299);
    // The click reaches the panel although the button reads "disable", so the refusal comes from
    // the draw itself and the tutorial event still fires.
    draw(2);
    EXPECT_EQ(towersOwned(), 0);
    EXPECT_FALSE(panel().buyingAnimation());
    EXPECT_TRUE(panel().galleryButton()->enabled());
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard), 299);
    EXPECT_EQ(calls, (std::vector<std::string>{"Tutorial_onRollGachaTicketSelected"}));
}

TEST_F(GachaScreenTest, DismissingSilencesThePendingGreetingForGood) {
    give(CurrencyType::GachaTicket, 2);
    draw(0);
    // Stops halfway to the six seconds, so the first greeting is still waiting when the result is
    // dismissed.
    engine.runFor(3.0f);
    click(panel(), "Canvas.result_bg");
    // A quick second draw must not bring the first greeting back at 6 s.
    draw(0);
    // 6.5 seconds after the first draw but only 3.5 after the second, so a greeting heard now
    // could only be the first one's.
    engine.runFor(3.5f);
    EXPECT_EQ(greeting(), "none");
    EXPECT_TRUE(panel().playGreetingSound());
    // Now 6.5 seconds after the second draw, so its own greeting must be playing.
    engine.runFor(3.0f);
    const auto second = TowerInfoManager::instance()->get(InventoryController::instance().towerSeq->get(1)->id);
    EXPECT_EQ(greeting(), "event:/GreetingVO/" + second->greetingSound);
}

TEST_F(GachaScreenTest, LeavingDismissesTheResultAndBackLeadsToTheMineOutsideTheFreeDraw) {
    NotifyController::instance().ActivateNotifier(NotifyController::GACHA);
    // The dot was raised while the screen was open, so it has to be left and entered again for the
    // entry to lower it.
    goTo(TzState::Quarvel_Battle);
    goTo(TzState::Quarvel_Gacha);
    EXPECT_FALSE(NotifyController::instance().notifierMap().get(NotifyController::GACHA).value);

    give(CurrencyType::GachaTicket, 1);
    // In both steps neither the cancel button nor the back button may leave the screen, so the
    // player cannot walk away from the free draw.
    for (const TutorialID step : {TutorialID::Tutorial3_RollFreeGacha, TutorialID::Tutorial3b_PostRollGachaState}) {
        tutorialAt(step);
        click(panel(), "Canvas.cancel");
        DevStateMachine::instance().backButton();
        EXPECT_EQ(current(), TzState::Quarvel_Gacha) << LumEngine::enumName(step);
    }
    draw(0);
    calls.clear();
    tutorialAt(TutorialID::Tutorial4_GoBackToMainScreen);
    // The result is still showing here. Leaving dismisses it first, which is why the result event
    // comes before the one for returning to the mine.
    click(panel(), "Canvas.cancel");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_EQ(calls, (std::vector<std::string>{"Tutorial_onGachaResultSelected", "Tutorial_onGachaToBattleMapResumed"}));
    EXPECT_FALSE(panel().buyingAnimation());
    EXPECT_FALSE(panel().enabled());
    // Seven seconds pass the point where the greeting would have started, so leaving must have
    // cancelled it.
    engine.runFor(7.0f);
    EXPECT_EQ(greeting(), "none");
}

}  // namespace
}  // namespace ScreenTest
