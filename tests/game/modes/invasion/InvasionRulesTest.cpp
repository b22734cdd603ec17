/*
 * Checks the rules that run an invasion on the device: how table rows become regions, how assigned
 * towers set a damage rate and a projected clear time, how elapsed time turns into damage, and
 * what a cleared region pays. Data flows from the wave and region tables into region records,
 * which tower choices and damage steps then change through the controller. Damage is charged from
 * a region's last update stamp, so the order of moving the clock, assigning towers and stepping
 * decides the numbers. The inventory's map from tower to region has to follow those assignments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ObservableSeqOps.h"
#include "platform/EngineLogCapture.h"
#include "game/mine/towers/TowerDps.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "tests/game/modes/invasion/InvasionFixture.h"

namespace InvasionTest {
namespace {

using namespace Brask::Quarvel;
using Platform::DateTime;
using Platform::TimeSpan;

class InvasionRulesTest : public InvasionFixture {
protected:
    // Expected rates come from the same function the game uses, so these tests check how rates are
    // summed and applied, not the tower numbers themselves.
    static BigIntFloat dpsOf(const TowerItemPtr& tower) {
        return TowerDps::atLevel(*TowerInfoManager::instance()->get(tower->id), tower->level);
    }
    // Regions 0..10 generated at wave 1; a tower of the sample table on region 3.
    TowerItemPtr startWithTower() {
        // The regions must exist before one can be changed or given a tower, so the event is
        // started first.
        startEvent();
        auto tower = giveTower("tw01");
        makeTough(3);
        controller().RegionSelectTower(3, {tower});
        return tower;
    }
};

TEST_F(InvasionRulesTest, ARegionIsBuiltFromItsTableRowAndTheWaveRowAndAPlaceholderIsBlank) {
    startEvent();
    // Region 0 is among the first three of the event's list and is therefore heavy; region 5 comes
    // later and is small.
    const RegionRecord heavy = region(0);
    EXPECT_EQ(heavy.regionState(), RegionState::HeavyInvasion);
    EXPECT_EQ(heavy.monsterCount, 20);
    EXPECT_EQ(heavy.monsterHp, 2000);
    // Total health is count times health per monster: 20 * 2000 = 40000.
    EXPECT_EQ(heavy.currentTotalMonsterHp, 40000);
    EXPECT_EQ(heavy.lastUpdateTime, now());
    // With no tower there is no rate to project from, and the maximum date stands for never.
    EXPECT_EQ(heavy.expectedClearTime, DateTime::maxValue());
    const RegionRecord small = region(5);
    EXPECT_EQ(small.regionState(), RegionState::SmallInvasion);
    EXPECT_EQ(small.currentTotalMonsterHp, 10000);
    // The total is worked out from count and health per monster, while the current value is what
    // damage reduces. They agree only while the region is untouched.
    EXPECT_EQ(small.totalMonsterHp(), 10000);
    EXPECT_TRUE(small.towerList.empty());
    EXPECT_FALSE(small.cleared);

    // Built from an index alone, a region reads no table and shows a kill rate of zero instead of
    // dividing by its zero health.
    const RegionRecord blank(7);
    EXPECT_EQ(blank.regionState(), RegionState::NoInvasion);
    EXPECT_EQ(blank.currentTotalMonsterHp, 0);
    EXPECT_EQ(blank.MonsterKilledPerHour(), BigIntFloat::Zero());
    // The region table ends at 11, so index 40 has no row, and the constructor throws rather than
    // making an empty region.
    EXPECT_THROW(RegionRecord(40, RegionState::SmallInvasion, InvasionMultiplierInfoManager::instance().get(0)),
                 LumEngine::KeyNotFoundException);
}

TEST_F(InvasionRulesTest, KillsPerHourAndTimeUntilWinFollowTheDamageRate) {
    RegionRecord r(1);
    r.monsterHp = 1000;
    r.totalDps = BigIntFloat(50);
    // 50 damage per second is 180000 per hour, which kills 180 monsters of 1000 health.
    EXPECT_EQ(r.MonsterKilledPerHour(), BigIntFloat(180));
    // Zero health per monster must give zero kills, as the formula would otherwise divide by it.
    r.monsterHp = 0;
    EXPECT_EQ(r.MonsterKilledPerHour(), BigIntFloat::Zero());
    r.expectedClearTime = now() + TimeSpan::fromSeconds(90);
    EXPECT_EQ(r.timeUntilWin(), TimeSpan::fromSeconds(90));
    r.expectedClearTime = now() - TimeSpan::fromSeconds(5);
    // A clear time that has passed gives a negative span; it is not raised to zero.
    EXPECT_EQ(r.timeUntilWin(), TimeSpan::fromSeconds(-5));
    r.cleared = true;
    // Once the region is cleared the projection no longer counts, and the span is zero whatever
    // the stored time says.
    EXPECT_EQ(r.timeUntilWin(), TimeSpan());
}

TEST_F(InvasionRulesTest, WavesPastTheTableUseTheLastRowAndANegativeOneIsNotFound) {
    auto& waves = InvasionMultiplierInfoManager::instance();
    // An empty table has no last row to fall back on, so even wave 0 is not found.
    EXPECT_THROW((void)waves.get(0), LumEngine::KeyNotFoundException);  // before the first fill
    waves.UpdateDictionaryWithJson(wavesJson());
    EXPECT_EQ(waves.get(1).wave, 1);
    EXPECT_EQ(waves.get(2).wave, 2);
    // The table holds rows 0 to 2. Row 3 and row 250 both resolve to row 2, so players beyond the
    // table keep getting its hardest listed row. Only the upper side is bounded this way; -1
    // throws.
    EXPECT_EQ(waves.get(3).wave, 2);
    EXPECT_EQ(waves.get(250).wave, 2);
    EXPECT_THROW((void)waves.get(-1), LumEngine::KeyNotFoundException);
}

TEST_F(InvasionRulesTest, TheTableReadsDecimalTextAsBigIntegersWithEmptyAndNullAsZero) {
    auto& regions = InvasionRegionInfoManager::instance();
    // The first count has 30 digits, far more than 64 bits can hold, so it survives only if the
    // text goes straight into a big integer. An empty text and a JSON null both become 0.
    regions.UpdateDictionaryWithJson(
        R"([{"regionIndex":0,"regionName":"InvasionRegion_0","monsterCount":"123456789012345678901234567890",)"
        R"("monsterBaseHealth":"","maxAgent":2},)"
        R"({"regionIndex":1,"regionName":"InvasionRegion_1","monsterCount":null,"monsterBaseHealth":"7",)"
        R"("maxAgent":1}])");
    EXPECT_EQ(regions.get(0).monsterCount, mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(regions.get(0).monsterBaseHealth, 0);
    EXPECT_EQ(regions.get(1).monsterCount, 0);
    // The name is kept as a key for a text, not as the text itself.
    EXPECT_EQ(regions.get(0).regionName.key, "InvasionRegion_0");
}

TEST_F(InvasionRulesTest, OutsideADebugRunNoWaveOrAnswerReachesTheLog) {
    // The capture is opened before the event starts, so that messages from the refresh, the
    // generation and the failed read are all inspected.
    const Platform::EngineLogCapture log;
    const std::string body = R"(answer body {"DisplayName":"Annika","score":7})";
    startEvent();
    controller().GenerateNewInvasion();
    controller().RefreshLeaderboard(true);
    // The failure carries a server answer with a player name in its message. Logging the
    // exception's text as it stands would put that name into the log.
    top->reject(std::make_exception_ptr(LumEngine::InvalidOperationException(body)));
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("Score"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("Annika"), std::string::npos) << entry.message;
    }
}

// The first three entries become heavy and the next eight small. In the twelve-entry case 11, 4
// and 0 are heavy, 1 to 9 without 4 are small, and the last entry, 10, is left out. Shorter lists
// fill the heavy places first, so two entries give two heavy regions and no small one.
TEST_F(InvasionRulesTest, GenerationMakesThreeHeavyThenSmallRegionsFromTheFirstElevenOfTheList) {
    struct Case {
        std::vector<std::int32_t> list;
        std::vector<std::int32_t> heavy;
        std::vector<std::int32_t> small;
    };
    const std::vector<Case> cases{
        {{11, 4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10}, {11, 4, 0}, {1, 2, 3, 5, 6, 7, 8, 9}},
        {{6, 2}, {6, 2}, {}},
        {{9, 8, 7, 1}, {9, 8, 7}, {1}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        resetAll();
        Brask::Quarvel::installInvasionSeams();
        InvasionBackend::instance().getTitleData = [this](const std::vector<std::string>&) {
            return answer(titleData, std::nullopt);
        };
        // The answer is built from the current case when the refresh asks, so each pass gets its
        // own list.
        InvasionBackend::instance().getInvasionData = [&c] {
            return answer(eventOf(1, -kHourMs, kDayMs, c.list), std::nullopt);
        };
        // An empty list is still a valid new event: the refresh reports true and simply makes no
        // regions.
        EXPECT_TRUE(refresh());
        std::vector<std::int32_t> heavy;
        std::vector<std::int32_t> small;
        // Every generated region is either heavy or small, so whatever is not heavy is counted as
        // small.
        for (const auto& [index, r] : *controller().regionRecordMap()) {
            (r.regionState() == RegionState::HeavyInvasion ? heavy : small).push_back(index);
        }
        // Both lists are sorted so that the comparison does not depend on the map's order. The
        // small ones are already written in ascending order in the cases, while the heavy ones are
        // written in event order and sorted in a copy.
        std::sort(small.begin(), small.end());
        std::sort(heavy.begin(), heavy.end());
        std::vector<std::int32_t> wantHeavy = c.heavy;
        std::sort(wantHeavy.begin(), wantHeavy.end());
        EXPECT_EQ(heavy, wantHeavy) << c.list.size();
        EXPECT_EQ(small, c.small) << c.list.size();
    }
}

TEST_F(InvasionRulesTest, TowersSetTheRateThroughTheDpsFunctionAndTheProjectedClear) {
    const auto a = giveTower("tw01");
    const auto b = giveTower("tw02");
    startEvent();
    controller().RegionSelectTower(5, {a, b});
    const RegionRecord r = region(5);
    EXPECT_EQ(r.towerList, (std::vector<Platform::Guid>{a->itemID, b->itemID}));
    // The rates of several towers add up, with no factor for sharing a region.
    const BigIntFloat total = dpsOf(a) + dpsOf(b);
    EXPECT_EQ(r.totalDps, total);
    // The quotient is narrowed to float before it becomes a time span. The clear time is compared
    // for exact equality, so computing in double here could miss it by a rounding step.
    const auto seconds = static_cast<float>(BigIntFloat(r.currentTotalMonsterHp) / total);
    EXPECT_EQ(r.expectedClearTime, now() + TimeSpan::fromSeconds(static_cast<double>(seconds)));
    EXPECT_EQ(InventoryController::instance().towerRegionDict,
              (std::map<Platform::Guid, std::int32_t>{{a->itemID, 5}, {b->itemID, 5}}));
    // A tower counts as busy once the map holds it, so the map must be in place when the inventory
    // is asked.
    EXPECT_TRUE(InventoryController::instance().getTowerItem(a->itemID)->isBusy());

    // A new choice replaces the region's towers in the map.
    controller().RegionSelectTower(5, {b});
    // Tower a was released by the line above, which left only b on region 5. It can now go to
    // region 6, and the map holds one region per tower.
    controller().RegionSelectTower(6, {a});
    EXPECT_EQ(InventoryController::instance().towerRegionDict,
              (std::map<Platform::Guid, std::int32_t>{{a->itemID, 6}, {b->itemID, 5}}));
    // An empty list takes all towers away, whereas no list at all means keep the stored ones and
    // recompute. The rate then falls to zero and the projection back to never.
    controller().UpdateTowers(5, std::vector<TowerItemPtr>{});
    EXPECT_EQ(region(5).expectedClearTime, DateTime::maxValue());
    EXPECT_TRUE(region(5).totalDps.IsZero());
}

TEST_F(InvasionRulesTest, ASoldTowerIsSkippedAndDroppedFromItsRegion) {
    const auto kept = giveTower("tw01");
    const auto sold = giveTower("tw02");
    startEvent();
    controller().RegionSelectTower(4, {sold, kept});
    // The sale does not go through the controller, so the region still names the sold tower until
    // its list is next worked through.
    ASSERT_TRUE(InventoryController::instance().removeItem(sold->itemID));
    // Without a list the stored towers are looked up again. The sold one is no longer found, so it
    // loses its place in the region, its share of the rate and its entry in the map.
    controller().UpdateTowers(4, std::nullopt);
    EXPECT_EQ(region(4).towerList, std::vector<Platform::Guid>{kept->itemID});
    EXPECT_EQ(region(4).totalDps, dpsOf(kept));
    EXPECT_FALSE(InventoryController::instance().towerRegionDict.contains(sold->itemID));
    // Handed in after the sale, it is not assigned either.
    controller().RegionSelectTower(4, {sold, kept});
    EXPECT_EQ(region(4).towerList, std::vector<Platform::Guid>{kept->itemID});
}

TEST_F(InvasionRulesTest, AProjectedClearBeyondAHundredDaysIsNever) {
    startEvent();
    const auto tower = giveTower("tw01");
    const BigIntFloat dps = dpsOf(tower);
    struct Case {
        double seconds;
        bool never;
    };
    // 100 days are 8,640,000 seconds, and exactly that much is still projected. 8,700,000 seconds,
    // about 100.7 days, is replaced by the maximum date.
    for (const Case c : {Case{8'640'000.0, false}, Case{8'700'000.0, true}}) {
        // The health is worked backwards from the rate, so that dividing it by the rate again
        // gives the wanted number of seconds.
        const auto hp = static_cast<mpz_class>(dps * BigIntFloat(c.seconds));
        controller().UpdateRegionRecord(2, [&hp](RegionRecord& r) { r.currentTotalMonsterHp = hp; });
        controller().UpdateTowers(2, std::vector<TowerItemPtr>{tower});
        EXPECT_EQ(region(2).expectedClearTime == DateTime::maxValue(), c.never) << c.seconds;
    }
}

TEST_F(InvasionRulesTest, DamageIsChargedForTheTimeElapsedAndNeverPastTheEnd) {
    const auto tower = startWithTower();
    const BigIntFloat dps = dpsOf(tower);
    const mpz_class full = region(3).currentTotalMonsterHp;
    advanceClock(100);
    controller().DealMonsterDamage(3);
    // The damage is cut to a whole number before it is subtracted, as health is an integer while
    // the rate is not.
    const mpz_class after100 = full - static_cast<mpz_class>(dps * BigIntFloat(100.0));
    EXPECT_EQ(region(3).currentTotalMonsterHp, after100);
    // The stamp moves with each step; otherwise the same 100 seconds would be charged again next
    // time.
    EXPECT_EQ(region(3).lastUpdateTime, now());

    // Past the end only the time up to the end is charged, then nothing.
    const DateTime end = record().currentInvasionEndDate;
    // The step above left the stamp at the present moment, so this is precisely the span that may
    // still be charged.
    const double toEnd = (end - now()).totalSeconds();
    // Health is renewed so that the region outlasts the days until the end; if it were cleared on
    // the way, the amount charged could not be read off.
    makeTough(3);
    const mpz_class tough = region(3).currentTotalMonsterHp;
    advanceClock(toEnd + 3600);
    controller().DealMonsterDamage(3);
    const mpz_class atEnd = tough - static_cast<mpz_class>(dps * BigIntFloat(toEnd));
    EXPECT_EQ(region(3).currentTotalMonsterHp, atEnd);
    // The stamp stops at the end date, not at the present moment, so a later step finds no
    // chargeable time left.
    EXPECT_EQ(region(3).lastUpdateTime, end);
    advanceClock(3600);
    controller().DealMonsterDamage(3);
    EXPECT_EQ(region(3).currentTotalMonsterHp, atEnd);
}

TEST_F(InvasionRulesTest, ARegionWithoutDamageOnlyMovesItsStampAndAnUnknownOneIsLogged) {
    startEvent();
    advanceClock(500);
    controller().DealMonsterDamage(1);
    // The stamp moves even with no rate. Left at the start, it would make a tower assigned now pay
    // out 500 seconds of damage it never dealt.
    EXPECT_EQ(region(1).lastUpdateTime, now());
    EXPECT_EQ(region(1).currentTotalMonsterHp, 40000);
    // Towers assigned now do not charge the idle interval.
    const auto tower = giveTower("tw01");
    controller().RegionSelectTower(1, {tower});
    EXPECT_EQ(region(1).currentTotalMonsterHp, 40000);

    // Region 42 does not exist. Damage, tower and record updates each log their own message and
    // return, so a stale index cannot stop the caller.
    controller().DealMonsterDamage(42);
    controller().UpdateTowers(42, std::nullopt);
    controller().UpdateRegionRecord(42, [](RegionRecord& r) { r.cleared = true; });
    EXPECT_TRUE(log.contains("Deal Damage on Inactive Invasion Region: 42"));
    EXPECT_TRUE(log.contains("Updating Tower List for Inactive Invasion Region: 42"));
    EXPECT_TRUE(log.contains("Updating Inactive Invasion Region: 42"));
}

TEST_F(InvasionRulesTest, AClearedRegionPaysAtTheMultiplierBeforeItShowsCleared) {
    struct Case {
        bool product;
        bool subscription;
        std::int32_t multiplier;
    };
    // The product and the subscription each double the tokens, and together they multiply: 2 * 2 =
    // 4, not 2 + 2 by chance of adding, as one alone gives 2 and none gives 1.
    for (const Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 4}}) {
        resetAll();
        // Purchases are cleared separately so that a product bought in one case does not double
        // the next one too.
        profile().ClearPurchaseRecord();
        installInvasionSeams();
        InvasionBackend::instance().getTitleData = [this](const std::vector<std::string>&) {
            return answer(titleData, std::nullopt);
        };
        InvasionBackend::instance().getInvasionData = [this] { return answer(event, std::nullopt); };
        if (c.product) profile().BuyLimitedPurchaseIAP("doubleinvasiontoken");
        if (c.subscription) {
            profile().UpdateSubscriptionEndTime("double30invasiontoken", now() + TimeSpan::fromDays(30));
        }
        EXPECT_EQ(controller().GetRewardMultiplier(), c.multiplier);
        EXPECT_TRUE(refresh());

        std::vector<bool> clearedWhenPaid;
        // The tokens are paid before the region is marked cleared.
        const auto paying = LumEngine::observable::Observable::onAnyChange(
            profile().currencyMap,
            LumEngine::concurrent::Procedure<>([&] { clearedWhenPaid.push_back(region(6).cleared); }));
        const mpz_class before = tokens();
        // One second at 5 damage exceeds the single health point left, so the step overshoots.
        controller().UpdateRegionRecord(6, [](RegionRecord& r) {
            r.currentTotalMonsterHp = 1;
            r.totalDps = BigIntFloat(5);
        });
        advanceClock(1);
        controller().DealMonsterDamage(6);
        EXPECT_TRUE(region(6).cleared);
        // The health ends at 0, not at 1 - 5 = -4.
        EXPECT_EQ(region(6).currentTotalMonsterHp, 0);
        // The normal reward is 50 tokens, so with both purchases the region pays 200.
        EXPECT_EQ(tokens() - before, 50 * c.multiplier);
        // A single entry also shows that the multiplied amount arrives in one payment rather than
        // in several.
        EXPECT_EQ(clearedWhenPaid, std::vector<bool>{false});
        // A cleared region takes no further steps and pays once.
        advanceClock(60);
        controller().DealMonsterDamage(6);
        EXPECT_EQ(tokens() - before, 50 * c.multiplier);
    }
}

TEST_F(InvasionRulesTest, AHeavyRegionPaysTheHeavyReward) {
    startEvent();
    controller().UpdateRegionRecord(0, [](RegionRecord& r) { r.cleared = true; });
    const mpz_class before = tokens();
    // Paid directly, without a damage step. The region's own state picks the heavy reward of 100
    // over the normal 50.
    controller().GiveClearRegionReward(0);
    EXPECT_EQ(tokens() - before, 100);
}

// The target moves on as each date passes. One hour after the end 12 - 1 = 11 hours remain; a day
// after the end it is 12 - 24 = -12 hours, as the countdown is not held at zero.
TEST_F(InvasionRulesTest, TheCountdownRunsToTheStartThenTheEndThenTwelveHoursAfter) {
    struct Case {
        std::int64_t startMs;
        std::int64_t endMs;
        double expectSeconds;
    };
    const std::vector<Case> cases{
        {kHourMs, kDayMs, 3600.0},
        {-kHourMs, kDayMs, 86400.0},
        {-kDayMs, -kHourMs, 11 * 3600.0},
        {-3 * kDayMs, -kDayMs, -12 * 3600.0},
    };
    for (const Case& c : cases) {
        // The dates are written straight into the record, since the countdown needs neither
        // regions nor an event answer.
        controller().UpdateInvasionRecord([&c](InvasionRecord& r) {
            r.currentInvasionStartDate = SynchronizedTime::parseUnixTimestampToLocalTime(kNowMs + c.startMs);
            r.currentInvasionEndDate = SynchronizedTime::parseUnixTimestampToLocalTime(kNowMs + c.endMs);
        });
        EXPECT_EQ(controller().GetCountDownDate().totalSeconds(), c.expectSeconds) << c.startMs << " " << c.endMs;
    }
}

}  // namespace
}  // namespace InvasionTest
