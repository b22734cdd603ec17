/*
 * Tests the side panel of the world map that collects saved income from other worlds for a watched
 * ad and offers an ad boost. Unlocking a world or replacing its record changes the list of rows,
 * while the values are filled in when the map is shown. Ad answers are scripted before each click,
 * and the outcome is read from balances, world records and the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mine/idle/IdleCashController.h"
#include "tests/game/screens/worldmap/WorldMapFixture.h"
#include "tests/game/shell/ScriptedAdService.h"

namespace WorldMapTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// Worlds "1" (current), "2" and "4" unlocked, "3" locked; each with saved income.
class WorldCollectPanelTest : public WorldMapFixture {
protected:
    WorldCollectPanelTest() {
        // Fetched for its own sake, so that the map panel exists before the worlds below are
        // unlocked.
        static_cast<void>(map());
        profile().SetWorldUnlocked("2");
        profile().SetWorldUnlocked("4");
        saveIdleCash("1", 100);
        saveIdleCash("2", 200);
        // The locked world has income too, so a row or a payout for it would show up in the
        // checks.
        saveIdleCash("3", 300);
        saveIdleCash("4", 400);
    }

    // Each row's "world", "=", and its "value" when written.
    static std::vector<std::string> rows() {
        std::vector<std::string> shown;
        collect().mineList->forEach([&shown](const std::shared_ptr<WorldCollectItem>& row) {
            std::string line = text(*row, "world");
            // A row without a value gives just the world's name, which tells an unfilled row from
            // one that reads 0.
            if (const std::string value = text(*row, "value"); !value.empty()) line += " = " + value;
            shown.push_back(line);
        });
        return shown;
    }
    static std::int32_t boostUses() { return profile().getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd); }
};

TEST_F(WorldCollectPanelTest, ARowPerUnlockedWorldValuedWhenTheMapIsShown) {
    EXPECT_EQ(rows(), (std::vector<std::string>{"World 1", "World 2", "World 4"}));
    map().showPanel();
    click(map(), "collectBtn");
    EXPECT_TRUE(collect().enabled());
    // The current world shows a text in place of its saved 100, because its income is not for
    // collecting here.
    EXPECT_EQ(rows(), (std::vector<std::string>{"World 1 = Current world", "World 2 = 200", "World 4 = 400"}));
    // A world bought later gets its row; a replaced record a fresh row.
    profile().SetWorldUnlocked("3");
    // World 3 takes its place in order, between 2 and 4. Its saved 300 is not shown yet, as the
    // map has not been shown since.
    EXPECT_EQ(rows(), (std::vector<std::string>{"World 1 = Current world", "World 2 = 200", "World 3", "World 4 = 400"}));
    click(map(), "right_side.outsidePanel");
    EXPECT_FALSE(collect().enabled());
}

TEST_F(WorldCollectPanelTest, TheDoubleCollectPaysEveryOtherUnlockedWorldForAWatchedAd) {
    // The expected payout is exactly twice the saved sum, so any other multiplier would upset it.
    ASSERT_EQ(IdleCashController::instance().GetAllNonBoostMultiplier(), 1.0f);
    struct Case {
        const char* name;
        AdAnswer answer;
        long soft;
        bool error;
    } cases[] = {
        {"closed early", AdAnswer::NotWatched, 0, false},
        {"no ad", AdAnswer::Failure, 0, true},
        {"watched", AdAnswer::Watched, 2 * (200 + 400), false},
    };
    map().showPanel();
    for (const auto& c : cases) {
        // Cleared in each round, so that the error popup of the failed ad is not counted in the
        // next case.
        ConfirmationPopupUIPanel::resetForTests();
        ads().script({c.answer});
        click(collect(), "collectBtn");
        EXPECT_EQ(soft(), c.soft) << c.name;
        EXPECT_EQ(ConfirmationPopupUIPanel::instance()->pending(), c.error) << c.name;
    }
    // Each click asks for an ad under the same placement, whatever the answer turns out to be.
    EXPECT_EQ(ads().placements(), std::vector<std::string>(3, "World - Double Idle Cash"));
    // Never the current world, nor a locked one.
    EXPECT_EQ(record("1")->savedIdleCash, BigIntFloat(mpz_class(100)));
    EXPECT_EQ(record("3")->savedIdleCash, BigIntFloat(mpz_class(300)));
    EXPECT_TRUE(record("2")->savedIdleCash.IsZero());
    EXPECT_TRUE(record("4")->savedIdleCash.IsZero());
    // The collected worlds' rows are new, without a value until the next showing.
    EXPECT_EQ(rows(), (std::vector<std::string>{"World 1 = Current world", "World 2", "World 4"}));
}

TEST_F(WorldCollectPanelTest, WithOnlyTheCurrentWorldTheDoubleCollectPaysNothing) {
    // Locks both other worlds again; with world 3 locked from the start, nothing is left to
    // collect.
    profile().UpdateWorldRecord("2", [](WorldRecord& r) { r.unlocked = false; });
    profile().UpdateWorldRecord("4", [](WorldRecord& r) { r.unlocked = false; });
    ads().script({AdAnswer::Watched});
    click(collect(), "collectBtn");
    // The ad is still requested once, and the payout is then zero.
    EXPECT_EQ(ads().placements().size(), 1U);
    EXPECT_EQ(soft(), 0);
}

TEST_F(WorldCollectPanelTest, TheBoostButtonGreysWithoutUsesLeftAndThenGrantsNothing) {
    ASSERT_GT(boostUses(), 0);
    collect().ShowPanel();
    EXPECT_EQ(text(collect(), "btn_boost.state"), "normal");

    const auto boostsBefore = profile().boostMultiplierSeq->count();
    ads().script({AdAnswer::Watched});
    click(collect(), "btn_boost");
    EXPECT_EQ(ads().placements().back(), "World - Ad Boost");
    EXPECT_EQ(profile().boostMultiplierSeq->count(), boostsBefore + 1);

    while (boostUses() > 0) profile().useDailyLimit(DailyLimitType::AdBoost_watchAd);
    collect().ShowPanel();
    EXPECT_EQ(text(collect(), "btn_boost.state"), "grey");
    const auto boostsNow = profile().boostMultiplierSeq->count();
    // An ad that would count as watched is ready, so the used-up limit is what keeps the boost
    // from being granted.
    ads().script({AdAnswer::Watched});
    click(collect(), "btn_boost");
    EXPECT_EQ(profile().boostMultiplierSeq->count(), boostsNow);
    EXPECT_EQ(text(collect(), "btn_boost.state"), "grey");
}

TEST_F(WorldCollectPanelTest, TheBackKeyClosesTheCollectPanelBeforeLeavingTheMap) {
    map().showPanel();
    click(map(), "collectBtn");
    // The first back closes the side panel and keeps the map; leaving for the battle state takes a
    // further step.
    WorldMapState::instance()->PhysicalBackButton();
    EXPECT_FALSE(collect().enabled());
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    click(map(), "cancel");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
}

}  // namespace
}  // namespace WorldMapTest
