/*
 * Sets up the cloud save on construction and takes it down on destruction. The constructor goes
 * from the bottom up: the service's folder, the cloud front, the overwrite question's panel, and
 * last the start-up seam that uses them. The destructor undoes this in reverse order.
 */
#include "app/CloudWiring.h"

#include "game/mine/camera/CameraController.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/cloud/CloudStartupCheck.h"
#include "game/profile/cloud/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/savedgames/SavedGamesService.h"

namespace Tolvenar {

using Brask::Quarvel::StartupSteps;

CloudWiring::CloudWiring(const std::filesystem::path& cloudDir) {
    // The folder comes before Init, so the service already points at cloudDir when the cloud front
    // starts.
    Platform::SavedGames::SavedGamesService::instance().setFolder(cloudDir);
    Brask::Quarvel::CloudSaveService::instance().Init();
    Brask::Quarvel::PanelModels::instance().provide("confirm_overwrite_save_popup_panel",
                                                   Brask::Quarvel::ConfirmOverwriteSavePopupUIPanel::instance());

    // The callbacks capture nothing of this object; the start-up's own proceed is passed through
    // to the check.
    StartupSteps::instance().checkCloudSave = [](const std::function<void()>& proceed) {
        Brask::Quarvel::checkCloudOnStart(
            proceed,
            [] { Brask::Quarvel::DevStateMachine::instance().goToState(Brask::Quarvel::TzState::Quarvel_ResetUser); },
            [] {
                // The question stands alone: no loading screen over it, no camera moving behind it.
                Brask::Quarvel::LoadingUIPanel::instance()->hidePanel();
                // The camera controller may not exist yet at start-up, and then there is nothing
                // to switch off.
                if (const auto camera = Brask::Quarvel::CameraController::instance()) camera->setEnabled(false);
            });
    };
}

CloudWiring::~CloudWiring() {
    // The seam is cleared first, so the start-up cannot reach the services while they are being
    // reset.
    StartupSteps::instance().checkCloudSave = nullptr;
    Brask::Quarvel::ConfirmOverwriteSavePopupUIPanel::resetForTests();
    Brask::Quarvel::CloudSaveService::resetForTests();
    Platform::SavedGames::SavedGamesService::resetForTests();
}

void CloudWiring::settleAnswers() { Platform::SavedGames::SavedGamesService::instance().waitForAnswers(); }

}  // namespace Tolvenar
