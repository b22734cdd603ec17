/*
 * Paints the elevator's cargo text, fill level and body tier. The constructor subscribes to the
 * cargo cell and to the elevator records of the user profile, and initialize paints the current
 * values without waiting for a change. The static fillOf and spriteOf hold the rules that turn
 * numbers into looks.
 */
#include "game/mine/elevator/ElevatorUIPanel.h"

#include <string>

#include "game/mine/PanelParts.h"
#include "game/mine/elevator/ElevatorController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

std::shared_ptr<ElevatorUIPanel> ElevatorUIPanel::create(ElevatorController& elevator) {
    auto panel = std::make_shared<ElevatorUIPanel>(Token{}, elevator);
    panel->detach_ = attachParts(panel, {{panel->elevatorSpriteState, "sprites"},
                                         {panel->elevatorFillSpriteState, "fill"},
                                         {panel->loadMoneyBar, "loadMoneyBar"}});
    return panel;
}

ElevatorUIPanel::ElevatorUIPanel(Token, ElevatorController& elevator) : elevator_(elevator) {
    onCurrentMoneyLoadedUpdatedReg_ = elevator.currentMoneyLoadedSeq()->onUpdated().register_(
        [this](std::int32_t, const mpz_class& cargo, const mpz_class&) { updateCargo(cargo); });
    // The callback is given no level; updateSprite reads it again for the current world.
    onElevatorUpgradedReg_ = onStationRecordChanged<ElevatorRecord>(*UserProfileController::instance().elevatorRecordSet,
                                                                     [this] { updateSprite(); });
}

ElevatorUIPanel::~ElevatorUIPanel() {
    // Empty if attachParts threw before create could store its result.
    if (detach_) detach_();
}

void ElevatorUIPanel::initialize() {
    updateCargo(elevator_.currentMoneyLoaded());
    updateSprite();
}

void ElevatorUIPanel::updateCargo(const mpz_class& cargo) {
    setProperty("money", BigIntHelper::toDisplayString(cargo));
    elevatorFillSpriteState->setCurrentState(fillOf(cargo, elevator_.maxLoad()));
}

void ElevatorUIPanel::updateSprite() {
    const std::int32_t level = UserProfileController::instance().getElevatorLevel(QuarvelController::mapID());
    elevatorSpriteState->setCurrentState(
        spriteOf(level, static_cast<std::int32_t>(ElevatorLevelInfoManager::instance()->allValues().size())));
}

ElevatorFillSprite ElevatorUIPanel::fillOf(const mpz_class& cargo, const mpz_class& maxLoad) {
    // Checked first so that an empty cargo shows as empty even while maxLoad is still 0.
    if (sgn(cargo) == 0) return ElevatorFillSprite::lift_fill_0;
    if (cargo == maxLoad) return ElevatorFillSprite::lift_fill_3;
    // The half is rounded down: with maxLoad 5 it is 2, so cargo 1 gives lift_fill_1, 2 to 4 give
    // lift_fill_2 and 5 gives lift_fill_3.
    if (cargo >= mpz_class(maxLoad / 2)) return ElevatorFillSprite::lift_fill_2;
    return ElevatorFillSprite::lift_fill_1;
}

ElevatorSprite ElevatorUIPanel::spriteOf(std::int32_t level, std::int32_t rowCount) {
    // The share of the table reached: level 30 of 100 rows is 0.3 and gives elevator_main_2. An
    // empty table counts as 0, which avoids dividing by zero.
    const float x = rowCount > 0 ? static_cast<float>(level) / static_cast<float>(rowCount) : 0.0f;
    if (x < 0.2f) return ElevatorSprite::elevator_main_1;
    if (x < 0.4f) return ElevatorSprite::elevator_main_2;
    if (x < 0.6f) return ElevatorSprite::elevator_main_3;
    if (x < 0.8f) return ElevatorSprite::elevator_main_4;
    return ElevatorSprite::elevator_main_5;
}

}  // namespace Brask::Quarvel
