/*
 * Loads what a bounty fight needs and hands over to the combat screen. showPanel starts the map
 * art and the atlas; the atlas's completion calls LoadAssets, which adds the scene and the monster
 * template where they are missing and waits for all of futures_ before SetupLevel. Failures from
 * the atlas, the other loads and the set-up meet in failLoad. entry_ ties the callbacks to one
 * visit: it is raised on entering and on leaving, so a callback made by whileLoading does nothing
 * once its visit is over.
 */
#include "game/modes/bounty/BountyCombatInitializationState.h"

#include <string>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/assets/AssetManager.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyCombatLoads.h"
#include "game/modes/bounty/BountyMapUIPanel.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"

namespace Brask::Quarvel {

// The entry number is copied when the callback is made, not when it runs. A load begun in entry 1
// finds entry_ at 2 after onExit and at 3 after the next showPanel, so it is dropped both times.
// The raw this is used only after the weak pointer has locked, and self keeps the state alive
// while fn runs.
template <class F>
auto BountyCombatInitializationState::whileLoading(F fn) {
    return [weak = weak_from_this(), entry = entry_, this, fn = std::move(fn)](const auto&... args) {
        const auto self = weak.lock();
        if (self && stillLoading(entry)) fn(args...);
    };
}

void BountyCombatInitializationState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    // Raised before a load is started, because whileLoading copies the number as it stands.
    ++entry_;
    failed_ = false;
    futures_.clear();
    const auto given = std::dynamic_pointer_cast<const Param>(param);
    if (!given) {
        LumEngine::LogUtil::logWarning("The bounty combat was entered without its mission");
        goToState(TzState::Quarvel_BountyMission);
        return;
    }
    LoadingPopupUIPanel::instance()->inquire(kWaitLabel);
    const BountyMissionItemInfo& mission = given->bountyMissionItemInfo;
    for (auto& load : BountyMapUIPanel::instance()->SetBackground(mission.bgSprite, mission.rockColor))
        addLoad(std::move(load));

    SpriteAtlasManager::instance().loadAtlas({kAtlasPath}).onComplete(
        whileLoading([this, given](const LumEngine::concurrent::Validation<bool>& atlas) {
            // The atlas load is not in futures_, so addLoad's watch does not cover it and its
            // failure has to be passed on here.
            if (atlas.hasException()) return failLoad(atlas.exception());
            LoadAssets(given);
        }));
}

void BountyCombatInitializationState::LoadAssets(const std::shared_ptr<const Param>& param) {
    if (!BountyCombatController::instance()) addLoad(combatSceneLoad());
    const std::string& templateName = param->bountyMissionItemInfo.templateName;
    if (!BountyMonsterControllerPool::instance().isAssetLoaded(templateName)) addLoad(monsterTemplateLoad(templateName));
    if (futures_.empty()) return SetupLevel(*param);

    // Failures reach failLoad through each load's own watch.
    LumEngine::concurrent::FuturesWithProgress::sequence(futures_).onComplete(
        whileLoading([this, param](const LumEngine::concurrent::Validation<std::vector<bool>>& all) {
            // failed_ is tested as well because a failed set-up or atlas also ends the entry,
            // without being one of the futures in this sequence.
            if (!all.hasException() && !failed_) SetupLevel(*param);
        }));
}

void BountyCombatInitializationState::SetupLevel(const Param& param) {
    // Looked up afresh, since the controller may have come only with the scene just loaded.
    const auto combat = BountyCombatController::instance();
    if (!combat)
        return failLoad(std::make_exception_ptr(LumEngine::InvalidOperationException("No bounty combat to set up")));
    combat->setupCombat(param.bountyMissionItemInfo, param.selectedTowers);
    LoadingUIPanel::instance()->hidePanel();
    goToState(TzState::Quarvel_BountyCombat);
}

bool BountyCombatInitializationState::stillLoading(std::uint64_t entry) const {
    return entry == entry_ && isCurrentGameState();
}

void BountyCombatInitializationState::addLoad(Load load) {
    futures_.push_back(load);
    load.onFailure(whileLoading([this](const std::exception_ptr& error) { failLoad(error); }));
}

void BountyCombatInitializationState::failLoad(const std::exception_ptr& error) {
    // Several loads of one entry can fail. Only the first gets past this line, so one ticket is
    // given back and one message shown.
    if (failed_) return;
    failed_ = true;
    LumEngine::LogUtil::logWarning("A bounty mission could not be loaded: " + LumEngine::exceptionMessage(error));
    // The ticket paid for a fight that never started.
    BountyMissionController::instance().GiveBackTicket();
    goToState(TzState::Quarvel_BountyMission);
    ConfirmationPopupUIPanel::instance()->tell(kLoadFailedMessage, "OK", ConfirmationPopupUIPanel::Avatar::Quit);
}

void BountyCombatInitializationState::onExit(TzState nextState) {
    QuarvelUIPanelGameState::onExit(nextState);
    // Loads still under way speak for no entry any more.
    ++entry_;
    LumHost::Assets::AssetManager::instance()->flushBundles();
    SelectTowerPopupUIPanel::instance()->cleanUpAndHide();
    LoadingPopupUIPanel::instance()->hidePanel();
}

}  // namespace Brask::Quarvel
