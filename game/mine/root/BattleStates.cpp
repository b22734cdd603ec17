#include "game/mine/root/BattleStates.h"

#include <map>
#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/assets/AssetManager.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/root/ScreenParams.h"
#include "game/mine/towers/TowerPools.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/uimodel/CharacterUISkelPool.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

using LumEngine::concurrent::FutureWithProgress;

template <class Pools>
[[nodiscard]] TemplateStep poolStep(std::string assetName, std::string path, std::int32_t initSize) {
    return TemplateStep{std::move(path), [assetName] { return Pools::instance().isAssetLoaded(assetName); },
                        [assetName, initSize](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
                            Pools::instance().initialize(assetName, objectTemplate, initSize);
                        }};
}

// The pools of the transporters and the two managers.
void addCharacterSteps(std::vector<TemplateStep>& steps) {
    steps.push_back(poolStep<TransporterControllerPool>(TransporterController::kPoolName, "Characters/Transporter", 3));
    steps.push_back(poolStep<ElevatorManagerControllerPool>(std::string(ElevatorManagerController::kPoolName),
                                                             "Characters/Managers/ElevatorManager33", 1));
    steps.push_back(poolStep<BankManagerControllerPool>(std::string(BankManagerController::kPoolName),
                                                         "Characters/Managers/BankManager33", 1));
}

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
    return bank && bank->isBankManagerExist();
}
[[nodiscard]] bool elevatorManagerExists() {
    const auto warehouse = WarehouseController::instance();
    return warehouse && warehouse->isElevatorManagerExist();
}

// The fly-in of a currency, index 0, from "UI/CurrencyGainAnimation/CurrencyGain_{type}_0".
[[nodiscard]] TemplateStep currencyFlyInStep(CurrencyType type, std::int32_t initSize) {
    return TemplateStep{"UI/CurrencyGainAnimation/CurrencyGain_" + CurrencyGainPool::poolKey(type, 0),
                        [type] { return CurrencyGainPool::instance().isAssetLoaded(type, 0); },
                        [type, initSize](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
                            CurrencyGainPool::instance().initialize(type, 0, objectTemplate, initSize);
                        }};
}

// For every tower id of the collection, the floors of the world that carry it.
[[nodiscard]] std::vector<std::pair<std::string, std::int32_t>> towerCounts(const std::string& mapID) {
    std::vector<std::pair<std::string, std::int32_t>> counts;
    const auto indexOf = [&counts](const std::string& id) -> std::int32_t& {
        for (auto& [towerID, count] : counts)
            if (towerID == id) return count;
        return counts.emplace_back(id, 0).second;
    };
    auto& inventory = InventoryController::instance();
    for (const auto& [towerID, owned] : *inventory.collectionMap()) {
        static_cast<void>(owned);
        static_cast<void>(indexOf(towerID));
    }
    auto& profile = UserProfileController::instance();
    // The rows the table has: a world with fewer than 30 rows must not read past them.
    for (const auto& row : MonsterRowInfoManager::instance()->allValues()) {
        RecordPtr<FloorRecord> record;
        if (!profile.floorRecordSet->tryGetValue(FloorRecord::genKey(mapID, row->row), record)) continue;
        if (record->characterID == Platform::Guid()) continue;
        if (const auto tower = inventory.getTowerItem(record->characterID)) ++indexOf(tower->id);
    }
    return counts;
}

// The tower character, projectile and menu model of a tower row.
void addTowerSteps(std::vector<TemplateStep>& steps, const TowerInfo& row, std::int32_t count) {
    steps.push_back(poolStep<TowerControllerPool>(row.towerId, row.modelPath, count));
    steps.push_back(poolStep<TowerProjectilePool>(row.towerId, row.projectilePath, count));
    steps.push_back(poolStep<CharacterUISkelPool>(row.uiModelName,
                                                  std::string(CharacterUISkelPool::kModelFolder) + row.uiModelName, 1));
}

// A newly collected tower's pools, loaded in the background unless they exist.
void preloadTower(const TowerInfo& row) {
    std::vector<TemplateStep> steps;
    addTowerSteps(steps, row, 1);
    for (auto& step : steps) {
        if (step.isLoaded()) continue;
        auto load = LumHost::Assets::AssetManager::instance()->loadAssetAsync<Platform::SceneObject>(step.path, false,
                                                                                                    true, true);
        load.onComplete([step](const LumEngine::concurrent::Validation<std::shared_ptr<Platform::SceneObject>>& loaded) {
            if (loaded.hasException() || !loaded.value()) {
                Platform::Debug::logWarning("The template \"" + step.path + "\" could not be loaded");
                return;
            }
            if (!step.isLoaded()) step.makePool(loaded.value());
        });
    }
}

}  // namespace

std::vector<TemplateStep> BattleInitializationState::templateSteps(const std::string& mapID) {
    std::vector<TemplateStep> steps;
    steps.push_back(poolStep<FloorControllerPool>(FloorController::kPoolName, "Characters/Floor", 30));
    for (const auto& [towerID, count] : towerCounts(mapID)) {
        std::shared_ptr<const TowerInfo> row;
        if (!TowerInfoManager::instance()->tryGetValue(towerID, row)) continue;
        addTowerSteps(steps, *row, count);
    }
    steps.push_back(poolStep<MonsterControllerPool>(monsterPoolName(mapID),
                                                    "Characters/Monsters/monsterCharacter_map" + mapID,
                                                    QuarvelController::getTotalUnlockedFloorNum(mapID)));
    addCharacterSteps(steps);
    steps.push_back(poolStep<MonsterDamageControllerPool>(MonsterDamageController::kPoolName, "UI/Monster/MonsterDamage", 10));
    for (const auto& [type, preloaded] : {std::pair{CurrencyType::Hard, 2}, std::pair{CurrencyType::Soft, 2},
                                          std::pair{CurrencyType::GachaTicket, 3}, std::pair{CurrencyType::InvasionToken, 3}})
        steps.push_back(currencyFlyInStep(type, preloaded));
    return steps;
}

void BattleInitializationState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    auto& profile = UserProfileController::instance();
    std::string mapID;
    if (const auto given = std::dynamic_pointer_cast<BattleInitializationStateParam>(param))
        mapID = given->mapID;
    else
        mapID = QuarvelController::mapID();
    profile.SetMapID(mapID);
    loadTemplates(mapID);
    static_cast<void>(GameForShell::instance().save());
}

void BattleInitializationState::loadTemplates(const std::string& mapID) {
    futures_.clear();
    for (auto& step : templateSteps(mapID)) {
        if (step.isLoaded()) continue;
        auto load = LumHost::Assets::AssetManager::instance()->loadAssetAsync<Platform::SceneObject>(step.path, false,
                                                                                                    true, true);
        futures_.push_back(load.map([step](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
            if (!objectTemplate)
                throw LumEngine::InvalidOperationException("The template \"" + step.path + "\" could not be loaded");
            if (!step.isLoaded()) step.makePool(objectTemplate);
            return true;
        }));
    }
    if (futures_.empty()) return onGameAssetsLoaded();

    LoadingUIPanel::instance()->showPanel(true, "Loading_GameAssets");
    const auto all = LumEngine::concurrent::FuturesWithProgress::sequence(futures_);
    static_cast<void>(LumEngine::concurrent::FuturesWithProgress::reportProgressPerFrame(
        all, [](float progress) { LoadingUIPanel::instance()->setLoadingProgress(progress); }));
    const std::weak_ptr<LumEngine::GameFlowState<TzState>> weak = weak_from_this();
    const auto stillHere = [weak] {
        const auto self = weak.lock();
        return self && self->isCurrentGameState();
    };
    all.onSuccess([this, stillHere](const std::vector<bool>&) {
        if (stillHere()) onGameAssetsLoaded();
    });
    all.onFailure([this, stillHere, mapID](const std::exception_ptr& error) {
        if (!stillHere()) return;
        LumEngine::LogUtil::logException(error);
        Platform::Debug::logError("Load Error");
        // A template that failed to load is asked for again; the pools made already stay.
        LoadErrorPopupUIPanel::instance()->offer([this, stillHere, mapID] {
            if (stillHere()) loadTemplates(mapID);
        });
    });
}

void BattleInitializationState::onGameAssetsLoaded() {
    LoadingUIPanel::instance()->showPanel(false, "Loading_StartGame");
    if (const auto root = QuarvelController::instance()) {
        root->initialize();
        root->start_();
    }
    if (const auto camera = CameraController::instance()) {
        camera->setEnabled(true);
        camera->SetUpCamera();
    }
    auto& seams = GameForMine::instance();
    if (seams.tutorialControllerExists())
        seams.startTutorialController();
    else
        goToState(TzState::Quarvel_Battle);
}

void BattleInitializationState::onExit(TzState nextState) {
    QuarvelUIPanelGameState::onExit(nextState);
    LumHost::Assets::AssetManager::instance()->flushBundles();
    LoadingUIPanel::instance()->hidePanel();
    if (auto* const root = DevMain::instance()) root->ResetIdleCounter(false);
}

void BattleState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    auto& seams = GameForMine::instance();
    if (seams.tutorialAtIntroMovie()) GameForShell::instance().showMenuBars(false);
    if (const auto choice = std::dynamic_pointer_cast<BattleStateParam>(param)) applyParam(*choice);
    if (prevState != TzState::Quarvel_BattleInitialization || GameForShell::instance().tutorialActive()) {
        ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue().onComplete(
            [](const auto&) { GameForMine::instance().inquirePackage(); });
        return;
    }
    goToState(TzState::Quarvel_IdleCashGain);
}

void BattleState::applyParam(const BattleStateParam& param) {
    const auto root = QuarvelController::instance();
    switch (param.type()) {
        case BattleStateParamType::TowerSelected: {
            const auto& chosen = static_cast<const BattleStateTowerSelectedParam&>(param);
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
    LumEngine::LogUtil::logWarning(fmt::format(fmt::runtime("Battle state param type \"{0}\" is not handled."),
                                               LumEngine::toText(param.type())));
}

void BattleState::equipAll(const BattleStateEquipAllSelectedParam& param) {
    if (!bankManagerExists() && param.bankManager) setBankManager(param.bankManager);
    if (!elevatorManagerExists() && param.elevatorManager) setElevatorManager(param.elevatorManager);
    auto towers = param.towerItemList;
    const auto root = QuarvelController::instance();
    if (!root) return;
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
    const std::int32_t unlocked = std::min(QuarvelController::getTotalUnlockedFloorNum(), root->getTotalFloorNum());
    std::int32_t free = unlocked;
    for (std::int32_t floor = 1; floor <= unlocked; ++floor)
        if (profile.isTowerExistInFloor(mapID, floor)) --free;
    std::int32_t n = std::min(static_cast<std::int32_t>(towers.size()), free);
    if (const auto camera = CameraController::instance(); camera && n > 0) camera->TryToGoDown();
    for (std::int32_t floor = unlocked; floor >= 1 && n > 0 && !towers.empty(); --floor) {
        if (profile.isTowerExistInFloor(mapID, floor)) continue;
        root->setTower(towers.front(), floor);
        towers.erase(towers.begin());
        --n;
    }
}

void BattleState::unequipAll() {
    if (bankManagerExists()) setBankManager(nullptr);
    if (elevatorManagerExists()) setElevatorManager(nullptr);
    const auto root = QuarvelController::instance();
    if (!root) return;
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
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
    LoadingUIPanel::instance()->showPanel(false, "Loading_CleanUp");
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
    InventoryNeighbours::instance().preloadTower = preloadTower;
    game.setMainCameraActive = [](bool active) {
        if (const auto mine = QuarvelController::instance(); mine && Platform::exists(mine->mainCam))
            mine->mainCam->setActive(active);
    };
    DevStateMachine::instance().statesAbove.push_back([](const std::shared_ptr<DevStateMachine::Machine>& machine) {
        static_cast<void>(LumEngine::GameFlowState<TzState>::create<BattleInitializationState>(machine));
        static_cast<void>(LumEngine::GameFlowState<TzState>::create<BattleState>(machine));
        static_cast<void>(LumEngine::GameFlowState<TzState>::create<BattleCleanUpState>(machine));
    });
}

}  // namespace Brask::Quarvel
