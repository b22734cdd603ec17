#pragma once

#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"
#include "game/shell/flow/TzState.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/StartupSteps.h"

namespace Brask::Quarvel {

// What stands for the battle states while no mine is installed (the mine
// registers its own before these, see DevStateMachine::statesAbove): the
// battle initialisation hides the loading screen and opens an empty mine.
class BattleInitializationStubState final : public QuarvelUIPanelGameState<BattleInitializationStubState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BattleInitialization; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) override {
        if (!StartupSteps::instance().openEmptyMine) return;
        LoadingUIPanel::instance()->hidePanel();
        goToState(TzState::Quarvel_Battle);
    }
};

// The empty mine: the menu bars show, as over the mine; the back key asks whether to quit.
class BattleStubState final : public QuarvelUIPanelGameState<BattleStubState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] bool showMenuUI() const override { return true; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void PhysicalBackButton() override { ConfirmExitPopupUIPanel::instance()->showPanel(); }
};

}  // namespace Brask::Quarvel
