/*
 * Claims daily rewards on the standard and the premium track under a clock that the tests set. The
 * popup's collect button checks the day and the quota, moves the track's record on by one, pays
 * the reward and queues the received items; the day tiles, the button and the countdown then
 * follow from the record. A standard track can be claimed once a calendar day and restarts on the
 * day after its last reward, while a premium track also uses up bought days. The last tests take
 * the records through the save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "tests/game/services/SaveFolder.h"
#include "tests/game/services/shop/ShopFixture.h"

namespace {

using namespace Brask::Quarvel;
using LumHost::UI::ActiveInactiveState;

constexpr DailyRewardType kStandard = DailyRewardType::StandardDailyReward;
constexpr DailyRewardType kPremium = DailyRewardType::PremiumDailyReward;

class DailyRewardTest : public ServicesTest::ShopFixture {
protected:
    DailyRewardTest() {
        ConfirmRatingPopupUIPanel::resetForTests();
        // Counts how often the rating is asked for and declines it, so no rating popup gets in the
        // way of the checks.
        ConfirmRatingPopupUIPanel::instance()->hooks().canShowRatingPopup = [this] {
            ++ratingAsked;
            return false;
        };
    }
    // The hook above refers to this fixture and the popup is shared between tests, so it must go
    // before the fixture does.
    ~DailyRewardTest() override { ConfirmRatingPopupUIPanel::resetForTests(); }

    static DailyRewardController& controller() { return DailyRewardController::instance(); }
    static const std::shared_ptr<DailyRewardPopupUIPanel>& popup() { return DailyRewardPopupUIPanel::instance(); }
    // The last day claimed, 0 before the first. The track must have a record, as the pointer is
    // followed unchecked.
    static std::int32_t claimed(DailyRewardType type) { return controller().record(type)->lastRewardIndex; }
    // The days' states, in order.
    static std::vector<DailyItemState> days() {
        std::vector<DailyItemState> states;
        popup()->items()->forEach(
            [&states](const std::shared_ptr<DailyRewardItemUI>& day) { states.push_back(day->currentState()); });
        return states;
    }
    // The first claimedDays tiles are claimed, the next one is current if asked for, and the rest
    // are normal: expected(7, 1, false) is one claimed day and six normal ones. With 7 of 7
    // claimed there is no tile left to be current.
    static std::vector<DailyItemState> expected(std::size_t count, std::size_t claimedDays, bool current) {
        std::vector<DailyItemState> states(count, DailyItemState::normal);
        for (std::size_t i = 0; i < claimedDays && i < count; ++i) states[i] = DailyItemState::claimed;
        if (current && claimedDays < count) states[claimedDays] = DailyItemState::current;
        return states;
    }
    static void confirmReceivedItems() {
        while (received()->shown()) received()->displayNext();
    }
    // The claim, its received items confirmed.
    static void claim() {
        popup()->OnCollectBtnPressed();
        // Does nothing if the press claimed nothing, so claim() also serves the tests that expect
        // a refusal.
        confirmReceivedItems();
    }

    int ratingAsked = 0;
};

TEST_F(DailyRewardTest, ANewPlayerClaimsDayOneAndThenCountsDownToMidnight) {
    controller().loadDailyRewardDataFromLocal();
    setClock(0, 22, 0);
    popup()->inquire(kStandard);
    EXPECT_TRUE(popup()->enabled());
    EXPECT_EQ(popup()->uiState()->currentState(), ActiveInactiveState::active);
    EXPECT_EQ(days(), expected(7, 0, true));
    EXPECT_EQ(popup()->collect()->currentState(), ActiveInactiveState::active);
    EXPECT_FALSE(popup()->countdown()->enabled());

    claim();
    EXPECT_EQ(balance(CurrencyType::Hard), 20);
    // Day two is not current yet, as it cannot be claimed before midnight.
    EXPECT_EQ(days(), expected(7, 1, false));
    EXPECT_EQ(popup()->collect()->currentState(), ActiveInactiveState::inactive);
    EXPECT_TRUE(popup()->countdown()->enabled());
    EXPECT_TRUE(popup()->countdown()->active());
    // From 22:00 to midnight, in seconds.
    EXPECT_DOUBLE_EQ(popup()->countdown()->duration(), 2 * 3600.0);
}

TEST_F(DailyRewardTest, OneClaimPerSynchronisedDayAcrossMidnight) {
    controller().loadDailyRewardDataFromLocal();
    popup()->inquire(kStandard);
    const struct {
        // The calendar day counts and not the hours passed: 23:59 and 0:00 are a minute apart and
        // both give a reward, while 0:01 and 23:59 of the same day give none.
        std::int32_t day, hours, minutes, claimedAfter;
    } steps[] = {{0, 23, 59, 1}, {1, 0, 0, 2}, {1, 0, 1, 2}, {1, 23, 59, 2}, {2, 0, 0, 3}};
    for (const auto& step : steps) {
        setClock(step.day, step.hours, step.minutes);
        claim();
        EXPECT_EQ(claimed(kStandard), step.claimedAfter) << step.day << " " << step.hours << ":" << step.minutes;
    }
}

TEST_F(DailyRewardTest, AFinishedTrackShowsEveryDayClaimedUntilTheNextDayRestartsIt) {
    controller().loadDailyRewardDataFromLocal();
    setClock(0, 12, 0);
    // The controller's own claim has no limit of one a day, so a track can be finished at noon. It
    // pays nothing either: the balance further down holds just the 20 of the later claim.
    for (int i = 0; i < 7; ++i) controller().ClaimDailyReward(kStandard);
    popup()->inquire(kStandard);
    EXPECT_EQ(days(), expected(7, 7, false));
    EXPECT_EQ(popup()->collect()->currentState(), ActiveInactiveState::inactive);

    setClock(1, 0, 0);
    popup()->RefreshDailyRewardList();
    EXPECT_EQ(days(), expected(7, 0, true));
    EXPECT_EQ(popup()->collect()->currentState(), ActiveInactiveState::active);
    claim();
    // Day one of a new round, not an eighth day.
    EXPECT_EQ(claimed(kStandard), 1);
    EXPECT_EQ(balance(CurrencyType::Hard), 20);
}

TEST_F(DailyRewardTest, AClaimOnANewDayRestartsAFinishedTrackThePopupHasNotRefreshed) {
    controller().loadDailyRewardDataFromLocal();
    setClock(0, 12, 0);
    for (int i = 0; i < 7; ++i) controller().ClaimDailyReward(kStandard);
    popup()->inquire(kStandard);
    // The tiles still show the finished track when the button is pressed, so the claim itself has
    // to notice the new day and restart.
    setClock(1, 9, 0);
    claim();
    EXPECT_EQ(claimed(kStandard), 1);
    EXPECT_EQ(balance(CurrencyType::Hard), 20);
    EXPECT_EQ(days(), expected(7, 1, false));
}

TEST_F(DailyRewardTest, ATrackWithoutDaysClaimsNothingAndKeepsItsQuota) {
    // Takes the reward tables away, so the track has a record and a quota but no day to give.
    DailyRewardInfoManager::resetForTests();
    controller().AddDailyRewardQuota(kPremium, 2);
    popup()->inquire(kPremium);
    claim();
    EXPECT_EQ(claimed(kPremium), 0);
    // A bought day is spent only if a reward is found for it, so both days are still there.
    EXPECT_EQ(controller().record(kPremium)->availableQuota, 2);
    EXPECT_TRUE(log.contains("No daily reward day 1 on the track PremiumDailyReward"));
}

TEST_F(DailyRewardTest, SevenBoughtPremiumDaysGiveSevenClaimsOnSevenDays) {
    EXPECT_FALSE(controller().HasQuota(kPremium));
    EXPECT_FALSE(controller().IsDailyRewardAvailable(kPremium));
    controller().AddDailyRewardQuota(kPremium, 7);
    popup()->inquire(kPremium);
    // Two claims a day for eight days. The second claim of a day gives nothing, and on the eighth
    // day the seven bought days are used up, so the track stays at 7 and does not restart.
    for (std::int32_t day = 1; day <= 8; ++day) {
        setClock(day, 10, 0);
        claim();
        claim();
        EXPECT_EQ(claimed(kPremium), std::min(day, 7)) << day;
    }
    EXPECT_EQ(controller().record(kPremium)->availableQuota, 0);
    EXPECT_FALSE(controller().HasQuota(kPremium));
    // A record made with its defaults has a quota without any being added.
    EXPECT_TRUE(DailyRewardController::HasQuota(DailyRewardRecord{}));
}

TEST_F(DailyRewardTest, ThePreviewShowsTheDaysAndClaimsNothing) {
    controller().loadDailyRewardDataFromLocal();
    popup()->preview(kPremium);
    EXPECT_EQ(popup()->uiState()->currentState(), ActiveInactiveState::inactive);
    // No tile is current in a preview, although day one has not been claimed.
    EXPECT_EQ(days(), expected(7, 0, false));
    popup()->preview(kStandard);
    // The button is pressed all the same, and the record must not move.
    claim();
    EXPECT_EQ(claimed(kStandard), 0);
}

TEST_F(DailyRewardTest, TheRatingIsAskedAfterTheQueueOfADayAboveOne) {
    DailyRewardInfoManager::resetForTests();
    DailyRewardInfoManager::instance()->add(std::make_shared<const DailyRewardInfo>(DailyRewardInfo{
        kStandard, {{1, "hardcurrency(Hard, 10)"}, {2, "hardcurrency(Hard, 20)"}, {3, "hardcurrency(Hard, 30)"}}}));
    controller().loadDailyRewardDataFromLocal();
    popup()->inquire(kStandard);
    setClock(1, 10, 0);
    // Pressed without claim(), so that the rating can be checked between the press and the last
    // confirmed item.
    popup()->OnCollectBtnPressed();
    confirmReceivedItems();
    // Day one does not ask for a rating, even with its items confirmed.
    EXPECT_EQ(ratingAsked, 0);

    setClock(2, 10, 0);
    popup()->OnCollectBtnPressed();
    // Not asked yet: the received item is still on show, and the question waits for the queue to
    // empty.
    EXPECT_EQ(ratingAsked, 0);
    confirmReceivedItems();
    EXPECT_EQ(ratingAsked, 1);
}

TEST_F(DailyRewardTest, EachRewardHasItsPicture) {
    // The amount picks the picture of hard currency, with 20 as the first amount of super_cash_1
    // and 19 still on super_cash_0. Rewards without a picture of their own fall back to daily_none
    // and are logged.
    const struct {
        const char* command;
        const char* sprite;
        const char* text;
    } cases[] = {
        {"hardcurrency(Hard, 200)", "super_cash_5", ""},
        {"hardcurrency(Hard, 30)", "super_cash_2", ""},
        {"hardcurrency(Hard, 20)", "super_cash_1", ""},
        {"hardcurrency(Hard, 19)", "super_cash_0", ""},
        {"hardcurrency(Hard, 5)", "super_cash_0", ""},
        {"boost(10xboost1h, 1)", "buff_5", "x10"},
        {"instantcash(InstantCash30m, 1)", "buff_3", "30m"},
        {"chest(RareChest, 1)", "RareChest", ""},
        {"currency(gachaticket, 3)", "gachaTicketCurrency", ""},
        {"currency(Hard, 3)", "daily_none", ""},
        {"tower(tw05, 1)", "daily_none", ""},
    };
    for (const auto& each : cases) {
        const auto day = DailyRewardItemUI::create({4, each.command}, kStandard);
        EXPECT_EQ(day->rewardSprite()->get("spriteName").as<std::string>(), each.sprite) << each.command;
        EXPECT_EQ(day->rewardSprite()->get("text").as<std::string>(), each.text) << each.command;
        EXPECT_EQ(day->get("dateLabel").as<std::string>(), "4");
        EXPECT_EQ(day->currentState(), DailyItemState::normal);
    }
    // The amount is shown even where the currency has no picture.
    EXPECT_EQ(DailyRewardItemUI::create({1, "currency(Hard, 3)"}, kStandard)->get("rewardLabel").as<std::string>(), "3");
    EXPECT_TRUE(log.contains("Daily Reward Currency Type Not Supported"));
    EXPECT_TRUE(log.contains("Daily Reward Type Not Supported"));
}

TEST_F(DailyRewardTest, ASaveBeforeOneFourHoldsTheStandardRecordAlone) {
    ServicesTest::SaveFolder save;
    DailyRewardController::registerSaveOwner();
    // Marked as premium on purpose: the load must file it under the standard track whatever type
    // it carries.
    DailyRewardRecord old;
    old.type = kPremium;
    old.lastRewardIndex = 4;
    // One bare record in place of the two tracks that later saves hold.
    save.write("1.3.5", {{DailyRewardController::saveName, Platform::BinarySerializer::serialize(old)}});
    SaveLoadHandler::LoadFromLocalData();
    ASSERT_TRUE(controller().record(kStandard));
    EXPECT_EQ(claimed(kStandard), 4);
    EXPECT_FALSE(controller().record(kPremium));
}

TEST_F(DailyRewardTest, BothTracksAreSavedAndLoadedAndAResetEmptiesThem) {
    ServicesTest::SaveFolder save;
    DailyRewardController::registerSaveOwner();
    SaveLoadHandler::LoadFromLocalData();
    controller().ClaimDailyReward(kStandard);
    controller().AddDailyRewardQuota(kPremium, 3);
    save.saveNow();

    // Empties the memory, so the claim and the quota below must have come back from the save.
    DailyRewardController::resetForTests();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(claimed(kStandard), 1);
    EXPECT_EQ(controller().record(kPremium)->availableQuota, 3);

    SaveLoadHandler::ResetLocalData();
    EXPECT_EQ(controller().dailyRewardRecordMap()->count(), 0);
}

}  // namespace
