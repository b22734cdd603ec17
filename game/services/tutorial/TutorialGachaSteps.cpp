/*
 * Entry work for the gacha steps that need more than the shared event handling.
 */
#include "game/services/tutorial/TutorialGachaSteps.h"

#include "game/profile/UserProfileController.h"
#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

void Tutorial1UnlockFirstFloor::setUp() {
    SetCameraActive(true);
    SetCameraScroll(false);
    SetPanels(true);
}

void Tutorial2GachaIcon::setUp() { SetCameraScroll(false); }

void Tutorial3RollFreeGacha::setUp() {
    auto& profile = UserProfileController::instance();
    // Tops up to one ticket only: a balance of 0 becomes 1, while 3 stays 3.
    if (profile.getCurrencyMoney(CurrencyType::GachaTicket) < 1) profile.addMoney(CurrencyType::GachaTicket, 1);
}

}  // namespace Brask::Quarvel
