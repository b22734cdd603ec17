/*
 * Entering the state stores the world in the profile, starts one asynchronous load for each
 * template whose pool is not filled yet, and waits for the whole set. Once all have succeeded, the
 * mine is initialised and started, and control goes to the tutorial or to `Quarvel_Battle`. A
 * failed set offers a retry that runs the same loading again, which skips the pools already made.
 * The callbacks can arrive late, so each checks that the state is still the current one.
 */
#include "game/mine/root/BattleStates.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/assets/AssetManager.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

// These loads are not put into futures_, so a battle start does not wait for them and a failure
// ends in a warning.
void BattleInitializationState::preloadTower(const TowerInfo& row) {
    for (auto& step : towerSteps(row, 1)) {
        if (step.isLoaded()) continue;
        auto load = LumHost::Assets::AssetManager::instance()->loadAssetAsync<Platform::SceneObject>(step.path, false,
                                                                                                    true, true);
        load.onComplete([step](const LumEngine::concurrent::Validation<std::shared_ptr<Platform::SceneObject>>& loaded) {
            // A load can also succeed with a null template, so both cases are tested, the
            // exception first because value() needs a load that succeeded.
            if (loaded.hasException() || !loaded.value()) {
                Platform::Debug::logWarning("The template \"" + step.path + "\" could not be loaded");
                return;
            }
            // Asked again because another load of the same template, such as one from
            // loadTemplates, may have made the pool meanwhile.
            if (!step.isLoaded()) step.makePool(loaded.value());
        });
    }
}

void BattleInitializationState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    auto& profile = UserProfileController::instance();
    std::string mapID;
    // The cast gives null for a missing parameter and for one of another type; both fall back to
    // the current world.
    if (const auto given = std::dynamic_pointer_cast<BattleInitializationStateParam>(param))
        mapID = given->mapID;
    else
        mapID = QuarvelController::mapID();
    // The mine asks the profile for its world when it is built, so the choice is stored before any
    // load can finish.
    profile.SetMapID(mapID);
    loadTemplates(mapID);
    static_cast<void>(GameForShell::instance().save());
}

void BattleInitializationState::loadTemplates(const std::string& mapID) {
    // A retry comes through here too, so the futures of the failed attempt are dropped first.
    futures_.clear();
    for (auto& step : templateSteps(mapID)) {
        if (step.isLoaded()) continue;
        auto load = LumHost::Assets::AssetManager::instance()->loadAssetAsync<Platform::SceneObject>(step.path, false,
                                                                                                    true, true);
        // The step is captured by value because the callback outlives the loop. Throwing on a null
        // template makes it count as a failed load, so it reaches onFailure below.
        futures_.push_back(load.map([step](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
            if (!objectTemplate)
                throw LumEngine::InvalidOperationException("The template \"" + step.path + "\" could not be loaded");
            if (!step.isLoaded()) step.makePool(objectTemplate);
            return true;
        }));
    }
    // With every pool filled, as when the same world is built again, the mine starts within this
    // call.
    if (futures_.empty()) return onGameAssetsLoaded();

    LoadingUIPanel::instance()->showPanel(true, "Loading_GameAssets");
    const auto all = LumEngine::concurrent::FuturesWithProgress::sequence(futures_);
    static_cast<void>(LumEngine::concurrent::FuturesWithProgress::reportProgressPerFrame(
        all, [](float progress) { LoadingUIPanel::instance()->setLoadingProgress(progress); }));
    // The callbacks below capture this, so stillHere comes before any use of a member: the weak
    // pointer covers a destroyed state, isCurrentGameState one that lives on but was left.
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
            // The player may answer the popup much later, so the state is checked once more.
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
    // With a tutorial controller present, this state makes no transition of its own here.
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

}  // namespace Brask::Quarvel
