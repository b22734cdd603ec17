#pragma once

#include "game/mine/idle/IdleCashGainUIPanel.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_IdleCashGain`: the return panel over the mine, bars hidden. The
// player leaves it only through a collect button: the back key does nothing.
class IdleCashGainState final : public QuarvelUIPanelGameState<IdleCashGainState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_IdleCashGain; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return IdleCashGainUIPanel::instance(); }
    [[nodiscard]] bool enableMainCamera() const override { return true; }
    // Closes every open popup first, so that the popups the panel opens stay.
    void onEnter(const ParamPtr& param, TzState prevState) override;
};

// Puts the idle income in place of the seams that wait for it: the profile's
// and the shell's reads of the rates, and the `Quarvel_IdleCashGain` state
// (call before DevStateMachine::init).
void installIdleIncome();

}  // namespace Brask::Quarvel
