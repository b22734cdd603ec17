#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/mine/root/BattleStateParams.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/LowerBars.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// The inventory screen's panel model (`InventoryUIPanel::instance`).
[[nodiscard]] std::shared_ptr<LumHost::UI::UIPanelElement> inventoryPanel();

// The game-flow state of an inventory tab (towers, bank managers, elevator
// managers): the top bar, the main camera, the inventory panel; the back key
// and every choice lead to the mine, which applies the choice.
template <class T>
class InventoryState : public QuarvelUIPanelGameState<T> {
public:
    using typename QuarvelUIPanelGameState<T>::PanelPtr;

    void PhysicalBackButton() override { this->goToState(TzState::Quarvel_Battle); }
    [[nodiscard]] bool showMenuUI() const override { return true; }
    [[nodiscard]] PanelPtr myPanel() const override { return inventoryPanel(); }
    [[nodiscard]] bool enableMainCamera() const override { return true; }

    // Managers (either may be none) for the empty posts and towers for the
    // free floors, deepest first.
    void OnEquipAll(BankManagerItemPtr bankManager, ElevatorManagerItemPtr elevatorManager,
                    std::vector<TowerItemPtr> towers) {
        auto param = std::make_shared<BattleStateEquipAllSelectedParam>();
        param->bankManager = std::move(bankManager);
        param->elevatorManager = std::move(elevatorManager);
        param->towerItemList = std::move(towers);
        this->goToState(TzState::Quarvel_Battle, param);
    }
};

// `Quarvel_TowerInventory`: the tower tab for the floor whose slot was tapped
// (a `TowerInventoryStateParam`).
class TowerInventoryState final : public InventoryState<TowerInventoryState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_TowerInventory; }
    // The floor and its tower; without a floor logs an error and goes back
    // to the mine.
    void showPanel(const ParamPtr& param, TzState prevState) override;

    // The tower for the floor (none takes the floor's tower off).
    void onTowerSelected(const TowerItemPtr& tower);
    // Every tower and both managers of the world off.
    void onUnequipAll();

    [[nodiscard]] std::int32_t floor() const noexcept { return floor_; }
    [[nodiscard]] const TowerItemPtr& towerItem() const noexcept { return towerItem_; }

private:
    std::int32_t floor_ = 0;
    TowerItemPtr towerItem_;
};

// `Quarvel_BankManagerInventory`: the bank manager tab.
class BankManagerInventoryState final : public InventoryState<BankManagerInventoryState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BankManagerInventory; }
    void showPanel(const ParamPtr& param, TzState prevState) override;
    // The manager for the bank (none takes the bank's manager off).
    void onBankManagerSelected(const BankManagerItemPtr& manager);
};

// `Quarvel_ElevatorManagerInventory`: the elevator manager tab.
class ElevatorManagerInventoryState final : public InventoryState<ElevatorManagerInventoryState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_ElevatorManagerInventory; }
    void showPanel(const ParamPtr& param, TzState prevState) override;
    // The manager for the warehouse (none takes its manager off).
    void onElevatorManagerSelected(const ElevatorManagerItemPtr& manager);
};

// Registers the three inventory states in place of the shell's stand-ins
// (call before DevStateMachine::init).
void installInventoryStates();

}  // namespace Brask::Quarvel
