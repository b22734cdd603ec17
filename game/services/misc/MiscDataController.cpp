/*
 * Keeps the misc record and answers from it whether a package offer or the rating popup is due.
 * Both questions combine the record with state held elsewhere: the tutorial, the profile's
 * purchases and play time, and the daily reward position. The record lives in the single
 * controller, is written and read through the save handler, and is replaced by a new one when a
 * stored entry cannot be read. SetLastPopupTime starts the next offer's waiting time, so it has to
 * follow each answered offer.
 */
#include "game/services/misc/MiscDataController.h"

#include <string>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/tutorial/TutorialController.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {
std::optional<MiscDataController>& slot() {
    static std::optional<MiscDataController> controller;
    return controller;
}

constexpr std::int32_t kPackageCount = 5;
constexpr std::int64_t kHoursBetweenOffers = 2;
constexpr double kMinutesPlayedBeforeRating = 15.0;
constexpr std::int32_t kRatingPeriodWrap = 30;

// The present time as last offer makes a new record wait the full period before its first offer; a
// default time would not carry that meaning.
MiscRecord newRecord() {
    MiscRecord record;
    record.lastPopupTime = SynchronizedTime::now();
    return record;
}
}  // namespace

MiscDataController& MiscDataController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void MiscDataController::resetForTests() { slot().reset(); }

MiscDataController::MiscDataController() : record_(newRecord()) {}

std::optional<std::string> MiscDataController::GetPackageName(std::int32_t& index) const {
    const UserProfileController& profile = UserProfileController::instance();
    // The lowest unbought index wins, whatever was bought above it: with 0 and 1 bought the answer
    // is "popuppackage2" and index 2, with only 1 bought it is "popuppackage0".
    for (std::int32_t i = 0; i < kPackageCount; ++i) {
        std::string productId = std::string(productIDPrefix) + std::to_string(i);
        if (profile.GetIAPPurchasedTimes(productId) <= 0) {
            index = i;
            return productId;
        }
    }
    index = -1;
    return std::nullopt;
}

std::optional<std::string> MiscDataController::GetPackageName() const {
    std::int32_t index = -1;
    return GetPackageName(index);
}

bool MiscDataController::NeedToDisplayPopup() const {
    if (TutorialController::isActive() || !GetPackageName()) return false;
    // Whole hours since the last answer, not their remainder of a day: the
    // offer stays due past a full day.
    const Platform::TimeSpan since = SynchronizedTime::timeSince(record_.lastPopupTime);
    // The division drops the started hour and the comparison is strict, so three full hours must
    // pass: 2 h 59 min gives 2, not due; 3 h gives 3, due.
    return since.ticks() / Platform::TimeSpan::kTicksPerHour > kHoursBetweenOffers;
}

void MiscDataController::SetLastPopupTime() { record_.lastPopupTime = SynchronizedTime::now(); }

bool MiscDataController::CanShowRatingPopup() const {
    if (record_.hasShowRatingPopup || TutorialController::isActive()) return false;
    const UserProfileController& profile = UserProfileController::instance();
    // The count is tested first because content() is dereferenced right after it.
    if (profile.statistics->count() == 0 ||
        profile.statistics->content()->totalActivePlayTime.totalMinutes() < kMinutesPlayedBeforeRating)
        return false;
    const std::optional<DailyRewardRecord> standard =
        DailyRewardController::instance().record(DailyRewardType::StandardDailyReward);
    if (!standard) return false;
    std::int32_t claimedSince = standard->lastRewardIndex - record_.lastShowRatingPopupDailyRewardIdx;
    // The reward index starts over, so a difference of zero or less is taken as a wrap: last shown
    // at 28 and now at 3 gives -25 + 30 = 5, just enough to show again.
    if (claimedSince <= 0) claimedSince += kRatingPeriodWrap;
    return claimedSince >= PeriodForShowRatingPopupAgain;
}

void MiscDataController::saveMiscDataToLocal() const { SaveLoadHandler::writeSaveFile(saveName, record_); }

void MiscDataController::loadMiscDataFromLocal() {
    // The handler skips an entry it cannot read without calling either
    // answer; that is the case left over.
    bool answered = false;
    // Both callbacks capture the local flag by reference, so they must run before this call
    // returns. The second one leaves record_ untouched.
    SaveLoadHandler::readSaveFileAs<MiscRecord>(
        saveName,
        [this, &answered](const MiscRecord& stored) {
            answered = true;
            record_ = stored;
        },
        [&answered] { answered = true; });
    if (answered) return;
    record_ = newRecord();
    Platform::Debug::log("Misc record reset.");
}

void MiscDataController::registerSaveOwner() {
    // A player reset leaves the record as it is; only a refused load empties it.
    SaveLoadHandler::registerOwner(SaveOwner::MiscFlags, {.save = [] { instance().saveMiscDataToLocal(); },
                                                          .load = [] { instance().loadMiscDataFromLocal(); },
                                                          .reset = [] { instance().record_ = newRecord(); }});
}

}  // namespace Brask::Quarvel
