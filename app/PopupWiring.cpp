#include "app/PopupWiring.h"

#include "game/profile/UserProfileController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PopupSeams.h"

namespace Tolvenar {

void wirePopupsToProfile() {
    using Brask::Quarvel::ConfirmationPopupUIPanel;
    Brask::Quarvel::PopupSeams::instance().giveAdBoost = [] {
        Brask::Quarvel::UserProfileController::instance().GiveAdBoost();
    };
    // Its answer is not awaited: the warning only informs.
    Brask::Quarvel::UserProfileController::instance().showAdBoostWarning = [] {
        (void)ConfirmationPopupUIPanel::instance()->inquire("Message_AdboostWarning", "OK",
                                                             ConfirmationPopupUIPanel::Avatar::Collect, false);
    };
}

}  // namespace Tolvenar
