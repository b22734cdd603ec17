/*
 * Plays the expedition screen by clicking the panel's buttons and moving the clock, then compares
 * the view state, the texts and the profile. The main path goes from choosing an expedition to the
 * running one, the ended one and a fresh list after collecting. Further tests cover duration
 * texts, the ad that shortens the wait, the free redraw, the notifier dot and the way back to the
 * map. Chance comes from the fixture's script, so the expected rewards are exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/game/screens/expedition/ExpeditionFixture.h"
#include "tests/support/PanelKeys.h"

namespace ExpeditionTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;
using ::testing::ElementsAre;

class ExpeditionScreenTest : public ExpeditionFixture {
protected:
    ExpeditionScreenTest() {
        // The script is still empty, so every draw here gives 0 and the list is the same in each
        // test. Spawning comes before the screen is entered, which then opens on a filled list.
        controller().spawnExpedition();
        goTo(TzState::Quarvel_Expedition);
    }

    static ExpeditionUIState view() { return panel().controller()->currentState(); }
    static ExpeditionItemUI& item(std::int32_t index) { return *panel().expeditionList()->sequence()->get(index); }
    static std::vector<IAPRewardType> endedKinds() {
        std::vector<IAPRewardType> kinds;
        panel().endedRewards()->forEach([&kinds](const auto& line) { kinds.push_back(line->sc()->currentState()); });
        return kinds;
    }
};

TEST_F(ExpeditionScreenTest, AnExpeditionIsStartedRunsOutAndIsCollectedIntoAFreshList) {
    EXPECT_EQ(view(), ExpeditionUIState::selectExpedition);
    ASSERT_EQ(panel().expeditionList()->sequence()->count(), 3);
    // The scripted draws make three debug-free commons of 45 minutes.
    EXPECT_EQ(text(item(0), "timeNeeded"), "45M0S");
    EXPECT_EQ(item(0).get("titleController.state").as<std::string>(), "common");
    EXPECT_EQ(item(0).get("expeditionRewardUIList.list").isNull(), false);

    click(item(0), "start_btn");
    EXPECT_EQ(view(), ExpeditionUIState::ongoingExpedition);
    // 45 minutes are 45 x 60 = 2700 seconds; the tolerance allows for floating-point rounding.
    EXPECT_NEAR(countdownOf(panel(), "expeditionController.ongoingExpedition.expeditionTimer"), 2700.0, 0.001);
    EXPECT_EQ(text(*panel().ongoing(), "expeditionDescription"),
              LumEngine::datastructure::LocalizationKey("ExpeditionsUI_Common_Description").localized());
    EXPECT_EQ(panel().ongoing()->get("rarityController.state").as<std::string>(), "common");
    EXPECT_EQ(panel().ongoingRewards()->sequence()->count(), 2);
    EXPECT_EQ(panel().spaceship()->get("timeScale").as<float>(), 1.0F);

    // The clock moves the full duration first, so the expedition is really over when timeUp
    // reports the end of the countdown to the panel.
    advanceClock(2700);
    // The script has to be filled before timeUp, because the rewards are drawn while the panel
    // handles it.
    script = {0, 0, 3};  // hard currency 15, then the boost
    timeUp(panel(), "expeditionController.ongoingExpedition.expeditionTimer");
    EXPECT_EQ(view(), ExpeditionUIState::endedExpedition);
    EXPECT_THAT(endedKinds(), ElementsAre(IAPRewardType::hardcurrency, IAPRewardType::boost));
    EXPECT_EQ(panel().spaceship()->get("timeScale").as<float>(), 0.0F);
    // Shown again, the ended expedition keeps the rewards drawn the first time.
    asked.clear();
    panel().showPanel();
    // Every draw adds an entry to asked, so an empty list proves that showing the panel again drew
    // nothing.
    EXPECT_TRUE(asked.empty());

    // Taken just before the click, so the check measures the 15 gained and does not depend on the
    // starting balance.
    const mpz_class before = hard();
    click(panel(), "expeditionController.endedExpedition.collectBtn");
    EXPECT_EQ(hard(), before + 15);
    EXPECT_EQ(view(), ExpeditionUIState::selectExpedition);
    EXPECT_EQ(panel().expeditionList()->sequence()->count(), 3);
}

TEST_F(ExpeditionScreenTest, DurationsCountWholeHoursAndTheTimerShowsDays) {
    struct Case {
        std::int32_t seconds;
        std::string text;
    };
    // Hours do not roll over into days: 25 x 3600 stays 25H. Leading units that are zero are
    // dropped, while zeros below the first shown unit stay, so 245 = 4 x 60 + 5 gives 4M5S and
    // 3600 gives 1H0M0S. Zero itself still shows 0S.
    for (const auto& c : std::vector<Case>{{25 * 3600, "25H0M0S"}, {3600, "1H0M0S"}, {245, "4M5S"}, {30, "30S"}, {0, "0S"}})
        EXPECT_EQ(ExpeditionItemUI::durationText(c.seconds), c.text) << c.seconds;

    // Unlike the duration text, the timer gains a day field, here at 25 hours but not at 2.
    EXPECT_EQ(ExpeditionUIPanel::timerFormat(Platform::TimeSpan::fromHours(25)), "DdHhMmSs");
    EXPECT_EQ(ExpeditionUIPanel::timerFormat(Platform::TimeSpan::fromHours(2)), "HhMmSs");
}

TEST_F(ExpeditionScreenTest, TheAdSpeedUpEndsAShortExpeditionAtOnceAndAFailedAdChangesNothing) {
    click(item(0), "start_btn");
    const RecordPtr running = profile().GetActiveExpedition();
    ads().script({AdAnswer::Failure});
    click(panel(), "expeditionController.ongoingExpedition.btn_speed_up");
    // Compares against the record taken before the ad, so a replaced record would fail here.
    EXPECT_EQ(profile().GetActiveExpedition(), running);
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance()->enabled());
    EXPECT_EQ(view(), ExpeditionUIState::ongoingExpedition);
    // The failed ad left its dialog open; the popup stack is emptied before the second try.
    LumHost::UI::PopupUIStack::resetForTests();

    ads().script({AdAnswer::Watched});
    click(panel(), "expeditionController.ongoingExpedition.btn_speed_up");
    EXPECT_THAT(ads().placements().back(), "Expedition SpeedUp");
    // The 7200 seconds gained exceed the 2700 the expedition lasts, so it ends without the clock
    // moving.
    EXPECT_EQ(profile().GetActiveExpedition()->speedupInSeconds, 7200);
    EXPECT_EQ(view(), ExpeditionUIState::endedExpedition);
}

TEST_F(ExpeditionScreenTest, TheScreenLowersItsDotCountsFreeRedrawsAndGoesBackToTheMap) {
    EXPECT_EQ(panel().refreshButton()->get("refreshCount").as<std::int32_t>(), 1);
    click(panel(), "re");
    EXPECT_EQ(panel().refreshButton()->get("refreshCount").as<std::int32_t>(), 0);

    // The dot is raised by hand while the screen is already current; going to the same state again
    // enters it anew and lowers the dot.
    NotifyController::instance().ActivateNotifier(NotifyController::EXPEDITION);
    goTo(TzState::Quarvel_Expedition);
    EXPECT_FALSE(NotifyController::instance().notifierMap().get(NotifyController::EXPEDITION));
    click(panel(), "backButton");
    EXPECT_EQ(DevStateMachine::instance().currentState(), TzState::Quarvel_WorldMap);
    EXPECT_FALSE(panel().enabled());
}

}  // namespace
}  // namespace ExpeditionTest
