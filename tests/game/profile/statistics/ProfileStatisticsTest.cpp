/*
 * Checks how a player's actions end up in the statistics record, and what the statistics helper
 * and popup make of them. Money, floors, towers and daily limits change the profile at once, but
 * several figures in the record move only when updateStatistics runs. The helper counts floors and
 * towers when getStatistics is called, and the popup shows its figures after showPanel. The clock
 * is moved by hand, so a change of day can be placed to the minute.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/Dynamic.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/profile/statistics/StatisticsHelper.h"
#include "game/profile/statistics/StatisticsRecord.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using Brask::Quarvel::CurrencyType;
using Brask::Quarvel::DailyLimitType;

class ProfileStatisticsTest : public ProfileFixture {
protected:
    // Looks the record up at each call, so a test reads the current content and not one it fetched
    // earlier.
    static Brask::Quarvel::StatisticsRecord& record() { return *profile().statistics->content(); }
};

TEST_F(ProfileStatisticsTest, TheDayRollsOverOnceAtTheFirstRefreshOfALaterDate) {
    // 23:59 of the fixed day, then 00:01 of the next.
    const Platform::DateTime lateEvening = now().date() + Platform::TimeSpan::fromMinutes(23 * 60 + 59);
    advanceClock((lateEvening - now()).totalSeconds());
    profile().updateStatistics();
    profile().useDailyLimit(DailyLimitType::AdBoost_watchAd);
    // A second refresh on the same day must neither count another login day nor give back the use
    // just made: one of two remains.
    profile().updateStatistics();
    EXPECT_EQ(record().totalLoginDay, 1);
    EXPECT_EQ(profile().getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd), 1);

    // Two minutes take the clock from 23:59 to 00:01. The day count rises to 2 and the limit is
    // whole again.
    advanceClock(120);
    profile().updateStatistics();
    EXPECT_EQ(record().totalLoginDay, 2);
    EXPECT_EQ(profile().getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd), 2);

    // Three days pass without a refresh, yet the count goes from 2 to 3 and not to 5: it counts
    // days with a login, not days gone by.
    advanceClock(3 * 86'400);
    profile().updateStatistics();
    EXPECT_EQ(record().totalLoginDay, 3);
}

TEST_F(ProfileStatisticsTest, OwnedCashFollowsOnlyTheRefresh) {
    profile().addMoney(CurrencyType::Soft, 1000);
    profile().reduceMoney(CurrencyType::Soft, 300);
    // Spending is recorded at once, while the owned amount stays 0 until the refresh below brings
    // it to 1000 - 300 = 700.
    EXPECT_EQ(record().spentCash, 300);
    EXPECT_EQ(record().ownedCash, 0);
    profile().unlockFloor("1", 1);
    profile().unlockFloor("10", 1);
    profile().updateStatistics();
    EXPECT_EQ(record().ownedCash, 700);
    // One floor in each of two worlds: the count runs across worlds.
    EXPECT_EQ(record().shaftCount, 2);
    // Looks at the last two characters alone, as the number before them is not under test. A text
    // shorter than two characters would make substr throw.
    EXPECT_EQ(record().idleCashRate.substr(record().idleCashRate.size() - 2), "/s");
}

TEST_F(ProfileStatisticsTest, PlayTimeCountsTruncatedTicksPerFrame) {
    // A tick is a ten-millionth of a second, so 0.016 s gives 160,000 ticks. The float lies
    // slightly above 0.016, and the surplus is cut off.
    profile().countPlayTime(0.016F);
    EXPECT_EQ(record().totalActivePlayTime.ticks(), 160'000);
    profile().countPlayTime(0.0F);
    EXPECT_EQ(record().totalActivePlayTime.ticks(), 160'000);
}

TEST_F(ProfileStatisticsTest, TheUserIdIsMadeOnceOnFirstRead) {
    Brask::Quarvel::StatisticsRecord fresh(now());
    // Reads the field directly, because calling userId() would create the id.
    EXPECT_TRUE(fresh._userId.isEmpty());
    const Platform::Guid first = fresh.userId();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(fresh.userId(), first);
    // A version-4 id in its text: "xxxxxxxx-xxxx-4xxx-[89ab]xxx-...".
    for (int i = 0; i < 20; ++i) {
        // Each round builds a new record and so a new id. Twenty of them make it unlikely that a
        // wrong digit passes by chance. Index 14 starts the third group (8 + 1 + 4 + 1) and index
        // 19 the fourth.
        const std::string text = Brask::Quarvel::StatisticsRecord(now()).userId().toString();
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    }
}

TEST_F(ProfileStatisticsTest, TheHelperCountsUnlockedAndMannedFloorsPerListedWorld) {
    const Platform::Guid tower = Platform::Guid::tryParse("a1e29231-cf63-f0c5-e71d-98afd125a33a").value();
    // Three floors open and towers on rows 1 and 3 give 3 in total, 2 active and 1 idle in the
    // checks below.
    for (int row = 1; row <= 3; ++row) profile().unlockFloor("1", row);
    profile().setTowerToFloor("1", 1, tower);
    profile().setTowerToFloor("1", 3, tower);
    profile().setTowerToFloor("10", 1, tower);  // locked: not counted
    // A floor of a world the table no longer lists.
    auto stray = Brask::Quarvel::FloorRecord("7", 1, false);
    stray.unlocked = true;
    // Put straight into the set, without unlockFloor. It is unlocked, so only its unlisted world
    // can keep it out of the counts.
    profile().floorRecordSet->add(std::make_shared<const Brask::Quarvel::FloorRecord>(stray));
    auto& gallery = *Brask::Quarvel::InventoryController::instance().collectionSet;
    for (const char* id : {"a", "b", "c", "d"}) gallery.add(id, true);

    auto& helper = Brask::Quarvel::StatisticsHelper::instance();
    // The counts are plain fields filled by this call, so it has to come before they are read.
    helper.getStatistics();
    EXPECT_EQ(helper.totalFloorDict.at("1"), 3);
    EXPECT_EQ(helper.activeFloorDict.at("1"), 2);
    // A listed world without open floors is present with 0, whereas an unlisted one has no key at
    // all.
    EXPECT_EQ(helper.totalFloorDict.at("10"), 0);
    EXPECT_FALSE(helper.totalFloorDict.contains("7"));
    EXPECT_EQ(helper.totalFloorCount, 3);
    EXPECT_EQ(helper.activeFloorCount, 2);
    EXPECT_EQ(helper.idleFloorCount(), 1);
    EXPECT_EQ(helper.uniqueTowerCount, 4);

    profile().updateStatistics();
    EXPECT_EQ(record().shaftCount, 3);
    EXPECT_EQ(record().uniqueTower, 4);
}

TEST_F(ProfileStatisticsTest, ThePopupSumsUpThePlayerAndListsUnlockedWorlds) {
    using Brask::Quarvel::StatisticsUIPanel;
    const Platform::Guid tower = Platform::Guid::tryParse("a1e29231-cf63-f0c5-e71d-98afd125a33a").value();
    for (int row = 1; row <= 3; ++row) profile().unlockFloor("1", row);
    profile().setTowerToFloor("1", 1, tower);
    profile().setTowerToFloor("1", 2, tower);
    // The number fills the last digit of the id, so each tower gets its own. The loop must stay
    // below 10, or the text would be too long for an id.
    for (int i = 1; i <= 7; ++i)
        Brask::Quarvel::InventoryController::instance().itemSet->add(std::make_shared<const Brask::Quarvel::TowerItem>(
            Platform::Guid::tryParse("00000000-0000-0000-0000-00000000000" + std::to_string(i)).value(), "tower1"));
    const auto& panel = StatisticsUIPanel::instance();
    panel->showPanel();

    EXPECT_TRUE(panel->enabled());
    // No money was added in this test, so the worth is zero.
    EXPECT_EQ(panel->get("net_worth").toString(), "0");
    EXPECT_EQ(panel->get("tower_count").as<std::int32_t>(), 7);
    EXPECT_EQ(panel->get("level_count").toString(), "3");
    EXPECT_EQ(panel->get("active_level_count").toString(), "2");
    EXPECT_EQ(panel->get("idle_level_count").toString(), "1");
    const auto rows = panel->worldStatList()->sequence();
    ASSERT_EQ(rows->count(), 1);  // world "10" is locked
    EXPECT_EQ(rows->get(0)->get("title").toString(), "1");
    EXPECT_EQ(rows->get(0)->get("idle_level_count").toString(), "1");
    EXPECT_EQ(rows->get(0)->get("idle_cash").toString(), Brask::Quarvel::BigIntFloat::Zero().toString());

    // Closes the panel through the callback stored under the button's key, the way a click would
    // reach it.
    LumHost::UI::unboxCallback(panel->get("cancelbutton.leftClickCallback"))(LumEngine::Dynamic(), {});
    EXPECT_FALSE(panel->enabled());
}

}  // namespace
}  // namespace ProfileTest
