#pragma once

#include <memory>

#include "framework/host/statemachine/StateParam.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"
#include "game/shell/flow/TzState.h"
#include "game/shell/startup/BattleStubStates.h"
#include "game/shell/startup/StartupStates.h"

namespace Brask::Quarvel {

// Stand-ins for the screens that later parts of the game build. The code
// that builds one replaces its alias below with the real class.

// What every stand-in screen is, so that tools can tell one from a built screen.
class PlaceholderScreen {
public:
    virtual ~PlaceholderScreen() = default;
    // Where the back key leads from here.
    [[nodiscard]] virtual TzState backState() const = 0;
};

// A screen without bars, camera or panel; the back key leads back to the world
// map when the screen was opened from there, else to the mine, so the player
// is never stuck in a screen that is not built yet.
template <TzState V>
class PlaceholderScreenState final : public QuarvelUIPanelGameState<PlaceholderScreenState<V>>,
                                     public PlaceholderScreen {
public:
    using typename QuarvelUIPanelGameState<PlaceholderScreenState<V>>::PanelPtr;
    using typename QuarvelUIPanelGameState<PlaceholderScreenState<V>>::ParamPtr;

    [[nodiscard]] TzState gameState() const override { return V; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void showPanel(const ParamPtr& /*param*/, TzState prevState) override {
        cameFrom_ = prevState;
    }
    [[nodiscard]] TzState backState() const override {
        return cameFrom_ == TzState::Quarvel_WorldMap ? TzState::Quarvel_WorldMap : TzState::Quarvel_Battle;
    }
    void PhysicalBackButton() override { this->goToState(backState()); }

private:
    TzState cameFrom_ = TzState::None;
};

// The mine and its battle.
using IdleCashGainState = PlaceholderScreenState<TzState::Quarvel_IdleCashGain>;
using BattleCleanUpStubState = PlaceholderScreenState<TzState::Quarvel_BattleCleanUp>;
// The screens layer installs the three inventory screens ahead of their stubs.
using BankManagerInventoryStubState = PlaceholderScreenState<TzState::Quarvel_BankManagerInventory>;
using ElevatorManagerInventoryStubState = PlaceholderScreenState<TzState::Quarvel_ElevatorManagerInventory>;
using BoostInventoryState = PlaceholderScreenState<TzState::Quarvel_BoostInventory>;
using WeaponSelectionState = PlaceholderScreenState<TzState::Quarvel_WeaponSelection>;

// Screens and progression.
using TowerInventoryStubState = PlaceholderScreenState<TzState::Quarvel_TowerInventory>;
// The screens layer installs the four upgrade screens ahead of their stubs.
using TowerUpgradeStubState = PlaceholderScreenState<TzState::Quarvel_TowerUpgrade>;
using FloorUpgradeStubState = PlaceholderScreenState<TzState::Quarvel_FloorUpgrade>;
using ElevatorUpgradeStubState = PlaceholderScreenState<TzState::Quarvel_ElevatorUpgrade>;
using BankUpgradeStubState = PlaceholderScreenState<TzState::Quarvel_BankUpgrade>;
using GachaStubState = PlaceholderScreenState<TzState::Quarvel_Gacha>;
using WorldMapStubState = PlaceholderScreenState<TzState::Quarvel_WorldMap>;
using PrestigeStubState = PlaceholderScreenState<TzState::Quarvel_Prestige>;
using MineOverviewStubState = PlaceholderScreenState<TzState::Quarvel_MineOverview>;
using SpaceShipStubState = PlaceholderScreenState<TzState::Quarvel_SpaceShip>;
using ChestStubState = PlaceholderScreenState<TzState::Quarvel_Chest>;
using ExpeditionStubState = PlaceholderScreenState<TzState::Quarvel_Expedition>;

// Bounty missions and invasion.
using BountyCombatInitializationStubState = PlaceholderScreenState<TzState::Quarvel_BountyCombatInitialization>;
using BountyMissionCombatStubState = PlaceholderScreenState<TzState::Quarvel_BountyCombat>;
using BountyMissionStubState = PlaceholderScreenState<TzState::Quarvel_BountyMission>;
using InvasionStubState = PlaceholderScreenState<TzState::Quarvel_Invasion>;

// Shop.
using ShopStubState = PlaceholderScreenState<TzState::Quarvel_Shop>;

}  // namespace Brask::Quarvel
