#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// The dark screen after the idle countdown. While it is current, saves stay
// local; leaving it restores the cloud flag and requests one save.
class PowerSavingState final : public QuarvelUIPanelGameState<PowerSavingState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_PowerSaving; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return true; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void onExit(TzState nextState) override;
    // The back key and the screen's swipe: back to Quarvel_Battle while
    // power saving is still current.
    void PhysicalBackButton() override;

    // The cloud flag kept from entry to exit.
    bool temp = false;
};

}  // namespace Brask::Quarvel
