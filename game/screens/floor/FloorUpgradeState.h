#pragma once

#include "game/screens/floor/FloorUpgradeUIPanel.h"
#include "game/screens/upgrade/UpgradeState.h"

namespace Brask::Quarvel {

// `Quarvel_FloorUpgrade`: the information screen of the parameter's floor,
// under the top bar.
class FloorUpgradeState final : public UpgradeState<FloorUpgradeState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_FloorUpgrade; }
    [[nodiscard]] PanelPtr myPanel() const override { return FloorUpgradeUIPanel::instance(); }
    // The bottom and left bars hidden, then the panel for the
    // `FloorUpgradeStateParam`'s floor; without a floor logs an error and
    // goes back to the mine.
    void showPanel(const ParamPtr& param, TzState prevState) override;
};

// Registers the floor information state in place of the shell's stand-in
// (call before DevStateMachine::init).
void installFloorUpgradeState();

}  // namespace Brask::Quarvel
