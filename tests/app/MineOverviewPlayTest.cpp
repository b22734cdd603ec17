/*
 * Opens the mine overview from a running session, reads the printed screen and taps its skill
 * button twice. Each command returns the screen as text, which the test searches for exact lines.
 * The owned characters' skill start times, read straight from the inventory, back up what the text
 * says. The steps build on one another: the second tap means something only while the skills from
 * the first still run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/observable/CVRange.h"
#include "game/profile/inventory/InventoryController.h"
#include "platform/DateTime.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine" (towers on
// floors 1 to 3 of 5 unlocked, managers at the bank and the warehouse),
// started up to the mine.
class MineOverviewPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    MineOverviewPlayTest() : SampleMinePlay("mine-overview-play", "wait 5") {}

    // When each owned character last started its skill.
    static std::vector<Platform::DateTime> skillStarts() {
        using LumEngine::observable::Observable::asEnumerable;
        const auto& inventory = InventoryController::instance();
        // Towers come first, then bank managers, then elevator managers, so two snapshots compare
        // entry by entry as long as the inventory keeps its order. Characters without a place are
        // included too.
        std::vector<Platform::DateTime> starts;
        for (const auto& tower : asEnumerable(*inventory.towerSeq)) starts.push_back(tower->lastSkillInvokedTime);
        for (const auto& manager : asEnumerable(*inventory.bankManagerSeq)) starts.push_back(manager->lastSkillInvokedTime);
        for (const auto& manager : asEnumerable(*inventory.elevatorManagerSeq))
            starts.push_back(manager->lastSkillInvokedTime);
        return starts;
    }

    // Counts matches that don't overlap, since the search resumes after the whole match: "aa"
    // occurs once in "aaa". An empty part would never advance, so part must hold text.
    static int count(const std::string& shown, const std::string& part) {
        int found = 0;
        for (auto at = shown.find(part); at != std::string::npos; at = shown.find(part, at + part.size())) ++found;
        return found;
    }
};

TEST_F(MineOverviewPlayTest, TheOverviewListsEachFloorsTowerWithItsShareAndStartsTheReadySkillsOnce) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    const std::string overview = play("tap inventory");
    EXPECT_THAT(overview, HasSubstr("state: Quarvel_MineOverview\n"));
    EXPECT_THAT(overview, HasSubstr("panel: mine_overview_panel\n"));
    EXPECT_THAT(overview, Not(HasSubstr("bottom_ui_panel")));
    // Floor, tower, level, idle rate and share of the world's floor income.
    EXPECT_THAT(overview, HasSubstr("  text: floorRow: \"floor 1: #1 Pebble level 1, 0.30/s, 20.39%\"\n"
                                    "  text: ready: \"skill ready\"\n"
                                    "  text: floorRow: \"floor 2: #2 Spark level 1, 0.41/s, 27.66%\"\n"
                                    "  text: ready: \"skill ready\"\n"
                                    "  text: floorRow: \"floor 3: #3 Bolt level 1, 0.78/s, 51.94%\"\n"));
    // Five unlocked floors less the three with towers leave two of these rows.
    EXPECT_EQ(count(overview, "  text: nobody: \"a floor without a tower, 0/s, 0%\"\n"), 2);
    EXPECT_THAT(overview, HasSubstr("  text: station: \"bank level 11, 4.50/s\"\n"));
    EXPECT_THAT(overview, HasSubstr("  text: station: \"elevator level 11, 2.10/s\"\n"));
    EXPECT_EQ(count(overview, "  text: manager: \"manager #"), 2);
    // Three placed towers and two managers make five.
    EXPECT_EQ(count(overview, "  text: ready: \"skill ready\"\n"), 5);

    const auto before = skillStarts();
    const std::string activated = play("tap activateButton");
    EXPECT_EQ(count(activated, "  text: skill: \"skill active\"\n"), 5);
    EXPECT_THAT(activated, Not(HasSubstr("skill ready")));
    const auto fired = skillStarts();
    // Unequal snapshots prove only that some start time moved; the five "skill active" rows above
    // cover the rest.
    EXPECT_NE(fired, before);

    (void)play("wait 1");
    const std::string again = play("tap activateButton");
    EXPECT_EQ(count(again, "  text: skill: \"skill active\"\n"), 5);
    // The wait before the second tap gives a restarted skill a later time, so equality shows that
    // none was started again.
    EXPECT_EQ(skillStarts(), fired);

    const std::string mine = play("back");
    EXPECT_THAT(mine, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(mine, Not(HasSubstr("mine_overview_panel")));
    for (const std::string* shown : {&overview, &activated, &again, &mine}) EXPECT_THAT(*shown, Not(HasSubstr("log: ")));
}

}  // namespace
