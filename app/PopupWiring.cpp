/*
 * Fills one callback on each side with a lambda that captures nothing and looks up the other
 * side's singleton only when it runs.
 */
#include "app/PopupWiring.h"

#include "game/profile/UserProfileController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"

namespace Tolvenar {

// A repeated call assigns the same two callbacks again, and nothing here clears them.
void wirePopupsToProfile() {
    using Brask::Quarvel::ConfirmationPopupUIPanel;
    Brask::Quarvel::GameForPopups::instance().giveAdBoost = [] {
        Brask::Quarvel::UserProfileController::instance().GiveAdBoost();
    };
    // Its answer is not awaited: the warning only informs.
    Brask::Quarvel::UserProfileController::instance().showAdBoostWarning = [] {
        ConfirmationPopupUIPanel::instance()->tell("Message_AdboostWarning", "OK",
                                                   ConfirmationPopupUIPanel::Avatar::Collect);
    };
}

}  // namespace Tolvenar
