/*
 * Gives the buttons their click actions, publishes them under their keys and keeps the map arrow
 * in step with the notifier flags. Clicks change the game's state, except on the advertisement
 * button, which requests a boost. PanelSingleton hands out the instance, and mount needs a shared
 * pointer to it for the sub-maps and the weak callback.
 */
#include "game/shell/popup/BottomUIPanel.h"

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

void goTo(TzState state) { DevStateMachine::instance().goToState(state); }

}  // namespace

BottomUIPanel::BottomUIPanel(Token) {
    // The array starts with null pointers and mount calls into every button, so they are filled
    // here first.
    for (auto& button : buttons_) button = LumHost::UI::ButtonElement::create();
}

const std::shared_ptr<BottomUIPanel>& BottomUIPanel::instance() { return PanelSingleton<BottomUIPanel>::get(); }

void BottomUIPanel::resetForTests() { PanelSingleton<BottomUIPanel>::reset(); }

void BottomUIPanel::mount(const std::shared_ptr<BottomUIPanel>& self) {
    button(ButtonType::iap)->setLeftClick([] { goTo(TzState::Quarvel_Shop); });
    button(ButtonType::boost)->setLeftClick([] { goTo(TzState::Quarvel_BoostInventory); });
    button(ButtonType::inventory)->setLeftClick([] { goTo(TzState::Quarvel_MineOverview); });
    button(ButtonType::map)->setLeftClick([] { goTo(TzState::Quarvel_WorldMap); });
    button(ButtonType::watch)->setLeftClick([] {
        GameForPopups::instance().requestAdBoost().onSuccess([](const bool& watched) {
            if (watched) GameForPopups::instance().giveAdBoost();
        });
    });
    using LumEngine::observable::Observable::attachSubMap;
    // The enumerators' names become the keys, such as "iap", so renaming one changes its key.
    for (const ButtonType type : LumEngine::enumValues<ButtonType>()) {
        (void)attachSubMap(self, button(type), LumEngine::enumName(type));
    }
    arrow_->setEnabled(false);
    (void)attachSubMap(button(ButtonType::map), arrow_, std::string("arrow"));

    // The panel keeps the registration, so a strong pointer in its callbacks could keep the panel
    // alive through itself.
    const std::weak_ptr<BottomUIPanel> weak = self;
    const auto update = [weak] {
        if (const auto bar = weak.lock()) bar->UpdateWorldArrow();
    };
    // The three callbacks run the same update, which ignores the changed entry and asks for the
    // world flag afresh.
    worldNotifyReg = LumEngine::observable::BulkChangeExtension::register_<std::string, NotifierFlag>(
        NotifyController::instance().notifierMap(), [update](const std::string&, NotifierFlag) { update(); },
        [update](const std::string&, NotifierFlag) { update(); },
        [update](const std::string&, NotifierFlag, NotifierFlag) { update(); });
}

void BottomUIPanel::showPanel() {
    // A call during a tutorial is dropped, not remembered: the bar needs another call afterwards.
    if (GameForShell::instance().tutorialActive()) return;
    UIPanelElement::showPanel();
}

void BottomUIPanel::UpdateWorldArrow() { arrow_->setEnabled(NotifyController::instance().ShouldNotifyWorld()); }

}  // namespace Brask::Quarvel
