#pragma once

#include <memory>

#include "game/mine/root/ScreenParams.h"
#include "game/screens/LowerBars.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// The game-flow state of an upgrade screen (tower, floor, elevator, bank):
// the top bar shown, the bottom and left bars hidden, the main camera on,
// then the panel; the back key leads to the mine. Any of the four makes the
// moves between them.
template <class T>
class UpgradeState : public QuarvelUIPanelGameState<T> {
public:
    using typename QuarvelUIPanelGameState<T>::ParamPtr;

    [[nodiscard]] bool showMenuUI() const override { return true; }
    [[nodiscard]] bool enableMainCamera() const override { return true; }

    // Entry has shown the menu bars (the top bar among them): the bottom and
    // left bars go, then the panel shows.
    void showPanel(const ParamPtr& param, TzState prevState) override {
        hideLowerBars();
        QuarvelUIPanelGameState<T>::showPanel(param, prevState);
    }

    void PhysicalBackButton() override { this->goToState(TzState::Quarvel_Battle); }

    void showBankUpgrade() { this->goToState(TzState::Quarvel_BankUpgrade); }
    void showElevatorUpgrade() { this->goToState(TzState::Quarvel_ElevatorUpgrade); }
    void showFloorUpgrade(const std::shared_ptr<FloorController>& floorCtrl) {
        this->goToState(TzState::Quarvel_FloorUpgrade, std::make_shared<FloorUpgradeStateParam>(floorCtrl));
    }
    void showTowerUpgrade(const std::shared_ptr<TowerController>& towerCtrl) {
        this->goToState(TzState::Quarvel_TowerUpgrade, std::make_shared<TowerUpgradeStateParam>(towerCtrl));
    }
};

}  // namespace Brask::Quarvel
