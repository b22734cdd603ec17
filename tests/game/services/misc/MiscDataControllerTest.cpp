/*
 * Checks when the package offer and the rating popup may appear, and that the record behind both
 * survives saving, loading and a profile reset. The controller is a singleton, so the tests drive
 * it from outside: they move the clock, set the play time, claim daily rewards or replace its
 * record, then ask for its answer. Time and claimed days gate the two popups separately, while a
 * running tutorial blocks both. The save tests register an owner before they load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/misc/MiscDataController.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "game/services/tutorial/TutorialStates.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "tests/game/services/SaveFolder.h"
#include "tests/game/services/shop/ShopFixture.h"

namespace {

using namespace Brask::Quarvel;

// The helpers are static because they change shared singletons and hold no state of their own.
class MiscDataControllerTest : public ServicesTest::ShopFixture {
protected:
    static MiscDataController& misc() { return MiscDataController::instance(); }
    // Sets the total instead of adding to it, so a later call replaces an earlier one: 14.9 and
    // then 15 means 15 minutes played, not 29.9.
    static void playFor(double minutes) {
        profile().statistics->content()->totalActivePlayTime = Platform::TimeSpan::fromMinutes(minutes);
    }
    // The clock stands still between the claims, so five claims in a row count as five days of the
    // track.
    static void claimStandardDays(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i)
            DailyRewardController::instance().ClaimDailyReward(DailyRewardType::StandardDailyReward);
    }
    // Changes a copy of the whole record and puts it back, which leaves the other fields as they
    // were.
    static void ratingAnsweredAt(std::int32_t index) {
        MiscRecord record = misc().record();
        record.lastShowRatingPopupDailyRewardIdx = index;
        misc().setRecord(record);
    }
};

// Elapsed time counts in whole hours and must exceed two: 12:59 is 2 hours after 10:00 and not
// due, 13:00 is 3 and due. The rows on day 1 guard against reading only the hours part of the
// span, as 24:00 would then give 0 and 26:59 would give 2. A clock set before the last popup is
// not due either.
TEST_F(MiscDataControllerTest, ThePackageOfferIsDueOnceMoreThanTwoWholeHoursPassedAlsoPastAFullDay) {
    setClock(0, 10, 0);
    misc().SetLastPopupTime();
    const struct {
        std::int32_t day, hours, minutes;
        bool due;
    } cases[] = {{0, 12, 59, false}, {0, 13, 0, true},  {1, 9, 59, true},   {1, 10, 0, true},
                 {1, 12, 59, true},  {1, 13, 0, true},  {0, 9, 59, false},  {0, 10, 0, false}};
    for (const auto& each : cases) {
        setClock(each.day, each.hours, each.minutes);
        EXPECT_EQ(misc().NeedToDisplayPopup(), each.due) << each.day << " " << each.hours << ":" << each.minutes;
    }
}

// The index is an output: it receives the position of the offered package, or -1 when no name is
// returned.
TEST_F(MiscDataControllerTest, TheOfferedPackageIsTheFirstNotBoughtAndNoneOnceAllAre) {
    std::int32_t index = 0;
    EXPECT_EQ(misc().GetPackageName(index), "popuppackage0");
    EXPECT_EQ(index, 0);
    profile().BuyLimitedPurchaseIAP("popuppackage0");
    profile().BuyLimitedPurchaseIAP("popuppackage1");
    EXPECT_EQ(misc().GetPackageName(index), "popuppackage2");
    EXPECT_EQ(index, 2);
    for (const char* id : {"popuppackage2", "popuppackage3", "popuppackage4"}) profile().BuyLimitedPurchaseIAP(id);
    EXPECT_EQ(misc().GetPackageName(index), std::nullopt);
    EXPECT_EQ(index, -1);
    // Five hours is longer than the wait, so elapsed time alone must not bring back an offer with
    // nothing left to sell.
    advanceClock(5 * 3600.0);
    EXPECT_FALSE(misc().NeedToDisplayPopup());
}

// The answers agree with a track that starts over after 30 days: 3 claimed after an answer at 28
// makes 3 + 30 - 28 = 5, while 2 makes only 4. An equal index, 7 and 7, counts as a full round and
// not as zero days.
TEST_F(MiscDataControllerTest, TheRatingPopupWaitsFiveClaimedDaysSinceItWasLastAnswered) {
    playFor(15);
    const struct {
        std::int32_t claimed, answeredAt;
        bool allowed;
    } cases[] = {{3, 28, true}, {2, 28, false}, {7, 7, true}, {4, 0, false}, {5, 0, true}};
    for (const auto& each : cases) {
        // Without this the claims of the cases would add up, 3 and then 2 making 5.
        DailyRewardController::resetForTests();
        claimStandardDays(each.claimed);
        ratingAnsweredAt(each.answeredAt);
        EXPECT_EQ(misc().CanShowRatingPopup(), each.allowed) << each.claimed << " vs " << each.answeredAt;
    }
}

// Opens one gate after another, so each refusal has a single cause left by the time it is checked.
// Exactly 15 minutes is enough.
TEST_F(MiscDataControllerTest, TheRatingPopupNeedsAQuarterHourOfPlayAStandardTrackAndNoRatingYet) {
    EXPECT_FALSE(misc().CanShowRatingPopup());  // no standard track
    claimStandardDays(5);
    playFor(14.9);
    EXPECT_FALSE(misc().CanShowRatingPopup());
    playFor(15);
    EXPECT_TRUE(misc().CanShowRatingPopup());
    MiscRecord rated = misc().record();
    rated.hasShowRatingPopup = true;
    misc().setRecord(rated);
    EXPECT_FALSE(misc().CanShowRatingPopup());
}

// A step that needs no screen: enough for the tutorial to run.
class ScreenlessStep final : public TutorialState {
public:
    // The same id is passed to start_ below, so this is the step the tutorial starts with.
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial1_UnlockFirstFloor; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::None; }
    [[nodiscard]] StateRef nextTutorialState() const override { return nullptr; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial1_UnlockFirstFloor; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::None; }
};

TEST_F(MiscDataControllerTest, NeitherThePackageNorTheRatingIsOfferedDuringTheTutorial) {
    setClock(0, 10, 0);
    misc().SetLastPopupTime();
    setClock(1, 10, 0);
    claimStandardDays(5);
    playFor(15);
    // Both must be on offer beforehand, or the refusals during the tutorial would prove nothing.
    ASSERT_TRUE(misc().NeedToDisplayPopup());
    ASSERT_TRUE(misc().CanShowRatingPopup());

    const auto panel = Platform::SceneObject::create("TutorialUI");
    panel->addComponent<TutorialStartUpState>();
    panel->addComponent<ScreenlessStep>();
    panel->addComponent<TutorialStateMachine>();
    panel->addComponent<TutorialController>()->start_(TutorialStateID::Tutorial1_UnlockFirstFloor);
    ASSERT_TRUE(TutorialController::isActive());
    EXPECT_FALSE(misc().NeedToDisplayPopup());
    EXPECT_FALSE(misc().CanShowRatingPopup());
    // Once the panel is gone both offers return with the same clock, claims and play time, so the
    // tutorial only holds them back and uses nothing up.
    Platform::destroyImmediate(panel);
    EXPECT_TRUE(misc().NeedToDisplayPopup());
    EXPECT_TRUE(misc().CanShowRatingPopup());
}

TEST_F(MiscDataControllerTest, AnUnreadableRecordIsMadeAnewAndTheRestOfTheSaveLoads) {
    ServicesTest::SaveFolder save;
    MiscDataController::registerSaveOwner();
    DailyRewardController::registerSaveOwner();
    DailyRewardRecord standard;
    standard.lastRewardIndex = 6;
    // The misc entry holds a serialized string where a record is expected, while the daily reward
    // entry is well formed. One bad entry must not stop the other from loading.
    save.write("1.4.0", {{MiscDataController::saveName, Platform::BinarySerializer::serialize(std::string("old"))},
                         {DailyRewardController::saveName,
                          Platform::BinarySerializer::serialize(std::vector<DailyRewardRecord>{standard})}});
    // Moves time on before the load, so a record made during it can be told from an older one by
    // its popup time.
    advanceClock(3600.0);
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_TRUE(log.contains("Misc record reset."));
    EXPECT_EQ(misc().record().lastPopupTime, SynchronizedTime::now());
    EXPECT_EQ(DailyRewardController::instance().record(DailyRewardType::StandardDailyReward)->lastRewardIndex, 6);
}

TEST_F(MiscDataControllerTest, TheRecordIsSavedLoadedAndLeftAloneByTheProfileReset) {
    ServicesTest::SaveFolder save;
    MiscDataController::registerSaveOwner();
    MiscRecord stored = misc().record();
    stored.hasShowRatingPopup = true;
    stored.lastShowRatingPopupDailyRewardIdx = 12;
    misc().setRecord(stored);
    save.saveNow();

    SaveLoadHandler::ResetLocalData();
    EXPECT_EQ(misc().record(), stored);
    // Drops the values in memory, so the equality after the load has to come from the file.
    MiscDataController::resetForTests();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(misc().record(), stored);
    EXPECT_FALSE(log.contains("Misc record reset."));
}

}  // namespace
