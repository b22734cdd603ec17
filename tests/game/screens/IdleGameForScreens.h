#pragma once

#include <optional>
#include <string>

#include "framework/foundation/concurrent/Futures.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/bars/TopBarPopups.h"

namespace ScreenTest {

// The screens' view of the layers above them as a game without them would
// answer: no TVs, no daily reward due, no ad watched, no invasion event, and
// the popups above open nothing. A test that watches a seam installs its own.
inline void idleGameForScreens() {
    using Brask::Quarvel::GameForScreens;
    namespace concurrent = LumEngine::concurrent;
    GameForScreens::resetForTests();
    GameForScreens& game = GameForScreens::instance();
    game.tvRecord = [](const std::string&) -> std::optional<GameForScreens::TVShown> { return std::nullopt; };
    game.watchTV = [](const std::function<void(const std::string&)>&) { return concurrent::RegistrationPtr{}; };
    game.resetTV = [] {};
    game.showTVPopup = [] {};
    game.standardDailyRewardAvailable = [] { return false; };
    game.watchStandardDailyReward = [](const std::function<void()>&) { return concurrent::RegistrationPtr{}; };
    game.showAchievementPopup = [] {};
    game.requestAdPopup = [](Brask::Quarvel::DailyLimitType) { return concurrent::Futures::success(false); };
    game.refreshInvasionData = [] {
        return concurrent::Future<bool>(concurrent::Futures::failure<bool>(std::string("There is no invasion event")));
    };

    Brask::Quarvel::TopBarPopups::resetForTests();
    Brask::Quarvel::TopBarPopups& top = Brask::Quarvel::TopBarPopups::instance();
    top.showReferralPopup = [] {};
    top.showSubscriptionOverview = [] {};
}

}  // namespace ScreenTest
