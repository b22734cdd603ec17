/*
 * Checks the profile's daily limits, purchase record and subscriptions directly in memory, without
 * saving. Time comes from the fixture's clock, which the tests move by whole days to cross or step
 * back over a day boundary. Limits and purchases are linked, since a bought expansion raises an
 * allowance that a later reset refills to. Day changes take effect when updateStatistics runs, not
 * when the clock moves.
 */
#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using Brask::Quarvel::DailyLimitType;
using Brask::Quarvel::PurchaseRecord;
using Platform::DateTime;
using Platform::TimeSpan;

class DailyLimitAndPurchaseTest : public ProfileFixture {};

TEST_F(DailyLimitAndPurchaseTest, UsesStayBetweenZeroAndTheAllowance) {
    const auto tickets = DailyLimitType::BountyMission_tickets;
    EXPECT_TRUE(profile().isDailyLimitMaxed(tickets));
    // Five uses against an allowance of three: the two extra ones are absorbed and the count stops
    // at zero.
    for (int i = 0; i < 5; ++i) profile().useDailyLimit(tickets);
    EXPECT_EQ(profile().getDailyLimitRemaining(tickets), 0);
    EXPECT_FALSE(profile().isDailyLimitAvailable(tickets));
    // From zero, adding 1 gives 1, and adding 5 more would give 6 but is cut to the allowance of
    // 3. The -9 below is held at zero in the same way.
    profile().addDailyLimit(tickets, 1);
    profile().addDailyLimit(tickets, 5);
    EXPECT_EQ(profile().getDailyLimitRemaining(tickets), 3);
    profile().addDailyLimit(tickets, -9);
    EXPECT_EQ(profile().getDailyLimitRemaining(tickets), 0);

    // Each bought expansion adds two tickets to the allowance.
    profile().BuyLimitedPurchaseIAP("bountyticketexpansion");
    EXPECT_EQ(profile().GetBuffedDailyLimit(tickets), 5);
    // The reset fills up to the raised allowance, 3 + 2 = 5, not to the table's plain 3.
    profile().resetAllDailyLimit();
    EXPECT_EQ(profile().getDailyLimitRemaining(tickets), 5);

    // A limit type without an allowance throws, so a caller cannot mistake it for one that is used
    // up.
    EXPECT_THROW((void)profile().GetBuffedDailyLimit(DailyLimitType::Expedition_resetList),
                 LumEngine::KeyNotFoundException);
    EXPECT_THROW((void)profile().getDailyLimitRemaining(DailyLimitType::Expedition_resetList),
                 LumEngine::KeyNotFoundException);
}

TEST_F(DailyLimitAndPurchaseTest, TheDayRefillComesOnceAfterMissedDaysAndNeverWithTheClockSetBack) {
    // Being constexpr, it can be used in the lambda below without a capture.
    constexpr auto ads = DailyLimitType::AdBoost_watchAd;
    const auto uses = [] { return profile().getDailyLimitRemaining(ads); };
    // Stamps the current day first, so the values read next are a settled baseline and later calls
    // are measured against this day.
    profile().updateStatistics();
    const std::int32_t full = uses();
    const std::int32_t days = profile().statistics->content()->totalLoginDay;
    profile().useDailyLimit(ads);

    // The device clock a day back: the stamped day is not passed.
    advanceClock(-86'400);
    profile().updateStatistics();
    EXPECT_EQ(uses(), full - 1);
    EXPECT_EQ(profile().statistics->content()->totalLoginDay, days);

    // Four days on without a save request between.
    advanceClock(4 * 86'400);
    EXPECT_EQ(uses(), full - 1) << "nothing refills until a save request";
    profile().updateStatistics();
    EXPECT_EQ(uses(), full);
    EXPECT_EQ(profile().statistics->content()->totalLoginDay, days + 1) << "the missed days count once";
    profile().useDailyLimit(ads);
    profile().updateStatistics();
    EXPECT_EQ(uses(), full - 1) << "one refill a day";
}

TEST_F(DailyLimitAndPurchaseTest, PurchasesReplaceTheRecordAndCountProducts) {
    profile().ClearPurchaseRecord();
    // Holds on to the record as it is now. Later changes put a new record in its place, so this
    // one keeps its multiplier of 0 while the current one shows 3.
    const auto before = profile().purchaseRecordSeq->content();
    profile().IncreasePlayerMultiplier(3, false);
    profile().BuyLimitedPurchaseIAP("starter");
    profile().BuyLimitedPurchaseIAP("starter");
    EXPECT_EQ(before->incomeMultiplier, 0);
    EXPECT_EQ(profile().purchaseRecordSeq->content()->incomeMultiplier, 3);
    EXPECT_EQ(profile().GetIAPPurchasedTimes("starter"), 2);
    EXPECT_EQ(profile().GetIAPPurchasedTimes("other"), 0);
}

TEST_F(DailyLimitAndPurchaseTest, SubscriptionItemsAreDueOncePerDay) {
    const std::string id = "monthly";
    EXPECT_FALSE(profile().IsSubscribing(id));
    // An id that was never subscribed reads as the earliest date, so no separate check for a
    // missing entry is needed.
    EXPECT_EQ(profile().GetSubscriptionEndTime(id), DateTime::minValue());

    profile().UpdateSubscriptionEndTime(id, now() + TimeSpan::fromDays(30));
    EXPECT_TRUE(profile().IsSubscribing(id));
    // A new subscription starts with the earliest date as its last collection, which makes the
    // first day's items due at once.
    EXPECT_EQ(profile().purchaseRecordSeq->content()->subscriptionDictionary.at(id)->lastCollected, DateTime::minValue());
    EXPECT_TRUE(profile().NeedToGiveDailySubscriptionItems(id));
    profile().SetSubscriptionLastCollectTime(id, now());
    EXPECT_FALSE(profile().NeedToGiveDailySubscriptionItems(id));
    advanceClock(86'400);
    EXPECT_TRUE(profile().NeedToGiveDailySubscriptionItems(id));

    // This subscription ended yesterday. Collecting for it stores the latest possible date in
    // place of the time passed in.
    profile().UpdateSubscriptionEndTime("expired", now() - TimeSpan::fromDays(1));
    profile().SetSubscriptionLastCollectTime("expired", now());
    EXPECT_EQ(profile().purchaseRecordSeq->content()->subscriptionDictionary.at("expired")->lastCollected,
              DateTime::maxValue());
}

}  // namespace
}  // namespace ProfileTest
