#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Registration.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// The calls of the game's screens into parts built later, in the manner of
// GameForShell: each seam has its callee's contract and a default that
// answers as a game without that part would. The code that builds the
// callee installs the real call. One per program. Main thread only.
struct GameForScreens {
    // What the left bar reads of one world's TV record.
    struct TVShown {
        bool hasTV = false;
        // When the shown TV expires, on the synchronised clock.
        Platform::DateTime endTime;
    };

    [[nodiscard]] static GameForScreens& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    // LeftBarUIPanel `showPanel` (true) / `hidePanel` (false).
    std::function<void(bool)> showLeftBar = [](bool) {};
    // LeftBarUIPanel `OnEndTutorial`: the bar's buttons the tutorial hid come back.
    std::function<void()> endTutorialOnLeftBar = [] {};

    // TVDropController `tvMap`: the record of a world (none when the world
    // has none), and a watch that calls the listener with the world id on
    // every addition or update while the registration is held (none: no TVs).
    std::function<std::optional<TVShown>(const std::string& mapID)> tvRecord =
        [](const std::string&) -> std::optional<TVShown> { return std::nullopt; };
    std::function<LumEngine::concurrent::RegistrationPtr(std::function<void(const std::string& mapID)>)> watchTV =
        [](std::function<void(const std::string&)>) { return LumEngine::concurrent::RegistrationPtr(); };
    // TVDropController `Reset`: every world's TV cleared, the TV timer restarted.
    std::function<void()> resetTV = [] {};
    // TVPopupUIPanel `showPanel`: the offer of the current world's TV.
    std::function<void()> showTVPopup;

    // DailyRewardController `IsDailyRewardAvailable` of `StandardDailyReward`,
    // and a watch that calls the listener on every addition or update of a
    // record of that type while the registration is held.
    std::function<bool()> standardDailyRewardAvailable = [] { return false; };
    std::function<LumEngine::concurrent::RegistrationPtr(std::function<void()>)> watchStandardDailyReward =
        [](std::function<void()>) { return LumEngine::concurrent::RegistrationPtr(); };

    // AchievementUIPanel `showPanel`: the achievement popup.
    std::function<void()> showAchievementPopup;

    // UserProfileController `GetActiveExpedition`: the end time of the active
    // expedition, none while there is none.
    std::function<std::optional<Platform::DateTime>()> activeExpeditionEnd = [] {
        return std::optional<Platform::DateTime>();
    };

    // RequestAdPopupUIPanel `inquire`: the offer of a rewarded ad for a daily
    // allowance; true once an ad was watched to its end, false when the
    // player declined (none: no ad is ever offered).
    std::function<LumEngine::concurrent::Future<bool>(DailyLimitType)> requestAdPopup;

    // InvasionController `RefreshInvasionData`: the event data fetched and
    // applied; fails when it could not be.
    std::function<LumEngine::concurrent::Future<bool>()> refreshInvasionData;

    GameForScreens();
};

}  // namespace Brask::Quarvel
