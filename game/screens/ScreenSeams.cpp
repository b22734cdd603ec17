/*
 * Serves the one set of seams and gives them defaults that can be called at once, so a screen does
 * not depend on the real part being installed first.
 */
#include "game/screens/ScreenSeams.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/startup/PanelModels.h"

namespace Brask::Quarvel {

// The ad offer resolves immediately to false, and the invasion refresh fails with a message, so
// callers go through their ordinary refusal and failure paths.
ScreenSeams::ScreenSeams()
    : showTVPopup([] { PanelModels::instance().showStandIn("tv_popup_panel"); }),
      showAchievementPopup([] { PanelModels::instance().showStandIn("achievement_popup_panel"); }),
      requestAdPopup([](DailyLimitType) { return LumEngine::concurrent::Futures::success(false); }),
      refreshInvasionData([] {
          return LumEngine::concurrent::Future<bool>(
              LumEngine::concurrent::Futures::failure<bool>(std::string("There is no invasion event")));
      }) {}

ScreenSeams& ScreenSeams::instance() {
    return *LazySingleton<ScreenSeams>::get([] { return std::make_unique<ScreenSeams>(); });
}

void ScreenSeams::resetForTests() { LazySingleton<ScreenSeams>::reset(); }

}  // namespace Brask::Quarvel
