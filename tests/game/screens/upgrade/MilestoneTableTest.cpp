/*
 * Checks the milestone lookups behind the upgrade bars and payouts on a small hand-made table. One
 * test reads where a level stands between two milestones; the other sums what a rise pays and
 * watches the engine log for a level past the table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/screens/upgrade/MilestoneTable.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"

namespace {

using Brask::Quarvel::MilestoneTable;

// Ten levels; levels 4 and 8 pay 10 and 30.
MilestoneTable sample() {
    std::vector<MilestoneTable::Row> rows;
    for (int level = 1; level <= 10; ++level) rows.push_back({level, level == 4 ? 10 : level == 8 ? 30 : 0});
    return MilestoneTable(std::move(rows));
}

TEST(MilestoneTableTest, NextPreviousAndTheBars) {
    const MilestoneTable table = sample();
    struct Case {
        int level;
        std::optional<int> next;
        int previous;
        float fill;
    };
    // The fill is the share of the way from the previous milestone to the next: level 6 gives (6 −
    // 4) / (8 − 4) = 0.5. A level that is itself a milestone counts as the previous one, so level
    // 4 starts again at 0.
    for (const Case& c : {Case{1, 4, 0, 0.25F}, Case{4, 8, 4, 0.0F}, Case{6, 8, 4, 0.5F}, Case{8, std::nullopt, 8, 1.0F},
                          Case{10, std::nullopt, 8, 1.0F}}) {
        SCOPED_TRACE(c.level);
        const auto next = table.next(c.level);
        EXPECT_EQ(next ? std::optional<int>(next->level) : std::nullopt, c.next);
        EXPECT_EQ(table.previousLevel(c.level), c.previous);
        EXPECT_FLOAT_EQ(table.fill(c.level), c.fill);
    }
    // Buying past the milestone runs the bar over; with none left it is empty.
    EXPECT_FLOAT_EQ(table.fillAfter(6, 4), 1.5F);
    EXPECT_FLOAT_EQ(table.fillAfter(9, 1), 0.0F);
}

TEST(MilestoneTableTest, RewardsOfARiseAndTheNextOne) {
    Platform::Engine engine;
    Platform::EngineLogCapture log{engine.log()};
    const MilestoneTable table = sample();
    // The level reached comes first, the level left second, and the level left is not paid again:
    // 3 to 8 gives 10 + 30 = 40, 4 to 8 gives 30. A fall gives 0.
    EXPECT_EQ(table.getRewardIfUpgrade(8, 3), 40);
    EXPECT_EQ(table.getRewardIfUpgrade(8, 4), 30);
    EXPECT_EQ(table.getRewardIfUpgrade(3, 8), 0);
    EXPECT_EQ(table.getNextReward(4), 30);
    EXPECT_EQ(table.getNextReward(8), 0);
    EXPECT_TRUE(log.logs().empty());
    // Past the rows: logged, nothing counted.
    EXPECT_EQ(table.getRewardIfUpgrade(11, 3), 0);
    EXPECT_EQ(log.logs(), std::vector<std::string>{"Upgrade is bugged."});
}

}  // namespace
