/*
 * Shows a picture full screen, either a bare texture or a tower's portrait with its block and
 * voice greeting. Both ShowPortrait overloads set the content and the state first and show the
 * panel last. The optional tower info tells the two cases apart: while it is empty, the two voice
 * handlers do nothing. The state turns inactive when a greeting starts and active again when it is
 * stopped, when another portrait is shown or on clean-up.
 */
#include "game/shell/popup/PortraitPopupUIPanel.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/binder/BinderProperty.h"
#include "game/shell/audio/VOController.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumHost::UI::ActiveInactiveState;

}  // namespace

PortraitPopupUIPanel::PortraitPopupUIPanel(Token) {}

const std::shared_ptr<PortraitPopupUIPanel>& PortraitPopupUIPanel::instance() { return PanelSingleton<PortraitPopupUIPanel>::get(); }

void PortraitPopupUIPanel::resetForTests() { PanelSingleton<PortraitPopupUIPanel>::reset(); }

void PortraitPopupUIPanel::mount(const std::shared_ptr<PortraitPopupUIPanel>& self) {
    // The widgets belong to the panel, so their handlers hold it weakly to avoid an ownership
    // cycle.
    const std::weak_ptr<PortraitPopupUIPanel> weak = self;
    vo_->setLeftClick([weak] {
        const auto popup = weak.lock();
        if (!popup || !popup->info_) return;
        // The event path is the fixed prefix plus the row's sound name: "Foo" gives
        // "event:/GreetingVO/Foo".
        VOController::instance().playGreeting("event:/GreetingVO/" + popup->info_->greetingSound);
        popup->state_->setCurrentState(ActiveInactiveState::inactive);
    });
    voBlock_->setLeftClick([weak] {
        const auto popup = weak.lock();
        if (!popup || !popup->info_) return;
        VOController::instance().stopGreeting();
        popup->state_->setCurrentState(ActiveInactiveState::active);
    });
    cancel_->setLeftClick([weak] {
        // Sent before the popup hides, and outside the weak check, so the tutorial event does not
        // depend on the panel still being alive.
        QelEventManager::instance().triggerEvent(QelTutorialEventID::onPortraitExit);
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, state_, std::string());
    (void)attachSubMap(zooming_, texture_, std::string());
    (void)attachSubMap(self, zooming_, std::string("zoomingScroll"));
    (void)attachSubMap(self, tower_, std::string("tower"));
    (void)attachSubMap(self, vo_, std::string("voButton"));
    (void)attachSubMap(self, voBlock_, std::string("voBlock"));
    (void)attachSubMap(self, cancel_, std::string("cancel"));
    // The state control at the top level brought its own "enable": the popup starts hidden all the same.
    self->set(LumHost::UI::BinderProperty::enabledProperty, false);
}

void PortraitPopupUIPanel::ShowPortrait(const std::string& texturePath) {
    // Forgets the tower shown before, so that a bare picture cannot play its greeting.
    info_.reset();
    texture_->setTexture(texturePath);
    vo_->setEnabled(false);
    state_->setCurrentState(ActiveInactiveState::active);
    showPanel();
}

void PortraitPopupUIPanel::ShowPortrait(const TowerInfo& tower) {
    // Stored by value, because the greeting click comes later and must not depend on the caller's
    // object.
    info_ = tower;
    tower_->SetTowerInfo(tower);
    texture_->setTexture(tower.portraitPath);
    vo_->setEnabled(!GameForShell::instance().tutorialActive());
    // The last portrait may have been left with its greeting playing, so each showing starts from
    // active.
    state_->setCurrentState(ActiveInactiveState::active);
    showPanel();
}

void PortraitPopupUIPanel::hidePanel() {
    // Without this the old portrait would still be set when the panel is next shown.
    texture_->setTexture(kTransparent);
    PopupPanelElement::hidePanel();
}

// The tower info is left in place, so info() still returns the last tower after closing.
void PortraitPopupUIPanel::cleanUp() {
    tower_->unloadModel();
    state_->setCurrentState(ActiveInactiveState::active);
}

}  // namespace Brask::Quarvel
