/*
 * Plays the gain-money animation on demand through a model that the component owns. Waking binds
 * the model to the panel and mounts the tween element in it; the button then starts three tweens,
 * and their finish callback drives the rest by tween id.
 */
#include "game/devtools/UpgradeUIPanelDebugController.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/panel/LumUIPanel.h"

namespace Brask::Quarvel {

void UpgradeUIPanelDebugController::awake() {
    if (const auto panel = getComponent<LumHost::UI::LumUIPanel>()) panel->setProperty(map_);
    // The tween stays mounted as long as the component.
    (void)LumEngine::observable::Observable::attachSubMap(map_, tween_, std::string("ani_gain_cash"));
    tween_->setEnabled(false);
    // The panel may keep the model past this component: the callback holds it weakly.
    const std::weak_ptr<UpgradeUIPanelDebugController> weak =
        std::static_pointer_cast<UpgradeUIPanelDebugController>(shared_from_this());
    tween_->setTweenFinishCallback([weak](const std::string& tweenID) {
        if (const auto self = weak.lock()) self->onTweenEnd(tweenID);
    });
}

void UpgradeUIPanelDebugController::onGUI() {
    if (!Platform::GuiLayout::button(kCaption)) return;
    // Waking and the end of an earlier gain both leave the element hidden, so it is shown before
    // its tweens start.
    tween_->setEnabled(true);
    for (const char* id : {"gainReward", "gainRewardMove1a", "gainRewardMove2a"}) tween_->startTween(id);
}

// The second halves, "gainRewardMove1b" and "gainRewardMove2b", match no branch here, which is
// what ends each chain.
void UpgradeUIPanelDebugController::onTweenEnd(const std::string& tweenID) {
    if (tweenID == "gainReward") {
        tween_->setEnabled(false);
    } else if (tweenID == "gainRewardMove1a") {
        tween_->startTween("gainRewardMove1b");
    } else if (tweenID == "gainRewardMove2a") {
        tween_->startTween("gainRewardMove2b");
    }
}

void UpgradeUIPanelDebugController::onGainRewardAnimEnd() { tween_->setEnabled(false); }

}  // namespace Brask::Quarvel
