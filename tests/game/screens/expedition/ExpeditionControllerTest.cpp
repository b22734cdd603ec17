/*
 * Checks the life of an expedition: a list is drawn, one entry is started, its rewards are drawn
 * when it completes, and collecting pays them and draws a new list. Random draws are answered from
 * `script`, and `asked` keeps the range of each draw, so both the values and the order of the
 * draws can be checked. Records in the list are replaced and not changed in place, so comparing
 * pointers tells whether an entry was touched. Time moves through the fixture's clock, which makes
 * the end times exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/profile/inventory/BoostInventoryItem.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/game/screens/expedition/ExpeditionFixture.h"

namespace ExpeditionTest {
namespace {

using namespace Brask::Quarvel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ExpeditionControllerTest = ExpeditionFixture;

TEST_F(ExpeditionControllerTest, DurationTextsGiveTheirSecondsAndMisplacedLettersAreLogged) {
    struct Case {
        std::string text;
        std::int32_t seconds;
        bool invalid;
    };
    // Hours, minutes and seconds are added up: "2h30m" is 2 * 3600 + 30 * 60 = 9000. Zero is a
    // valid duration, while an empty text gives the same 0 but is logged. In "1h1h" the first hour
    // still counts and the repeated letter is reported.
    const std::vector<Case> cases = {
        {"2h30m", 9000, false}, {"45m", 2700, false},   {"30s", 30, false},  {"1h0m30s", 3630, false},
        {"0m", 0, false},       {"", 0, true},          {"1h1h", 3600, true},
        // The hours' number runs into the misplaced "m": nothing reads.
        {"30m2h", 0, true},
        // Seconds before minutes: the minutes' number does not read.
        {"5s1m", 0, true},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(ExpeditionController::stringToSeconds(c.text), c.seconds) << c.text;
        EXPECT_EQ(log.contains("Invalid Parameter"), c.invalid) << c.text;
    }
    // A number that does not read stops the sum where it stands.
    log.clear();
    // The hour is already added when "x" fails to read as minutes, so 3600 remains. The one error
    // logged is not the one for misplaced letters.
    EXPECT_EQ(ExpeditionController::stringToSeconds("1hxm"), 3600);
    EXPECT_FALSE(log.contains("Invalid Parameter"));
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST_F(ExpeditionControllerTest, ADrawnListTakesRaritiesByRunningSumsAndDurationsWithinTheirSpread) {
    // Occurrences 0, 60, 30, 10: a = 59 is common, 60 uncommon, 99 rare; each
    // place's duration draw follows its rarity draw.
    script = {59, 0, 60, 3599, 99, 3600};
    controller().spawnExpedition();
    // Had the list another length, the reads by index below would go wrong, so the test stops
    // here.
    ASSERT_EQ(listed(), 3);
    EXPECT_EQ(controller().expeditionPerSpawn(), 3);
    // Each place asks twice: a rarity out of 100, the sum of the occurrences, then a duration out
    // of twice the spread. Spreads of 900, 1800 and 3600 seconds give the ranges 1800, 3600 and
    // 7200.
    EXPECT_THAT(asked, ElementsAre(100, 1800, 100, 3600, 100, 7200));
    EXPECT_EQ(at(0)->rarity, Rarity::common);
    // The draw is added to the shortest duration, so 0 gives the lower end, 2700 seconds.
    EXPECT_EQ(at(0)->durationInSeconds, 3600 - 900);
    EXPECT_EQ(at(1)->rarity, Rarity::uncommon);
    // The largest draw, 3599, gives 9000 - 1800 + 3599 = 10799, so the upper end itself is never
    // reached.
    EXPECT_EQ(at(1)->durationInSeconds, 9000 + 1800 - 1);
    EXPECT_EQ(at(2)->rarity, Rarity::rare);
    // A draw in the middle of the range, 3600 of 7200, gives the base duration of 21600 seconds
    // unchanged.
    EXPECT_EQ(at(2)->durationInSeconds, 6 * 3600);
    EXPECT_EQ(at(2)->rewardCount, 4);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(at(i)->started);
        EXPECT_FALSE(at(i)->redeemed);
        // Rewards stay empty in a drawn list; they are drawn only on completion.
        EXPECT_TRUE(at(i)->rewards.empty());
    }
    EXPECT_TRUE(log.contains("Created a rare expedition with time duration 21600"));
}

TEST_F(ExpeditionControllerTest, StartingStoresAStartedCopyAndRefusesStartedOrRedeemedRecords) {
    const RecordPtr offered = offer(Rarity::common, 3600, 2);
    controller().startExpedition(offered);
    const RecordPtr started = at(0);
    EXPECT_NE(started, offered);
    EXPECT_FALSE(offered->started);  // the old snapshot is untouched
    EXPECT_TRUE(started->active());
    EXPECT_EQ(started->endTime(), SynchronizedTime::now() + Platform::TimeSpan::fromSeconds(3600));
    // The active expedition is the stored copy. The offered record that the caller still holds is
    // no longer the one in the list.
    EXPECT_EQ(profile().GetActiveExpedition(), started);

    EXPECT_THROW(controller().startExpedition(started), LumEngine::InvalidOperationException);
    const auto empty = std::make_shared<const Record>(Record::empty());
    // An empty record counts as valid and is still refused, so valid() alone does not mean that a
    // record can be started.
    EXPECT_TRUE(empty->valid());
    EXPECT_THROW(controller().startExpedition(empty), LumEngine::InvalidOperationException);
}

TEST_F(ExpeditionControllerTest, RewardsAreDrawnOnceWithinTheirSpread) {
    // Rare: HardCurrency(100,20,2) and Boost(3xboost4h,1), four rewards.
    controller().startExpedition(offer(Rarity::rare, 60, 4));
    // The weights 2 and 1 make a pick out of 3: 0 and 1 mean currency, 2 means the boost. Only
    // currency takes a second draw, out of 40, counted from 100 - 20 = 80. So 0, 0 gives 80, then
    // 2 gives the boost, 1, 39 gives 119, and 0, 20 gives 100.
    script = {0, 0, 2, 1, 39, 0, 20};
    controller().completeExpedition();
    EXPECT_THAT(at(0)->rewards, ElementsAre("HardCurrency-80", "Boost-3xboost4h", "HardCurrency-119", "HardCurrency-100"));
    EXPECT_THAT(asked, ElementsAre(3, 40, 3, 3, 40, 3, 40));

    asked.clear();
    controller().completeExpedition();
    // A second completion asks for no draw, so rewards cannot be rolled again by completing twice.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(at(0)->rewards.size(), 4U);
}

TEST_F(ExpeditionControllerTest, CollectingGrantsEveryRewardThenDrawsAFreshList) {
    endedWith({"HardCurrency-30", "Boost-2xboost2h"});
    const mpz_class before = hard();
    controller().redeemExpedition();
    EXPECT_EQ(hard(), before + 30);
    const auto& boosts = *InventoryController::instance().boostInventoryItemSeq;
    ASSERT_EQ(boosts.count(), 1);
    EXPECT_EQ(boosts.get(0)->id, "2xboost2h");
    // Collecting replaces the finished expedition with a new list of three, and none of them is
    // running.
    EXPECT_EQ(listed(), 3);
    EXPECT_EQ(profile().GetActiveExpedition(), nullptr);

    // Nothing runs now: collecting again grants nothing.
    controller().redeemExpedition();
    EXPECT_EQ(hard(), before + 30);
    EXPECT_TRUE(log.contains("Redeeming Null Expedition"));
}

TEST_F(ExpeditionControllerTest, AnExpeditionStillRunningIsNotCollected) {
    Record record = Record::offered(Rarity::common, 60, 1);
    record.start(Brask::Quarvel::SynchronizedTime::now());
    // The reward is set by hand, so that only the remaining time can hold back the collect.
    record.SetReward({"HardCurrency-30"});
    profile().SetAllExpeditions({std::make_shared<const Record>(record)});
    const RecordPtr running = at(0);
    const mpz_class before = hard();
    // At 59 of 60 seconds the collect is refused and the record stays the same object. One second
    // later, exactly at the end time, it is accepted.
    advanceClock(59);
    controller().redeemExpedition();
    EXPECT_EQ(hard(), before);
    EXPECT_EQ(profile().GetActiveExpedition(), running);
    advanceClock(1);
    controller().redeemExpedition();
    EXPECT_EQ(hard(), before + 30);
}

TEST_F(ExpeditionControllerTest, ABadRewardTextGrantsNothingAndKeepsTheExpedition) {
    for (const std::string bad : {"Boost-noSuchBoost", "HardCurrency-0", "HardCurrency-x", "Chest-NormalChest"}) {
        log.clear();
        // The good reward stands before the bad one. The unchanged balance therefore shows that
        // all texts are checked before anything is paid.
        const RecordPtr ended = endedWith({"HardCurrency-30", bad});
        const mpz_class before = hard();
        controller().redeemExpedition();
        EXPECT_EQ(hard(), before) << bad;
        EXPECT_EQ(listed(), 1) << bad;
        // The same record is still active, so its rewards are not lost through the failed collect.
        EXPECT_EQ(profile().GetActiveExpedition(), ended) << bad;
        EXPECT_THAT(log.errors().back(), HasSubstr(bad));
    }
}

TEST_F(ExpeditionControllerTest, ASpeedUpShortensTheRunningExpeditionAndChargesOnlyWhatIsThere) {
    profile().addMoney(CurrencyType::Hard, 1000);
    controller().startExpedition(offer(Rarity::common, 3600, 2));
    const Platform::DateTime end = at(0)->endTime();
    const mpz_class before = hard();
    controller().speedupExpedition(600, 50);
    EXPECT_EQ(hard(), before - 50);
    // The start and the duration stay as they are; the 600 seconds bought move the end earlier.
    EXPECT_EQ(at(0)->endTime(), end - Platform::TimeSpan::fromSeconds(600));

    // Short of money: the question, and nothing changes.
    controller().speedupExpedition(600, static_cast<std::int32_t>(before.get_si()));
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance()->enabled());
    EXPECT_EQ(hard(), before - 50);
    // The second purchase asks for the full earlier balance, which is 50 more than is left. It
    // adds no seconds to the 600 already bought.
    EXPECT_EQ(at(0)->speedupInSeconds, 600);

    // After a collect no expedition runs: a late speed-up changes nothing.
    profile().SetAllExpeditions({});
    // The price is 0, so it is the missing expedition and not the balance that stops this call.
    controller().speedupExpedition(7200, 0);
    EXPECT_EQ(listed(), 0);
}

TEST_F(ExpeditionControllerTest, TheHandRedrawIsFreeFirstThenThroughTheAdOfferAndRefusedWhileOneRuns) {
    controller().spawnExpedition();
    // Holding the old record keeps it alive, so a newly drawn one cannot get the same address and
    // pass for it.
    RecordPtr first = at(0);
    controller().RequestRefreshExpedition();
    EXPECT_NE(at(0), first);
    // The first redraw by hand uses up the day's only free one, and no ad is offered for it.
    EXPECT_EQ(profile().getDailyLimitRemaining(DailyLimitType::Expedition_resetList), 0);
    EXPECT_EQ(DevStateMachine::instance().currentState(), TzState::Quarvel_Expedition);
    EXPECT_TRUE(adOffers.empty());

    // No free use left: the ad offer; declined, the list stays.
    first = at(0);
    controller().RequestRefreshExpedition();
    ASSERT_THAT(adOffers, ElementsAre(DailyLimitType::Expedition_resetListAds));
    adAnswer->resolve(false);
    EXPECT_EQ(at(0), first);
    const std::int32_t ads = profile().getDailyLimitRemaining(DailyLimitType::Expedition_resetListAds);
    controller().RequestRefreshExpedition();
    adAnswer->resolve(true);
    EXPECT_NE(at(0), first);
    // The ad use is charged only when the ad was watched and the list redrawn.
    EXPECT_EQ(profile().getDailyLimitRemaining(DailyLimitType::Expedition_resetListAds), ads - 1);

    // The day's redraw ads ran out while the ad played: the watched answer redraws nothing.
    first = at(0);
    controller().RequestRefreshExpedition();
    // The limit drops to 0 between the offer and the answer, so the redraw has to check it again
    // when the answer arrives.
    profile().dailyLimitMap->set(DailyLimitType::Expedition_resetListAds, 0);
    adAnswer->resolve(true);
    EXPECT_EQ(at(0), first);

    // While one runs nothing is redrawn, not even through an answer that arrives late.
    controller().RequestRefreshExpedition();
    controller().startExpedition(at(1));
    const RecordPtr running = at(1);
    adAnswer->resolve(true);
    controller().RequestRefreshExpedition();
    // Four requests reached the ad offer: the declined one, the watched one, the one whose limit
    // ran out and the one answered late. The request made while an expedition runs adds no fifth.
    EXPECT_EQ(adOffers.size(), 4U);
    EXPECT_EQ(at(1), running);
    EXPECT_EQ(listed(), 3);
}

TEST_F(ExpeditionControllerTest, AListWithoutWeightedRaritiesIsEmptyAndLogged) {
    // Only the debug row, whose occurrence is 0.
    ExpeditionInfoManager::instance()->initialize();
    ExpeditionInfoManager::instance()->add(std::make_shared<const ExpeditionInfo>(
        ExpeditionInfo{Rarity::debug, 0, "1m", "0m", 1, 3, {"HardCurrency(5,1,1)"}}));
    // Puts one entry in the list first, so the empty list afterwards shows that the failed draw
    // cleared it.
    offer(Rarity::common, 60, 1);
    controller().spawnExpedition();
    EXPECT_EQ(listed(), 0);
    // The missing weights are reported once for the whole draw, not once for each of the three
    // places.
    EXPECT_EQ(log.errors().size(), 1U);
}

}  // namespace
}  // namespace ExpeditionTest
