/*
 * Plays the achievement popup through scripted taps and checks both the text each tap returns and
 * the live controller behind it. One test claims a tier, restarts the session and expects the
 * claim to be there again; the other opens the popup from a different button and watches the
 * camera. Both end by expecting no "log: " text in the collected output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/mine/camera/CameraController.h"
#include "game/services/achievement/AchievementController.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using Brask::Quarvel::AchievementController;
using Brask::Quarvel::AchievementType;
using ::testing::HasSubstr;
using ::testing::Not;

// A session on the sample save "mine" (four weapons unlocked, no
// achievement claimed yet), started up to the mine.
class AchievementPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    AchievementPlayTest() : SampleMinePlay("achievement-play", "wait 5") {}

    // Counts matches that do not overlap; what must not be empty, since the search moves on by its
    // length.
    static std::size_t count(const std::string& shown, const std::string& what) {
        std::size_t found = 0;
        for (std::size_t at = shown.find(what); at != std::string::npos; at = shown.find(what, at + what.size())) ++found;
        return found;
    }
    // The index of the last claimed tier, counted from 0; a negative value means none.
    static std::int32_t claimed(AchievementType type) {
        return AchievementController::instance().record(type)->lastClaimedIndex;
    }
};

TEST_F(AchievementPlayTest, TheOptionsOpenThirteenRowsAndAClaimSurvivesARestart) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    (void)played("tap optionsBtn");
    const std::string open = played("tap achievementButton");
    EXPECT_THAT(open, HasSubstr("panel: achievement_popup_panel\n"));
    EXPECT_EQ(count(open, "  text: achievement_title: "), 13U) << open;
    EXPECT_THAT(open, HasSubstr("  text: progress: \"Completed!\"\n"));
    EXPECT_THAT(open, HasSubstr("  button: claimAllButton\n"));

    // Claimable rows first: the first row's first tier is claimed.
    const auto claimedTypes = [] {
        // Reads the controller afresh on each call, so the same lambda serves before and after the
        // restart.
        std::vector<AchievementType> types;
        for (const AchievementType type : LumEngine::enumValues<AchievementType>())
            if (claimed(type) >= 0) types.push_back(type);
        return types;
    };
    const std::string claimedOne = played("tap claimButton#1");
    EXPECT_THAT(claimedOne, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    const std::vector<AchievementType> once = claimedTypes();
    // Ends the test on a mismatch, because once.front() needs an element.
    ASSERT_EQ(once.size(), 1U);
    EXPECT_EQ(claimed(once.front()), 0);
    (void)played("tap confirmButton");
    EXPECT_THAT(played("tap cancelButton"), Not(HasSubstr("achievement_popup_panel")));

    // Joins the restart's output to the rest, so the last check covers it too.
    all += restart("wait 5");
    EXPECT_EQ(claimedTypes(), once);
    EXPECT_EQ(claimed(once.front()), 0);
    // Rebuilt from the live data: the sample's four starter weapons, short of the first tier.
    EXPECT_EQ(AchievementController::instance().record(AchievementType::UniqueWeapons)->progressValue,
              Brask::Quarvel::BigIntFloat(4));
    (void)played("tap optionsBtn");
    const std::string reopened = played("tap achievementButton");
    // The four weapons counted above, against a first tier of eight.
    EXPECT_THAT(reopened, HasSubstr("  text: progress: \"4/8\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(AchievementPlayTest, TheLeftBarOpensThePopupOverAStillCamera) {
    const std::string open = played("tap achievementBtn");
    EXPECT_THAT(open, HasSubstr("panel: achievement_popup_panel\n"));
    const auto camera = Brask::Quarvel::CameraController::instance();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->enabled());
    (void)played("tap cancelButton");
    // Asks the same camera as before: closing the popup must switch it on again.
    EXPECT_TRUE(camera->enabled());
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
