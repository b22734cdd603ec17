/*
 * Routes two consumers to the daily-reward and misc controllers. The screens' seams ask whether
 * the standard reward is available and watch its record; the rating popup's hooks read the reward
 * index and store the popup's answers in the misc record. The callbacks fetch their controller on
 * use, so they see its current state.
 */
#include "app/DailyRewardWiring.h"

#include <cstdint>
#include <optional>

#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "game/screens/GameForScreens.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/misc/MiscDataController.h"

namespace Tolvenar {

void DailyRewardWiring::install() {
    using Brask::Quarvel::DailyRewardController;
    using Brask::Quarvel::DailyRewardRecord;
    using Brask::Quarvel::DailyRewardType;
    using Brask::Quarvel::MiscDataController;
    auto& seams = Brask::Quarvel::GameForScreens::instance();
    seams.standardDailyRewardAvailable = [] {
        return DailyRewardController::instance().IsDailyRewardAvailable(DailyRewardType::StandardDailyReward);
    };
    seams.watchStandardDailyReward = [](std::function<void()> listener) {
        // The listener takes no arguments, so the wrapper drops the changed record and just
        // signals. The result of watchRecord goes back to the caller.
        return DailyRewardController::instance().watchRecord(
            DailyRewardType::StandardDailyReward,
            [listener = std::move(listener)](const DailyRewardRecord&) { listener(); });
    };

    auto& rating = Brask::Quarvel::ConfirmRatingPopupUIPanel::instance()->hooks();
    rating.canShowRatingPopup = [] { return MiscDataController::instance().CanShowRatingPopup(); };
    rating.lastDailyRewardIndex = [] {
        const std::optional<DailyRewardRecord> standard =
            DailyRewardController::instance().record(DailyRewardType::StandardDailyReward);
        // Without a standard record the index reads 0, which the popup cannot tell from a stored
        // index of 0.
        return standard ? standard->lastRewardIndex : std::int32_t{0};
    };
    rating.setLastShowRatingPopupDailyRewardIdx = [](std::int32_t index) {
        // The setter takes a whole record, so the current one is read, one field changed and the
        // result written back. Starting from a fresh record would wipe the other fields.
        Brask::Quarvel::MiscRecord record = MiscDataController::instance().record();
        record.lastShowRatingPopupDailyRewardIdx = index;
        MiscDataController::instance().setRecord(record);
    };
    rating.setHasShowRatingPopup = [] {
        Brask::Quarvel::MiscRecord record = MiscDataController::instance().record();
        record.hasShowRatingPopup = true;
        MiscDataController::instance().setRecord(record);
    };
}

void DailyRewardWiring::providePanels() {
    Brask::Quarvel::PanelModels::instance().provide("daily_reward_popup_panel",
                                                    Brask::Quarvel::DailyRewardPopupUIPanel::instance());
}

}  // namespace Tolvenar
