#include "app/ExpeditionWiring.h"

#include <optional>

#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"

namespace Tolvenar {

void ExpeditionWiring::install() {
    using namespace Brask::Quarvel;
    ProfileNeighbours::instance().spawnExpedition = [] { ExpeditionController::instance().spawnExpedition(); };
    auto& seams = GameForScreens::instance();
    seams.activeExpeditionEnd = []() -> std::optional<Platform::DateTime> {
        if (const auto active = UserProfileController::instance().GetActiveExpedition()) return active->endTime();
        return std::nullopt;
    };
    seams.requestAdPopup = [](DailyLimitType type) { return RequestAdPopupUIPanel::instance()->inquire(type); };
}

}  // namespace Tolvenar
