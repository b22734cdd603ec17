#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "tests/app/SessionSingletons.h"
#include "tests/support/FixtureDirectory.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// The sample save "mine" played up to its mine: floors 1 to 3 with towers,
// floors 4 and 5 without.
class FloorInfoPlayTest : public ::testing::Test {
protected:
    FloorInfoPlayTest() {
        AppTest::resetSessionSingletons();
        root_ = fs::temp_directory_path() / fmt::format("floor-info-play-{}", ::getpid());
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", root_ / "data" / "data");
        session_.emplace(Tolvenar::PlayOptions{root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"});
        started = session_->execute("wait 10");
    }
    ~FloorInfoPlayTest() override {
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }

    std::string play(const std::string& command) { return session_->execute(command); }

    std::string started;

private:
    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(FloorInfoPlayTest, TheFloorsButtonShowsItsMonstersUnderTheTopBarAndBackReturnsToTheMine) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    // The bar shows the idle income the save's mine earns.
    EXPECT_THAT(started, Not(HasSubstr("idleMoney: \"0/s\"")));
    const std::string info = play("tap floor4/btn_lv_mineshaft");
    EXPECT_THAT(info, HasSubstr("state: Quarvel_FloorUpgrade\npanel: top_bar_ui_panel\n"));
    EXPECT_THAT(info, HasSubstr("panel: floor_upgrade_panel\n"));
    EXPECT_THAT(info, HasSubstr("  text: monsterCount: \"3\"\n"));
    EXPECT_THAT(info, HasSubstr("  text: rewardMultiplier: \"x0\"\n"));  // no tower there
    EXPECT_THAT(info, Not(HasSubstr("bottom_ui_panel")));
    EXPECT_THAT(info, Not(HasSubstr("log: ")));

    const std::string back = play("back");
    EXPECT_THAT(back, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(back, Not(HasSubstr("floor_upgrade_panel")));

    // The cancel button leaves as well.
    play("tap floor1/btn_lv_mineshaft");
    EXPECT_THAT(play("tap cancel"), HasSubstr("state: Quarvel_Battle\n"));
}

}  // namespace
