/*
 * Leads a fight from its start animation to its result through callbacks. showPanel resets the
 * animations and subscribes to the combat's results; the end of the start animation starts the
 * battle; a published result enables the victory or defeat element, whose close button leads to
 * backAction. Leaving goes through BountyMissionCombatState, whose exit cleans up the combat.
 */
#include "game/modes/bounty/BountyMissionCombatUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/modes/bounty/BountyCameraController.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyMissionCombatState.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

namespace Brask::Quarvel {

namespace {

void backAction() {
    if (const auto state = BountyMissionCombatState::instance()) state->PhysicalBackButton();
}

void setPause(bool pause) {
    if (const auto combat = BountyCombatController::instance()) combat->setPause(pause);
}

}  // namespace

void BountyMissionCombatUIPanel::mount(const std::shared_ptr<BountyMissionCombatUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, victoryAnimator_, std::string("ani_victory"));
    (void)attachSubMap(victoryAnimator_, victoryCloseButton_, std::string("closeButton"));
    (void)attachSubMap(self, defeatAnimator_, std::string("ani_defeat"));
    (void)attachSubMap(defeatAnimator_, defeatCloseButton_, std::string("closeButton"));
    (void)attachSubMap(self, startAnimator_, std::string("ani_startCombat"));

    // The model lives as long as the program: its callbacks may hold it by reference.
    BountyMissionCombatUIPanel* const panel = this;
    cancelBtn_->setLeftClick([panel] { panel->cancelBtnclicked(); });
    victoryCloseButton_->setLeftClick([panel] { panel->victoryFinishBtnClicked(); });
    defeatCloseButton_->setLeftClick([panel] { panel->loseFinishBtnClicked(); });
    startAnimator_->setFinishCallback([panel] { panel->StartAnimationFinished(); });
    // Disabled at mounting too, so that neither result is enabled before the first showPanel.
    victoryAnimator_->setEnabled(false);
    defeatAnimator_->setEnabled(false);
}

void BountyMissionCombatUIPanel::showPanel() {
    UIPanelElement::showPanel();
    // The model outlives a fight, so a result from the last one may still be enabled:
    // loseFinishBtnClicked leaves the defeat element on, and this is where it is cleared.
    victoryAnimator_->setEnabled(false);
    defeatAnimator_->setEnabled(false);
    startAnimator_->setEnabled(true);
    startAnimator_->setAnimatorState(kStartAnimationState);
    if (const auto combat = BountyCombatController::instance()) {
        // Subscribed before the scene object is activated, so that a result published from then on
        // is heard.
        followResult(*combat);
        combat->sceneObject()->setActive(true);
    }
}

void BountyMissionCombatUIPanel::followResult(const BountyCombatController& combat) {
    const auto show = [this](BountyCombatResult result) {
        // A result of none matches neither test: it shows nothing, and it does not hide a result
        // already on screen.
        if (result == BountyCombatResult::victory) StartVictoryAnimation();
        if (result == BountyCombatResult::defeat) StartLoseAnimation();
    };
    const auto& results = combat.resultSeq();
    // Both events are needed, since a result can come as a new entry or as a change to an existing
    // one. Assigning the two fields also lets go of the registrations held for the previous fight.
    resultAddedReg_ = results->onAdded().register_([show](std::int32_t, const BountyCombatResult& result) { show(result); });
    resultUpdatedReg_ = results->onUpdated().register_(
        [show](std::int32_t, const BountyCombatResult& result, const BountyCombatResult&) { show(result); });
}

void BountyMissionCombatUIPanel::StartAnimationFinished() {
    startAnimator_->setEnabled(false);
    if (const auto combat = BountyCombatController::instance()) combat->startBattle();
    if (const auto camera = BountyCameraController::instance()) camera->CheckCameraScrolling();
}

void BountyMissionCombatUIPanel::cancelBtnclicked() {
    setPause(true);
    ConfirmationPopupUIPanel::instance()
        ->inquire(kQuitMessage, "YES", ConfirmationPopupUIPanel::Avatar::Collect, false)
        .onComplete([](const LumEngine::concurrent::Validation<ConfirmationResponse>& answer) {
            // A failed question counts as a refusal. The pause is lifted after every outcome,
            // Confirm included, so the combat is not left paused by this dialog.
            if (!answer.hasException() && answer.value() == ConfirmationResponse::Confirm) backAction();
            setPause(false);
        });
}

void BountyMissionCombatUIPanel::victoryFinishBtnClicked() {
    // Hidden first, so the victory element is not on screen together with the popups of the
    // received items.
    victoryAnimator_->setEnabled(false);
    // The outcome of the queue is ignored: even if showing the items fails, the player still
    // leaves the combat.
    ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue().onComplete(
        [](const LumEngine::concurrent::Validation<bool>&) { backAction(); });
}

void BountyMissionCombatUIPanel::loseFinishBtnClicked() { backAction(); }

}  // namespace Brask::Quarvel
