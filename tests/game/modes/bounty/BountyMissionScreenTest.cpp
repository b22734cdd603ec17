/*
 * Works the bounty screen the way a player does: it clicks the panel, its cards and the tower
 * picker, then reads the shown properties, the current game state and the daily limits. The
 * mission list is rolled before the panel is first asked for, so the cards have records to show.
 * Opening the screen goes through the state machine and also brings tickets and countdown up to
 * date. Starting a mission runs from a card to the picker, and the ticket is spent when the picker
 * answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/panel/UIController.h"
#include "game/modes/bounty/BountyMissionItemUI.h"
#include "tests/game/modes/bounty/BountyFixture.h"

namespace BountyTest {
namespace {

using namespace Brask::Quarvel;
using Platform::TimeSpan;

class BountyMissionScreenTest : public BountyFixture {
protected:
    BountyMissionScreenTest() {
        // Hard is rolled to index 2, a boss mission, which the card test relies on for its "boss"
        // title state.
        script = {0, 0, 2};
        controller().initBountyMissionList();
        (void)panel();
    }
    static BountyMissionItemUI& card(std::int32_t at) { return *panel().bountyMissionList()->sequence()->get(at); }
    static std::string text(const LumEngine::observable::PropertyMap& model, const std::string& key) {
        return PanelTest::text(model, key);
    }
    static std::int32_t number(const std::string& key) { return panel().get(key).as<std::int32_t>(); }
    // Opening credits the hours due, so tickets and stamp that should count for the opening must
    // be set before this call.
    static void enter() { goTo(TzState::Quarvel_BountyMission); }
    // The picker's answer: the first count cards chosen, then "battleBtn".
    static void pick(std::int32_t count) {
        // The picker must be open and hold at least count cards. A count of 0 goes straight to the
        // battle button with nothing chosen.
        const auto& cards = *picker().towerList()->sequence();
        for (std::int32_t i = 0; i < count; ++i) PanelTest::click(*cards.get(i), "");
        PanelTest::click(picker(), "battleBtn");
    }
};

TEST_F(BountyMissionScreenTest, TheScreenShowsTicketsRefreshesAndLowersItsDot) {
    // Raised first, as otherwise the lowered dot checked below would prove nothing.
    NotifyController::instance().ActivateNotifier(NotifyController::BOUNTY_MISSION);
    enter();
    EXPECT_EQ(current(), TzState::Quarvel_BountyMission);
    EXPECT_TRUE(panel().enabled());
    EXPECT_EQ(number("remaining"), 5);
    EXPECT_EQ(number("max"), 5);
    EXPECT_EQ(number("refreshBtn.refreshCount"), 1);
    // A full count has no countdown.
    EXPECT_FALSE(panel().bountyTicketTimer()->enabled());
    EXPECT_FALSE(NotifyController::instance().notifierMap().get(NotifyController::BOUNTY_MISSION));

    script = {1, 1, 1};
    PanelTest::click(panel(), "refreshBtn");
    EXPECT_EQ(number("refreshBtn.refreshCount"), 0);
    // The refresh has to reach the card itself, not just the controller's list.
    EXPECT_EQ(card(0).record(), (Record{Difficulty::easy, 1}));

    PanelTest::click(panel(), "backButton");
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    EXPECT_FALSE(panel().enabled());
}

TEST_F(BountyMissionScreenTest, TheCountdownRunsToTheNextTicketAndItsEndAddsOne) {
    setLeft(Limit::BountyMission_tickets, 2);
    stamp() = now() - TimeSpan::fromSeconds(3.5 * 3600);
    enter();
    // Three hours earned, one dropped at the maximum; the half hour carries over.
    EXPECT_EQ(number("remaining"), 5);
    EXPECT_FALSE(panel().bountyTicketTimer()->enabled());

    setLeft(Limit::BountyMission_tickets, 3);
    stamp() = now() - TimeSpan::fromMinutes(15);
    // The screen is already open, so the timer is started again by hand to take up the new count
    // and stamp.
    panel().BountyTicketTimerStartTimer();
    EXPECT_TRUE(panel().bountyTicketTimer()->enabled());
    // 15 of the 60 minutes have passed, which leaves 45.
    EXPECT_DOUBLE_EQ(PanelTest::countdownOf(panel(), "bountyTicketTimer"), 45 * 60.0);
    PanelTest::timeUp(panel(), "bountyTicketTimer");
    EXPECT_EQ(number("remaining"), 4);
    EXPECT_EQ(stamp(), now());
    // With 4 of 5 tickets the refill goes on, and from the fresh stamp a whole hour is left.
    EXPECT_DOUBLE_EQ(PanelTest::countdownOf(panel(), "bountyTicketTimer"), 3600.0);
}

TEST_F(BountyMissionScreenTest, ACardShowsItsMissionAndTheStrengthOfItsDifficulty) {
    const BountyMissionItemUI& easy = card(0);
    EXPECT_EQ(text(*easy.titleImage(), "title"), "Bounty 1");
    EXPECT_EQ(easy.titleImage()->get("state").as<std::string>(), "monster");
    EXPECT_EQ(text(easy, "actualDifficulty"), "Easy");
    EXPECT_EQ(easy.monsterSprite()->get("spriteName").as<std::string>(), "bounty_card_1");
    // An assertion, because the lines after it read both entries and must not run on a shorter
    // list.
    ASSERT_EQ(easy.rewardList()->sequence()->count(), 2);
    EXPECT_EQ(easy.rewardList()->sequence()->get(0)->sc()->get("state").as<std::string>(), "hardcurrency");
    EXPECT_EQ(easy.rewardList()->sequence()->get(1)->sc()->get("state").as<std::string>(), "chest");
    EXPECT_EQ(card(2).titleImage()->get("state").as<std::string>(), "boss");
    // No tower: strength 1, 0.699999 of it shows as 0.
    EXPECT_EQ(text(easy, "difficultyValue"), "0");
    EXPECT_EQ(text(card(1), "difficultyValue"), "1");
    // 1.299999 is cut to 1, so at strength 1 hard shows the same value as normal.
    EXPECT_EQ(text(card(2), "difficultyValue"), "1");

    // The factors act as 1.299999 and 0.699999.
    struct Case {
        Difficulty difficulty;
        std::int32_t shown;
    };
    for (const Case c : {Case{Difficulty::hard, 129}, Case{Difficulty::normal, 100}, Case{Difficulty::easy, 69}}) {
        // The product is cut, not rounded: 100 times 1.299999 is 129.9999 and shows as 129, and
        // 69.9999 shows as 69.
        EXPECT_EQ(static_cast<mpz_class>(BountyMissionItemUI::displayedStrength(BigIntFloat(100), c.difficulty)),
                  c.shown);
    }
}

TEST_F(BountyMissionScreenTest, StartingPicksTowersSpendsATicketAndOpensTheCombat) {
    (void)giveTower("tw01");
    (void)giveTower("tw02");
    enter();
    PanelTest::click(card(0), "start_btn");
    ASSERT_TRUE(picker().enabled());
    EXPECT_EQ(picker().get("max").as<std::int32_t>(), 3);

    // Nothing chosen spends nothing.
    pick(0);
    // Pressing start has not taken a ticket, and an empty choice leaves the player on the mission
    // screen.
    EXPECT_EQ(left(Limit::BountyMission_tickets), 5);
    EXPECT_EQ(current(), TzState::Quarvel_BountyMission);

    const Platform::DateTime old = now() - TimeSpan::fromHours(2);
    // Two hours old, so that a stamp moved to now can be told from one left alone.
    stamp() = old;
    // Start is pressed again because the empty answer ended the first attempt.
    PanelTest::click(card(0), "start_btn");
    pick(2);
    EXPECT_EQ(left(Limit::BountyMission_tickets), 4);
    // From the full count the refill hour starts now.
    EXPECT_EQ(stamp(), now());
    EXPECT_EQ(current(), TzState::Quarvel_BountyCombatInitialization);
}

TEST_F(BountyMissionScreenTest, AnAnswerThatFindsNoTicketLeftSpendsNothing) {
    (void)giveTower("tw01");
    enter();
    setLeft(Limit::BountyMission_tickets, 1);
    PanelTest::click(card(1), "start_btn");
    // The ticket went while the picker was open.
    setLeft(Limit::BountyMission_tickets, 0);
    pick(1);
    // The ticket present at the start press does not count: the answer looks again, finds none,
    // and neither takes the count below 0 nor enters the combat.
    EXPECT_EQ(left(Limit::BountyMission_tickets), 0);
    EXPECT_EQ(current(), TzState::Quarvel_BountyMission);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"No bounty ticket to spend"});
}

TEST_F(BountyMissionScreenTest, WithoutATicketStartOffersAnAdForOne) {
    (void)giveTower("tw01");
    enter();
    // Taken away after entering, since opening the screen could refill the count.
    setLeft(Limit::BountyMission_tickets, 0);
    PanelTest::click(card(0), "start_btn");
    // With no ticket the start press leads to the ad offer instead of the picker.
    EXPECT_EQ(adOffers, std::vector<Limit>{Limit::BountyMission_ticketsAds});
    EXPECT_FALSE(picker().enabled());
    adAnswer->resolve(false);
    EXPECT_EQ(number("remaining"), 0);

    PanelTest::click(card(0), "start_btn");
    adAnswer->resolve(true);
    // The watched ad turns 0 into 1 and the panel shows it at once, but the mission is not started
    // by it.
    EXPECT_EQ(number("remaining"), 1);
    EXPECT_EQ(left(Limit::BountyMission_ticketsAds), 2);
    // The player presses start again.
    EXPECT_FALSE(picker().enabled());
}

}  // namespace
}  // namespace BountyTest
