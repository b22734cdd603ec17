#include "app/PopupWiring.h"

#include "framework/foundation/EnumReflection.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/cloud/CloudPopups.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"

namespace Tolvenar {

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

    Brask::Quarvel::CloudPopups& cloud = Brask::Quarvel::CloudPopups::instance();
    cloud.confirm = [](const std::string& messageKey, const std::string& buttonKey, const std::string& avatar) {
        const auto icon = LumEngine::enumParse<ConfirmationPopupUIPanel::Avatar>(avatar).value_or(
            ConfirmationPopupUIPanel::Avatar::Quit);
        return ConfirmationPopupUIPanel::instance()->inquire(messageKey, buttonKey, icon, false).map(
            [](const Brask::Quarvel::ConfirmationResponse& response) {
                return response == Brask::Quarvel::ConfirmationResponse::Confirm;
            });
    };
    cloud.localize = [](const std::string& key) { return Brask::Quarvel::LocalizationInfoManager::getString(key); };
}

}  // namespace Tolvenar
