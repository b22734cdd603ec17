/*
 * Fills two seams with callbacks that look up their target when called: the profile's request for
 * expeditions and the screens' ad question, whose answer is returned to the asker.
 */
#include "app/ExpeditionWiring.h"

#include "game/profile/ProfileNeighbours.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"

namespace Tolvenar {

void ExpeditionWiring::install() {
    using namespace Brask::Quarvel;
    ProfileNeighbours::instance().spawnExpedition = [] { ExpeditionController::instance().spawnExpedition(); };
    GameForScreens::instance().requestAdPopup = [](DailyLimitType type) { return RequestAdPopupUIPanel::instance()->inquire(type); };
}

}  // namespace Tolvenar
