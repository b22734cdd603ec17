/*
 * Builds the power-saving panel once and feeds it from two game watches, whose registrations it
 * keeps for as long as it lives. A swipe takes the same path as the back key.
 */
#include "game/shell/flow/PowerSavingUIPanel.h"

#include <string>

#include "game/shell/LazySingleton.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/PowerSavingState.h"

namespace Brask::Quarvel {

PowerSavingUIPanel::PowerSavingUIPanel(Token) {}

const std::shared_ptr<PowerSavingUIPanel>& PowerSavingUIPanel::instance() {
    return LazySingleton<PowerSavingUIPanel, std::shared_ptr<PowerSavingUIPanel>>::get([] {
        auto panel = std::make_shared<PowerSavingUIPanel>(Token{});
        // Mounting waits until the shared pointer exists, since it needs one to attach bg and to
        // derive the weak pointer.
        panel->mount(panel);
        return panel;
    });
}

void PowerSavingUIPanel::resetForTests() {
    LazySingleton<PowerSavingUIPanel, std::shared_ptr<PowerSavingUIPanel>>::reset();
}

void PowerSavingUIPanel::mount(const std::shared_ptr<PowerSavingUIPanel>& self) {
    bg_->setSwipeCallback([] {
        if (const auto state = PowerSavingState::instance()) state->PhysicalBackButton();
    });
    detachBg_ = LumEngine::observable::Observable::attachSubMap(self, bg_, std::string("bg"));

    // The panel owns both registrations, so listeners holding it strongly could keep it alive
    // through a cycle.
    const std::weak_ptr<PowerSavingUIPanel> weak = self;
    GameForShell& game = GameForShell::instance();
    currencyReg = game.watchSoftCurrency([weak](const std::string& text) {
        if (const auto panel = weak.lock()) panel->set(kCurrentCashKey, text);
    });
    idleCashReg = game.watchTotalIdleCash([weak](const std::string& text) {
        const TzState state = DevStateMachine::instance().currentState();
        // Compares state numbers: a total arriving in a state numbered below
        // Quarvel_BattleInitialization is dropped, not stored, so idleCash keeps its old value
        // until the next change.
        if (stateNumber(state) < stateNumber(TzState::Quarvel_BattleInitialization)) return;
        if (const auto panel = weak.lock()) panel->set(kIdleCashKey, text);
    });
}

}  // namespace Brask::Quarvel
