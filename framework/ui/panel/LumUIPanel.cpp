/*
 * Takes the scene object's name as the panel name when told to, keeping the set name if there is
 * no object, then claims it.
 */
#include "framework/ui/panel/LumUIPanel.h"

#include "framework/ui/panel/UIController.h"

namespace LumHost::UI {

void LumUIPanel::start() {
    LumScope::start();
    if (useSceneObjectName) {
        if (const auto owner = sceneObject()) panelName = owner->name();
    }
    UIController::instance().claimPanelNamespace(panelName, selfAs<LumUIPanel>());
}

}  // namespace LumHost::UI
