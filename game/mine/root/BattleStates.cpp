/*
 * Entering the battle applies the choice another screen passed as the state parameter, then either
 * stays and shows the received items or moves on to `Quarvel_IdleCashGain`. Clicks on the mine
 * become transitions whose parameters carry the floor or tower concerned. The clean-up state
 * passes straight through: it empties the mine and hands the next world to the initialisation. The
 * install function connects all this to the shell through callbacks that look the mine up at each
 * call, since the mine comes and goes with its scene.
 */
#include "game/mine/root/BattleStates.h"

#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/root/ScreenParams.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/LoadingUIPanel.h"

namespace Brask::Quarvel {

namespace {

// A manager put on its post or taken off it (none); nothing while the post's
// station is absent.
void setBankManager(const BankManagerItemPtr& item) {
    if (const auto bank = BankController::instance()) bank->setBankManager(item);
}
void setElevatorManager(const ElevatorManagerItemPtr& item) {
    if (const auto warehouse = WarehouseController::instance()) warehouse->setElevatorManager(item);
}
[[nodiscard]] bool bankManagerExists() {
    const auto bank = BankController::instance();
    // An absent bank counts as having no manager; equipAll then still calls setBankManager, which
    // does nothing without a bank.
    return bank && bank->isBankManagerExist();
}
[[nodiscard]] bool elevatorManagerExists() {
    const auto warehouse = WarehouseController::instance();
    return warehouse && warehouse->isElevatorManagerExist();
}

}  // namespace

void BattleState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    auto& seams = GameForMine::instance();
    if (seams.tutorialAtIntroMovie()) GameForShell::instance().showMenuBars(false);
    // Applied before the branch below, so the choice takes effect whether the state stays or moves
    // on.
    if (const auto choice = std::dynamic_pointer_cast<BattleStateParam>(param)) applyParam(*choice);
    // An entry from any other state, or one during the tutorial, stays here. Coming straight from
    // the initialisation without a tutorial leads to the idle cash first.
    if (prevState != TzState::Quarvel_BattleInitialization || GameForShell::instance().tutorialActive()) {
        // The package offer waits for the queue to complete, so it does not compete with the
        // received items.
        ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue().onComplete(
            [](const auto&) { GameForMine::instance().inquirePackage(); });
        return;
    }
    goToState(TzState::Quarvel_IdleCashGain);
}

void BattleState::applyParam(const BattleStateParam& param) {
    const auto root = QuarvelController::instance();
    // The static casts below rely on each parameter type returning its own tag from type(). A new
    // kind needs both a tag and a case here.
    switch (param.type()) {
        case BattleStateParamType::TowerSelected: {
            const auto& chosen = static_cast<const BattleStateTowerSelectedParam&>(param);
            // A null tower clears the floor. The floor must exist in the mine, as setTower throws
            // for a number outside the built range.
            if (root) root->setTower(chosen.tower, chosen.floor);
            return;
        }
        case BattleStateParamType::BankManagerSelected:
            setBankManager(static_cast<const BattleStateBankManagerSelectedParam&>(param).bankManager);
            return;
        case BattleStateParamType::ElevatorManagerSelected:
            setElevatorManager(static_cast<const BattleStateElevatorManagerSelectedParam&>(param).elevatorManager);
            return;
        case BattleStateParamType::EquipAll:
            equipAll(static_cast<const BattleStateEquipAllSelectedParam&>(param));
            return;
        case BattleStateParamType::UnequipAll:
            unequipAll();
            return;
    }
    // Each case above returns, so this is reached for a tag without a case.
    LumEngine::LogUtil::logWarning(fmt::format(fmt::runtime("Battle state param type \"{0}\" is not handled."),
                                               LumEngine::toText(param.type())));
}

void BattleState::equipAll(const BattleStateEquipAllSelectedParam& param) {
    // A post that is already filled keeps its manager; the one in the parameter is then ignored.
    if (!bankManagerExists() && param.bankManager) setBankManager(param.bankManager);
    if (!elevatorManagerExists() && param.elevatorManager) setElevatorManager(param.elevatorManager);
    // Copied because the parameter is const and the list is used up from the front below.
    auto towers = param.towerItemList;
    const auto root = QuarvelController::instance();
    if (!root) return;
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
    // The profile counts the unlocked floors and the mine the built ones. Taking the smaller keeps
    // each floor number valid for setTower, and gives 0 while no floor is built.
    const std::int32_t unlocked = std::min(QuarvelController::getTotalUnlockedFloorNum(), root->getTotalFloorNum());
    std::int32_t free = unlocked;
    for (std::int32_t floor = 1; floor <= unlocked; ++floor)
        if (profile.isTowerExistInFloor(mapID, floor)) --free;
    // With 5 floors unlocked and towers on 2 and 4, free is 3. Two towers in the list give n = 2,
    // and they go to floors 5 and 3, while floor 1 stays empty.
    std::int32_t n = std::min(static_cast<std::int32_t>(towers.size()), free);
    // The camera moves down just when at least one tower will be placed, since filling starts at
    // the deepest floor.
    if (const auto camera = CameraController::instance(); camera && n > 0) camera->TryToGoDown();
    for (std::int32_t floor = unlocked; floor >= 1 && n > 0 && !towers.empty(); --floor) {
        // An occupied floor is passed over without using up a tower or lowering n.
        if (profile.isTowerExistInFloor(mapID, floor)) continue;
        root->setTower(towers.front(), floor);
        towers.erase(towers.begin());
        --n;
    }
}

void BattleState::unequipAll() {
    // A null item takes the manager off its post; the check avoids the call when the post is
    // empty.
    if (bankManagerExists()) setBankManager(nullptr);
    if (elevatorManagerExists()) setElevatorManager(nullptr);
    const auto root = QuarvelController::instance();
    if (!root) return;
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
    // The same limit as in equipAll, so a floor that is unlocked in the profile but not built is
    // not touched.
    const std::int32_t unlocked = std::min(QuarvelController::getTotalUnlockedFloorNum(), root->getTotalFloorNum());
    for (std::int32_t floor = unlocked; floor >= 1; --floor)
        if (profile.isTowerExistInFloor(mapID, floor)) root->setTower(nullptr, floor);
}

void BattleState::PhysicalBackButton() { ConfirmExitPopupUIPanel::instance()->showPanel(); }

void BattleState::onClickTower(const std::shared_ptr<FloorController>& floorCtrl) {
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onTowerSelected);
    goToState(TzState::Quarvel_TowerInventory, std::make_shared<TowerInventoryStateParam>(floorCtrl));
}

void BattleState::onClickTowerUpgrade(const std::shared_ptr<TowerController>& towerCtrl) {
    goToState(TzState::Quarvel_TowerUpgrade, std::make_shared<TowerUpgradeStateParam>(towerCtrl));
}

void BattleState::onClickFloorUpgrade(const std::shared_ptr<FloorController>& floorCtrl) {
    goToState(TzState::Quarvel_FloorUpgrade, std::make_shared<FloorUpgradeStateParam>(floorCtrl));
}

void BattleCleanUpState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    // This panel is still up when the state is left; onExit of the initialisation state hides it
    // once the new mine stands.
    LoadingUIPanel::instance()->showPanel(false, "Loading_CleanUp");
    // The mine is cleared while the profile still names the old world. The new one is stored when
    // the initialisation state is entered.
    if (const auto root = QuarvelController::instance()) root->clear();
    // Without a parameter the current world is built again.
    const auto given = std::dynamic_pointer_cast<BattleCleanUpStateParam>(param);
    goToState(TzState::Quarvel_BattleInitialization,
              std::make_shared<BattleInitializationStateParam>(given ? given->nextMapID : QuarvelController::mapID()));
}

void installBattleStates() {
    GameForShell& game = GameForShell::instance();
    game.currentMapId = [] { return QuarvelController::mapID(); };
    // Before the battle scene is loaded there is no mine to clear or camera to switch.
    game.clearMine = [] {
        if (const auto mine = QuarvelController::instance()) mine->clear();
    };
    // A static function, so the inventory can call it while no battle state exists.
    InventoryNeighbours::instance().preloadTower = BattleInitializationState::preloadTower;
    game.setMainCameraActive = [](bool active) {
        // The camera object may be gone although the mine is still there, so its existence is
        // tested separately.
        if (const auto mine = QuarvelController::instance(); mine && Platform::exists(mine->mainCam))
            mine->mainCam->setActive(active);
    };
    // Stores a callback that creates the states once a machine is passed to it; nothing is created
    // at this point.
    DevStateMachine::instance().statesAbove.push_back([](const std::shared_ptr<DevStateMachine::Machine>& machine) {
        static_cast<void>(LumEngine::GameFlowState<TzState>::create<BattleInitializationState>(machine));
        static_cast<void>(LumEngine::GameFlowState<TzState>::create<BattleState>(machine));
        static_cast<void>(LumEngine::GameFlowState<TzState>::create<BattleCleanUpState>(machine));
    });
}

}  // namespace Brask::Quarvel
