/*
 * Follows timed boosts through their life in the profile: activation, extension, the daily ad
 * limit, the multiplier at a given moment, removal and loading. Boosts sit in one sequence as
 * immutable records, and the tests move the fixed clock to make them run or end. A boost's end is
 * its start plus its duration, so extending one means a longer duration and an unchanged start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/profile/boost/BoostInfo.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using Brask::Quarvel::BoostInfo;
using Brask::Quarvel::BoostMultiplierRecord;
using Brask::Quarvel::DailyLimitType;
using Platform::DateTime;
using Platform::TimeSpan;

class ProfileBoostTest : public ProfileFixture {
protected:
    // Fetches the record afresh, because an extension replaces it; a pointer taken earlier would
    // keep the old duration.
    static std::shared_ptr<const BoostMultiplierRecord> boostAt(int i) { return profile().boostMultiplierSeq->get(i); }
};

TEST_F(ProfileBoostTest, ARunningBoostOfTheSameMultiplierIsExtendedFromItsStart) {
    const DateTime start = now();
    const BoostInfo row{"3xboost30m", 3, 30, "30m"};
    profile().ActivateBoost(row);
    // Ten minutes into the first 30, the second activation adds its 30 to the same record. The end
    // moves to 60 minutes after the start, so the 20 minutes still left are not lost.
    advanceClock(600);
    profile().ActivateBoost(row);
    ASSERT_EQ(profile().boostMultiplierSeq->count(), 1);
    EXPECT_EQ(boostAt(0)->startTime, start);
    EXPECT_EQ(boostAt(0)->durationInMinutes, 60);
    EXPECT_TRUE(boostAt(0)->display);
    EXPECT_TRUE(profile().hasBoostSchedule(3));
}

// The ad boost and the bought one stay two records, and their effects combine to 4 while both run.
// The fixture allows two ad uses a day.
TEST_F(ProfileBoostTest, AdBoostsAndBoughtBoostsStandSideBySide) {
    int warnings = 0;
    profile().showAdBoostWarning = [&] { ++warnings; };
    profile().GiveAdBoost();
    profile().ActivateBoost(BoostInfo{"2xboost2h", 2, 120, "2h"});
    EXPECT_EQ(profile().boostMultiplierSeq->count(), 2);
    EXPECT_EQ(profile().GetActiveMultiplierAtTimeStamp(now()), 4);
    EXPECT_EQ(warnings, 0);

    advanceClock(3600);
    profile().GiveAdBoost();  // takes the last use of the day
    EXPECT_EQ(profile().boostMultiplierSeq->count(), 2);
    EXPECT_EQ(boostAt(0)->durationInMinutes, 240);
    EXPECT_EQ(profile().getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd), 0);
    // The warning comes with the use that empties the daily limit, not with the first use and not
    // with the refused third.
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(profile().IsAdBoostActive());
    EXPECT_EQ(profile().GetAdBoostEndTime(), boostAt(0)->startTime + TimeSpan::fromMinutes(240));

    profile().GiveAdBoost();  // nothing left: nothing happens
    EXPECT_EQ(boostAt(0)->durationInMinutes, 240);
    EXPECT_EQ(warnings, 1);
}

TEST_F(ProfileBoostTest, MultipliersAtATimeStampAddPurchases) {
    EXPECT_EQ(profile().GetActiveMultiplierAtTimeStamp(now()), 1);
    // With no boost and no purchase both figures are 1, so they can be used as factors directly.
    EXPECT_EQ(profile().GetTotalMultiplierAtTimeStamp(now()), 1);
    profile().IncreasePlayerMultiplier(2, true);
    EXPECT_EQ(profile().GetTotalMultiplierAtTimeStamp(now()), 2);
    profile().ActivateBoost(BoostInfo{"2xboost2h", 2, 120, "2h"});
    EXPECT_EQ(profile().GetTotalMultiplierAtTimeStamp(now()), 4);
    // A boost covers the time from its start up to its end. The earliest date lies before the
    // start, so the multiplier there is 1.
    EXPECT_EQ(profile().GetActiveMultiplierAtTimeStamp(DateTime::minValue()), 1);
    EXPECT_EQ(profile().GetActiveMultiplierAtTimeStamp(now() + TimeSpan::fromMinutes(120)), 1);  // end excluded
}

// A purchase with multiplier 1 must not add to the neutral 1 and make 2.
TEST_F(ProfileBoostTest, AnIncomeMultiplierOfOneAloneIsNeutral) {
    profile().IncreasePlayerMultiplier(1, false);
    EXPECT_EQ(profile().GetActiveMultiplierAtTimeStamp(now()), 1);
    EXPECT_EQ(profile().GetTotalMultiplierAtTimeStamp(now()), 1);
}

TEST_F(ProfileBoostTest, TimeStampsCoverEveryChangeAndNeverLieAhead) {
    const DateTime start = now();
    profile().ActivateBoost(BoostInfo{"2xboost10m", 2, 10, "10m"});  // starts at S, ends S+10m
    advanceClock(300);
    profile().ActivateBoost(BoostInfo{"3xboost1h", 3, 60, "1h"});  // starts S+5m
    advanceClock(1500);                                             // now S+30m
    // The list opens with the time asked from and closes with now, with the starts and ends
    // between them in order. The 3x boost ends at S+65m, after now at S+30m, so its end is absent.
    EXPECT_EQ(profile().GetBoostTimeStampList(start - TimeSpan::fromMinutes(1)),
              (std::vector<DateTime>{start - TimeSpan::fromMinutes(1), start, start + TimeSpan::fromMinutes(5),
                                     start + TimeSpan::fromMinutes(10), now()}));

    // A boost saved under a clock that later went back starts after now.
    profile().setupBoostRecords({std::make_shared<const BoostMultiplierRecord>(
        BoostInfo{"5xboost1h", 5, 60, "1h"}, now() + TimeSpan::fromHours(2))});
    const auto stamps = profile().GetBoostTimeStampList(start);
    // The boost starting two hours ahead adds no stamp beyond now, so the last span still ends at
    // the present.
    EXPECT_EQ(stamps.back(), now());
    // Equal neighbours are allowed; a step backwards would give a span of negative length.
    for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_LE(stamps[i - 1], stamps[i]);
}

TEST_F(ProfileBoostTest, RemoveBoostKeepsABoostEndingAtTheCollection) {
    const DateTime start = now();
    profile().ActivateBoost(BoostInfo{"2xboost10m", 2, 10, "10m"});
    profile().ActivateBoost(BoostInfo{"4xboost20m", 4, 20, "20m"});
    // Removal goes by the time passed in, not by the clock, which stands still here. The 2x boost
    // ends exactly at minute 10 and stays; at minute 15 it is past and goes, together with its
    // schedule.
    profile().RemoveBoost(start + TimeSpan::fromMinutes(10));
    EXPECT_EQ(profile().boostMultiplierSeq->count(), 2);
    profile().RemoveBoost(start + TimeSpan::fromMinutes(15));
    ASSERT_EQ(profile().boostMultiplierSeq->count(), 1);
    EXPECT_EQ(boostAt(0)->multiplier, 4);
    EXPECT_FALSE(profile().hasBoostSchedule(2));
}

TEST_F(ProfileBoostTest, LoadingHidesEndedBoostsAndSchedulesRunningOnes) {
    // Started two hours ago for 60 minutes, so it ended an hour ago; the other one has 30 of its
    // 60 minutes left.
    const auto ended = std::make_shared<const BoostMultiplierRecord>(BoostInfo{"2xboost1h", 2, 60, "1h"},
                                                                     now() - TimeSpan::fromHours(2));
    const auto running = std::make_shared<const BoostMultiplierRecord>(BoostInfo{"5xboost1h", 5, 60, "1h"},
                                                                       now() - TimeSpan::fromMinutes(30));
    profile().setupBoostRecords({ended, running});
    // An ended boost stays in the sequence when loaded and is merely not displayed, so its index
    // still holds.
    EXPECT_FALSE(boostAt(0)->display);
    EXPECT_TRUE(boostAt(1)->display);
    EXPECT_FALSE(profile().hasBoostSchedule(2));
    EXPECT_TRUE(profile().hasBoostSchedule(5));
    profile().clearBoostSchedules();
    EXPECT_FALSE(profile().hasBoostSchedule(5));
}

}  // namespace
}  // namespace ProfileTest
