#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Registration.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// What the game's screens ask of the layers above them: the TV drops, the
// daily rewards, the achievements and the ad offer (services) and the
// invasion's data (modes). Each member is a seam with its callee's
// contract; the program's wiring installs every one. One per program. Main
// thread only.
struct GameForScreens {
    // What the left bar reads of one world's TV record.
    struct TVShown {
        bool hasTV = false;
        // When the shown TV expires, on the synchronised clock.
        Platform::DateTime endTime;
    };

    [[nodiscard]] static GameForScreens& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // TVDropController `tvMap`: the record of a world (none when the world
    // has none), and a watch that calls the listener with the world id on
    // every addition or update while the registration is held.
    std::function<std::optional<TVShown>(const std::string& mapID)> tvRecord;
    std::function<LumEngine::concurrent::RegistrationPtr(std::function<void(const std::string& mapID)>)> watchTV;
    // TVDropController `Reset`: every world's TV cleared, the TV timer restarted.
    std::function<void()> resetTV;
    // TVPopupUIPanel `showPanel`: the offer of the current world's TV.
    std::function<void()> showTVPopup;

    // DailyRewardController `IsDailyRewardAvailable` of `StandardDailyReward`,
    // and a watch that calls the listener on every addition or update of a
    // record of that type while the registration is held.
    std::function<bool()> standardDailyRewardAvailable;
    std::function<LumEngine::concurrent::RegistrationPtr(std::function<void()>)> watchStandardDailyReward;

    // AchievementUIPanel `showPanel`: the achievement popup.
    std::function<void()> showAchievementPopup;

    // RequestAdPopupUIPanel `inquire`: the offer of a rewarded ad for a daily
    // allowance; true once an ad was watched to its end, false when the
    // player declined.
    std::function<LumEngine::concurrent::Future<bool>(DailyLimitType)> requestAdPopup;

    // InvasionController `RefreshInvasionData`: the event data fetched and
    // applied; fails when it could not be.
    std::function<LumEngine::concurrent::Future<bool>()> refreshInvasionData;
};

}  // namespace Brask::Quarvel
