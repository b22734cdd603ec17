/*
 * Plays gacha, world map and prestige scenarios on the sample save by sending text commands and
 * searching the screen text that comes back. Where the screen is not enough, the tests read the
 * inventory, profile and voice singletons directly. Each command acts on the screen the one before
 * it left, so the commands cannot be reordered freely. The text gathered in all is searched at the
 * end of each test for logged problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/audio/VOController.h"
#include "platform/audio/EventInstance.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine" (Soft 20M, Hard
// 1,000, 3 gacha tickets, towers at level 1), started up to the mine.
class WorldMapPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    WorldMapPlayTest() : SampleMinePlay("world-map-play", "wait 5") {}

    // Every output so far, to check for logged problems at the end.
};

TEST_F(WorldMapPlayTest, TheFreeTicketDrawsATowerThatGreetsAfterSixSeconds) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    // Taken before the draw, so that the count afterwards can be checked as exactly one more.
    const auto towersBefore = InventoryController::instance().towerSeq->count();
    const std::string gacha = played("tap gachaBtn");
    EXPECT_THAT(gacha, HasSubstr("state: Quarvel_Gacha\n"));
    EXPECT_THAT(gacha, HasSubstr("  text: currency_0: \"3 tickets\"\n"));
    EXPECT_THAT(gacha, Not(HasSubstr("left_bar_ui_panel")));
    // No result before a draw.
    EXPECT_THAT(gacha, Not(HasSubstr("text: displayName: ")));
    EXPECT_THAT(gacha, Not(HasSubstr("button: result_bg")));

    const std::string drawn = played("tap gachaButton_0");
    EXPECT_THAT(drawn, HasSubstr("  text: currency_0: \"2 tickets\"\n"));
    EXPECT_THAT(drawn, HasSubstr("text: displayName: "));
    EXPECT_THAT(drawn, HasSubstr("  button: result_bg\n"));
    EXPECT_THAT(drawn, HasSubstr("  button: cancel (not interactable)\n"));
    EXPECT_EQ(InventoryController::instance().towerSeq->count(), towersBefore + 1);
    // Looks the event up anew on each call and gives its path only while it is playing; a null or
    // silent event gives "none".
    const auto greeting = [] {
        const auto& event = VOController::instance().greetingEvent();
        return event && event->playbackState() == Platform::Audio::PlaybackState::Playing ? event->path()
                                                                                           : std::string("none");
    };
    (void)played("wait 5");
    // Five seconds after the draw it must still be silent; the next wait brings the total to 6.5,
    // past the six seconds, while the greeting is still playing.
    EXPECT_EQ(greeting(), "none");
    (void)played("wait 1.5");
    EXPECT_THAT(greeting(), ::testing::StartsWith("event:/GreetingVO/Greeting_tw"));

    const std::string dismissed = played("tap result_bg");
    // The line break right after the name matters: "button: cancel (not interactable)" would not
    // match, so this proves the button is live again.
    EXPECT_THAT(dismissed, HasSubstr("  button: cancel\n"));
    EXPECT_THAT(dismissed, Not(HasSubstr("text: displayName: ")));
    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_Battle\n"));
    // The next visit opens on the draw buttons, not on the last result.
    const std::string again = played("tap gachaBtn");
    EXPECT_THAT(again, HasSubstr("state: Quarvel_Gacha\n"));
    EXPECT_THAT(again, Not(HasSubstr("text: displayName: ")));
    EXPECT_THAT(again, Not(HasSubstr("button: result_bg")));
    // Left on its result, likewise.
    EXPECT_THAT(played("tap gachaButton_0"), HasSubstr("text: displayName: "));
    // Back is played here with the result still showing, without tapping result_bg first, and must
    // lead to the mine all the same.
    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(played("tap gachaBtn"), Not(HasSubstr("text: displayName: ")));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

// World 1 has to be left before it can gather income to collect, so the purchase and the trip to
// world 2 come first.
TEST_F(WorldMapPlayTest, WorldTwoIsBoughtVisitedAndPaysWorldOnesIncomeTwiceForAnAd) {
    const std::string map = played("tap map");
    EXPECT_THAT(map, HasSubstr("state: Quarvel_WorldMap\n"));
    EXPECT_THAT(map, HasSubstr("  button: lock (red dot)\n"));  // world 2 is affordable
    const std::string bought = played("tap map_2/lock");
    // The sample's 20M less about 1M for world 2.
    EXPECT_THAT(bought, HasSubstr("  text: soft_currency: \"19.0m cash\"\n"));
    EXPECT_THAT(bought, HasSubstr("  button: map_2/planet\n"));
    // The pattern spans two lines, so it rejects a red dot only on the line directly above an
    // unlock button; red dots elsewhere are allowed.
    EXPECT_THAT(bought, Not(HasSubstr("(red dot)\n  button: unlock")));

    (void)played("tap map_2/planet");
    const std::string second = played("wait 5");
    EXPECT_THAT(second, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(second, HasSubstr("mine: world 2\n"));

    // World 1 earns while the player is in world 2; the ad pays it twice.
    (void)played("wait 60");
    const std::string away = played("tap map");
    EXPECT_THAT(away, HasSubstr("  text: idleCash: \"Current world\"\n"));
    const auto soft = [] { return UserProfileController::instance().getCurrencyMoney(CurrencyType::Soft); };
    // A copy of the value, so the payment that follows does not change it.
    const mpz_class before = soft();
    // Several buttons share this name, and #1 picks the first. The tap opens a panel whose own
    // button, right_side/collectBtn, is the one tapped before the ad is watched.
    EXPECT_THAT(played("tap collectBtn#1"), HasSubstr("  button: right_side/collectBtn\n"));
    (void)played("tap right_side/collectBtn");
    (void)played("ad watch");
    EXPECT_GT(soft(), before);
    const std::string collected = played("back");  // closes the collect panel first
    EXPECT_THAT(collected, HasSubstr("state: Quarvel_WorldMap\n"));

    // Back in world 1, the mine's return screen pays what it earned since.
    (void)played("tap map_1/planet");
    // Unlike the first trip to world 2, this one stops at the return screen, and the mine appears
    // only after collect is tapped.
    EXPECT_THAT(played("wait 5"), HasSubstr("state: Quarvel_IdleCashGain\n"));
    const std::string first = played("tap collect");
    EXPECT_THAT(first, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(first, HasSubstr("mine: world 1\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(WorldMapPlayTest, APrestigeRaisesTheLevelAndSendsTheTowersBackToLevelOneWithTheNewMultipliers) {
    (void)played("tap floor1/btn_lv_tower");
    // The tower is raised to level 2 first, as otherwise the level 1 seen after the prestige would
    // prove nothing.
    EXPECT_THAT(played("tap upgradeBtn"), HasSubstr("  text: level: \"Level 2\"\n"));
    (void)played("back");
    (void)played("tap map");
    const std::string prestige = played("tap prestigeBtn");
    EXPECT_THAT(prestige, HasSubstr("state: Quarvel_Prestige\n"));
    EXPECT_THAT(prestige, HasSubstr("panel: world_map_panel\n"));  // the map stays up behind
    EXPECT_THAT(prestige, HasSubstr("  text: nextMultiplier: \"next 2x\"\n"));
    // Read on the prestige screen right before the tap, because the check below is exact: any
    // income paid in between would break it.
    const mpz_class soft = UserProfileController::instance().getCurrencyMoney(CurrencyType::Soft);

    const std::string congratulated = played("tap PrestigeButton");
    EXPECT_THAT(congratulated, HasSubstr("popup: prestige_congrats_popup_panel\n"));
    EXPECT_THAT(congratulated, HasSubstr("  text: multiplier: \"rewards x2\"\n"));
    EXPECT_EQ(UserProfileController::instance().GetPrestigeLevel(), 1);
    // The prestige costs 10 million Soft, so a balance of 19,900,000 would become 9,900,000.
    EXPECT_EQ(UserProfileController::instance().getCurrencyMoney(CurrencyType::Soft), soft - 10'000'000);
    // The popup's button leads to the map rather than to the prestige screen, so a single back is
    // enough to reach the mine.
    EXPECT_THAT(played("tap backButton"), HasSubstr("state: Quarvel_WorldMap\n"));

    (void)played("back");
    const std::string upgrade = played("tap floor1/btn_lv_tower");
    EXPECT_THAT(upgrade, HasSubstr("  text: level: \"Level 1\"\n"));
    // Twice the damage of a first-level tower before the prestige ("Damage 10 (+10)").
    EXPECT_THAT(upgrade, HasSubstr("  text: damage: \"Damage 20 (+20)\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
