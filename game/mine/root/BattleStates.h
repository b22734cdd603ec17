#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "game/mine/root/BattleStateParams.h"
#include "game/mine/root/TemplateStep.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"
#include "game/shell/flow/TzState.h"

namespace Brask::Quarvel {

class FloorController;
class TowerController;
struct TowerInfo;

// `Quarvel_BattleInitialization`: loads the current world's templates into
// pools, builds the mine and starts it. A failed load offers a retry.
class BattleInitializationState final : public QuarvelUIPanelGameState<BattleInitializationState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BattleInitialization; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void showPanel(const ParamPtr& param, TzState prevState) override;
    void onExit(TzState nextState) override;

    // The templates of world mapID that the mine needs, in load order.
    [[nodiscard]] static std::vector<TemplateStep> templateSteps(const std::string& mapID);

    // The templates of a tower row: its character and projectile, count
    // copies of each, then its menu model.
    [[nodiscard]] static std::vector<TemplateStep> towerSteps(const TowerInfo& row, std::int32_t count);

    // A newly collected tower's templates, loaded in the background unless
    // their pools exist; a load that fails is logged.
    static void preloadTower(const TowerInfo& row);

    // The loads started on the last entry.
    [[nodiscard]] const std::vector<LumEngine::concurrent::FutureWithProgress<bool>>& futures() const noexcept {
        return futures_;
    }

private:
    void loadTemplates(const std::string& mapID);
    void onGameAssetsLoaded();

    std::vector<LumEngine::concurrent::FutureWithProgress<bool>> futures_;
};

// `Quarvel_Battle`: the main mine screen; applies what another screen chose
// and routes the mine's clicks.
class BattleState final : public QuarvelUIPanelGameState<BattleState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] bool showMenuUI() const override { return true; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return true; }
    void showPanel(const ParamPtr& param, TzState prevState) override;
    // The exit confirmation.
    void PhysicalBackButton() override;

    void onClickTower(const std::shared_ptr<FloorController>& floorCtrl);
    void onClickTowerUpgrade(const std::shared_ptr<TowerController>& towerCtrl);
    void onClickFloorUpgrade(const std::shared_ptr<FloorController>& floorCtrl);
    void onClickElevatorManager() { goToState(TzState::Quarvel_ElevatorManagerInventory); }
    void onClickElevatorUpgrade() { goToState(TzState::Quarvel_ElevatorUpgrade); }
    void onClickBankManager() { goToState(TzState::Quarvel_BankManagerInventory); }
    void onClickBankUpgrade() { goToState(TzState::Quarvel_BankUpgrade); }

private:
    static void applyParam(const BattleStateParam& param);
    static void equipAll(const BattleStateEquipAllSelectedParam& param);
    static void unequipAll();
};

// `Quarvel_BattleCleanUp`: tears the mine down and builds the next world.
class BattleCleanUpState final : public QuarvelUIPanelGameState<BattleCleanUpState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BattleCleanUp; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return true; }
    void showPanel(const ParamPtr& param, TzState prevState) override;
};

// Registers the three states with the game-flow machine in place of the
// shell's stand-ins (call before DevStateMachine::init), and installs the
// game flow's calls into the mine: the current world, clearing the mine and
// switching its main camera.
void installBattleStates();

}  // namespace Brask::Quarvel
