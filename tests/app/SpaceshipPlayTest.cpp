/*
 * Plays scripted sessions on a temporary copy of a sample save and checks that a spaceship room is
 * built, sped up and kept across a restart. Text commands go to a PlaySession, which answers with
 * the screen as text; the tests compare that text with the room record and buff held by the
 * UserProfileController singleton. Since the game state sits in singletons, each new session
 * starts by destroying the old one and resetting them. Every answer is also gathered in one
 * string, so a test can end by checking that no log line appeared in the whole run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "game/profile/UserProfileController.h"
#include "tests/app/SessionSingletons.h"
#include "tests/support/FixtureDirectory.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// A minute is 60 times 10,000,000 ticks, so one tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerMinute = 600'000'000;

// Sessions on the build's assets and a copy of the sample save "mine" (Soft
// 20M, Hard 1,000) in a folder of their own: the game can be closed and
// started again later on the same data.
class SpaceshipPlayTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    // Tests within one process share the path, so the folder is emptied before use.
    SpaceshipPlayTest() : root_(std::filesystem::temp_directory_path() / fmt::format("spaceship-play-{}", ::getpid())) {
        namespace fs = std::filesystem;
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", root_ / "data" / "data");
        start(Tolvenar::kFixedStartTicks);
    }
    ~SpaceshipPlayTest() override {
        // The session must end first: it runs on the singletons and on the folder that the next
        // two lines clear.
        session_.reset();
        AppTest::resetSessionSingletons();
        std::filesystem::remove_all(root_);
    }

    // A new run on the same folders, its clock starting at startTicks.
    void start(std::int64_t startTicks) {
        // Destroys the old session while its singletons are still intact; emplace alone would do
        // so only after they had been reset. On the first call there is no session and this does
        // nothing.
        session_.reset();
        AppTest::resetSessionSingletons();
        Tolvenar::PlayOptions options{root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"};
        options.startTicks = startTicks;
        session_.emplace(options);
        all += play("wait 5");
    }
    std::string play(const std::string& command) {
        std::string shown = session_->execute(command);
        all += shown;
        return shown;
    }
    // The tower upgrade screen's damage text of floor 1's tower.
    std::string towerDamage() {
        const std::string screen = play("tap floor1/btn_lv_tower");
        // Captures the characters between "Damage " and the next space, so the number is compared
        // as printed, suffix included. Without a match the test is marked failed but goes on, and
        // the result is an empty string.
        std::smatch found;
        EXPECT_TRUE(std::regex_search(screen, found, std::regex("text: damage: \"Damage ([^ ]+) ")));
        (void)play("back");
        return found.size() > 1 ? found[1].str() : std::string();
    }
    // Looked up anew on each call, so that after a restart the record comes from the new run's
    // profile and not from the one that was reset.
    static RecordPtr<SpaceShipRoomRecord> damageRoom() {
        return UserProfileController::instance().GetSpaceshipRoomRecord("4");
    }

    std::string all;

private:
    std::filesystem::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(SpaceshipPlayTest, TheDamageRoomBuiltAndSkippedByAdAndHardIsAtLevelOneAndRaisesTowerDamage) {
    ASSERT_THAT(all, HasSubstr("state: Quarvel_Battle\n"));
    const std::string damageBefore = towerDamage();
    (void)play("tap map");
    const std::string ship = play("tap spaceshipBtn");
    EXPECT_THAT(ship, HasSubstr("state: Quarvel_SpaceShip\npanel: spaceship_panel\n"));
    EXPECT_THAT(ship, HasSubstr("  text: soft_currency: \"20.0m cash\"\n"));
    EXPECT_THAT(ship, HasSubstr("  text: currency: \"1.00k gems\"\n"));
    // Six rooms to build, their pictures art only.
    std::size_t rooms = 0;
    // Each search begins one character after the last match, which counts every room offering the
    // same text.
    for (auto at = ship.find("  text: label: \"Unlock room 5.00k\"\n"); at != std::string::npos;
         at = ship.find("  text: label: \"Unlock room 5.00k\"\n", at + 1))
        ++rooms;
    EXPECT_EQ(rooms, 6U);
    EXPECT_THAT(ship, Not(HasSubstr("room_lv0")));
    EXPECT_THAT(ship, HasSubstr("spaceship: room 1 (towerCoolDownReduction): level 0, normal\n"
                                "spaceship: room 2 (towerRewardMultiplier): level 0, normal\n"));
    EXPECT_THAT(ship, HasSubstr("spaceship: room 6 (increaseBankLoad): level 0, normal\n"));

    // The fourth room raises damage: 10 minutes, of which an ad takes all.
    const std::string building = play("tap unlock_btn#4");
    // 20,000,000 less the price of 5,000 is 19,995,000. The text cuts the digits off instead of
    // rounding, which would give 20.0m again.
    EXPECT_THAT(building, HasSubstr("  text: soft_currency: \"19.9m cash\"\n"));
    EXPECT_THAT(building, HasSubstr("  text: buildingTimer: \"9m59s\"\n"));
    EXPECT_THAT(building, HasSubstr("  button: watchButton\n"));
    EXPECT_THAT(building, HasSubstr("spaceship: room 4 (damageIncrease): level 0, building, 9m59s left\n"));
    EXPECT_TRUE(damageRoom()->isBuilding);
    (void)play("tap watchButton");
    (void)play("ad watch");
    const std::string built = play("wait 1");
    EXPECT_THAT(built, HasSubstr("  text: level: \"Level 1: +10%\"\n"));
    EXPECT_THAT(built, HasSubstr("spaceship: room 4 (damageIncrease): level 1, normal\n"));
    EXPECT_EQ(damageRoom()->level, 1);
    EXPECT_FALSE(damageRoom()->isBuilding);

    // Level 2 takes 40 minutes: the Hard skip takes them all too.
    (void)play("tap SpaceshipRoom#4");
    (void)play("tap unlock_btn#4");
    const std::string skipping = play("tap payToSkipButton");
    // The balance goes from 1,000 to 960, so this skip costs 40 gems. Below 1,000 the amount is
    // printed without the "k".
    EXPECT_THAT(skipping, HasSubstr("  text: currency: \"960 gems\"\n"));
    (void)play("wait 1");
    EXPECT_EQ(damageRoom()->level, 2);

    EXPECT_THAT(play("back"), HasSubstr("state: Quarvel_WorldMap\n"));
    (void)play("back");
    EXPECT_NE(towerDamage(), damageBefore);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(SpaceshipPlayTest, AConstructionEndingWhileTheGameIsClosedIsCompleteAfterTheRestart) {
    (void)play("tap map");
    (void)play("tap spaceshipBtn");
    (void)play("tap unlock_btn#4");
    ASSERT_TRUE(damageRoom()->isBuilding);
    EXPECT_THAT(play("quit"), HasSubstr("state: quit\n"));

    // Thirty minutes after the first start is well past the ten minutes the room needs, so the
    // construction ends while no session exists.
    start(Tolvenar::kFixedStartTicks + 30 * kTicksPerMinute);
    // Checked before the ship screen is opened: the level must come from the start itself, not
    // from a visit to the room.
    EXPECT_EQ(damageRoom()->level, 1);
    EXPECT_FALSE(damageRoom()->isBuilding);
    // Level 1 adds 10%, hence a factor of 1.1.
    EXPECT_FLOAT_EQ(UserProfileController::instance().SpaceshipRoomBuffMultiplier(4), 1.1F);
    // Half an hour away: the return's income first.
    (void)play("tap collect");
    (void)play("tap map");
    EXPECT_THAT(play("tap spaceshipBtn"), HasSubstr("  text: level: \"Level 1: +10%\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
