#include "game/screens/GameForScreens.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/startup/PanelModels.h"

namespace Brask::Quarvel {

GameForScreens::GameForScreens()
    : showTVPopup([] { PanelModels::instance().showStandIn("tv_popup_panel"); }),
      showAchievementPopup([] { PanelModels::instance().showStandIn("achievement_popup_panel"); }),
      requestAdPopup([](DailyLimitType) { return LumEngine::concurrent::Futures::success(false); }),
      refreshInvasionData([] {
          return LumEngine::concurrent::Future<bool>(
              LumEngine::concurrent::Futures::failure<bool>(std::string("There is no invasion event")));
      }) {}

GameForScreens& GameForScreens::instance() {
    return *LazySingleton<GameForScreens>::get([] { return std::make_unique<GameForScreens>(); });
}

void GameForScreens::resetForTests() { LazySingleton<GameForScreens>::reset(); }

}  // namespace Brask::Quarvel
