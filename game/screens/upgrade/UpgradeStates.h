#pragma once

#include "game/screens/upgrade/BankUpgradeUIPanel.h"
#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"
#include "game/screens/upgrade/UpgradeState.h"

namespace Brask::Quarvel {

// `Quarvel_TowerUpgrade`: the tower upgrade screen for the parameter's tower.
class TowerUpgradeState final : public UpgradeState<TowerUpgradeState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_TowerUpgrade; }
    [[nodiscard]] PanelPtr myPanel() const override { return TowerUpgradeUIPanel::instance(); }
    // Shows the panel for the `TowerUpgradeStateParam`'s tower; without a
    // standing tower logs an error and goes back to the mine.
    void showPanel(const ParamPtr& param, TzState prevState) override;
};

// `Quarvel_ElevatorUpgrade`: the current world's elevator.
class ElevatorUpgradeState final : public UpgradeState<ElevatorUpgradeState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_ElevatorUpgrade; }
    [[nodiscard]] PanelPtr myPanel() const override { return ElevatorUpgradeUIPanel::instance(); }
};

// `Quarvel_BankUpgrade`: the current world's bank.
class BankUpgradeState final : public UpgradeState<BankUpgradeState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BankUpgrade; }
    [[nodiscard]] PanelPtr myPanel() const override { return BankUpgradeUIPanel::instance(); }
};

// Registers the tower, elevator and bank upgrade states in place of the
// shell's stand-ins (call before DevStateMachine::init).
void installUpgradeStates();

}  // namespace Brask::Quarvel
