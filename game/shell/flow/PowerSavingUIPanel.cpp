#include "game/shell/flow/PowerSavingUIPanel.h"

#include <string>

#include "framework/foundation/NoDestructor.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/flow/PowerSavingState.h"

namespace Brask::Quarvel {

namespace {

std::shared_ptr<PowerSavingUIPanel>& slot() {
    static LumEngine::NoDestructor<std::shared_ptr<PowerSavingUIPanel>> held;
    return *held;
}

}  // namespace

PowerSavingUIPanel::PowerSavingUIPanel(Token) {}

const std::shared_ptr<PowerSavingUIPanel>& PowerSavingUIPanel::instance() {
    auto& held = slot();
    if (!held) {
        held = std::make_shared<PowerSavingUIPanel>(Token{});
        held->mount(held);
    }
    return held;
}

void PowerSavingUIPanel::resetForTests() { slot().reset(); }

void PowerSavingUIPanel::mount(const std::shared_ptr<PowerSavingUIPanel>& self) {
    bg_->setSwipeCallback([] {
        if (const auto state = PowerSavingState::instance()) state->PhysicalBackButton();
    });
    detachBg_ = LumEngine::observable::Observable::attachSubMap(self, bg_, std::string("bg"));

    const std::weak_ptr<PowerSavingUIPanel> weak = self;
    LaterParts& later = LaterParts::instance();
    currencyReg = later.watchSoftCurrency([weak](const std::string& text) {
        if (const auto panel = weak.lock()) panel->set(kCurrentCashKey, text);
    });
    idleCashReg = later.watchTotalIdleCash([weak](const std::string& text) {
        if (stateNumber(DevStateMachine::instance().currentState()) < stateNumber(TzState::Quarvel_BattleInitialization))
            return;
        if (const auto panel = weak.lock()) panel->set(kIdleCashKey, text);
    });
}

}  // namespace Brask::Quarvel
