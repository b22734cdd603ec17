/*
 * Does the work behind a transporter's states: numbers for the round, walking, loading and
 * unloading. updateTransporter() has to run before the first move or load, since speed and
 * capacity come from there and then stay fixed for the round. Loading and unloading each follow
 * the same path: a start method sets the amounts, a step method advances them per frame, and a
 * finish method moves the money between warehouse, cargo and bank. The cargo cell therefore
 * changes at the end of a phase, not during it.
 */
#include "game/mine/delivery/TransporterController.h"

#include <algorithm>

#include "framework/foundation/LumException.h"
#include "framework/ui/scope/LumScope.h"
#include "game/mine/CarrierSteps.h"
#include "game/mine/MineCells.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterUIPanel.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

// Looked up on first use and then kept as a plain pointer; a scene object without a transporter
// throws instead of giving null.
TransporterController& TransporterState::transporterCtrl() {
    if (!transporterCtrl_) {
        transporterCtrl_ = getComponent<TransporterController>().get();
        if (!transporterCtrl_) throw LumEngine::InvalidOperationException("A transporter state needs its transporter");
    }
    return *transporterCtrl_;
}

TransporterController::TransporterController() : currentMoneyLoadedSeq_(MoneySeq::create(mpz_class(0))) {}

TransporterController::~TransporterController() = default;

void TransporterController::awake() {
    PoolableCharacterController::awake();
    // The methods that walk, load and unload use this panel unchecked, so awake() must come before
    // them and before initialize().
    transporterUIPanel_ = TransporterUIPanel::create(*this);
    if (const auto scope = getComponent<LumHost::UI::LumScope>()) scope->setProperty(transporterUIPanel_);
}

void TransporterController::setRoad(Platform::Vector3 bankEnd, Platform::Vector3 warehouseEnd) {
    moveInitPos_ = bankEnd;
    moveDestPos_ = warehouseEnd;
    // Measured along x alone and positive because the bank end has the larger x: 10 and 2 give 8.
    // move() scales its steps by it.
    moveDistance_ = bankEnd.x - warehouseEnd.x;
}

void TransporterController::initialize() {
    // A pooled transporter may still carry money from its last use.
    setCargo(0);
    transporterUIPanel_->updateCargo(currentMoneyLoaded());
}

void TransporterController::updateTransporter() {
    const std::string mapID = QuarvelController::mapID();
    const auto adjusted =
        AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(UserProfileController::instance().getBankLevel(mapID), mapID);
    const auto delivery = DeliveryController::instance();
    // Without a delivery controller the neutral modifier leaves the level's numbers as they are.
    const DeliveryModifier modifier = delivery ? delivery->modifier() : DeliveryModifier{};
    maxLoad_ = scaledLoad(adjusted->loadPerTransporter, modifier.transporterMaxLoadMultipler);
    loadingSpeed_ = BigIntFloat(adjusted->loadingSpeed) * BigIntFloat(modifier.transporterLoadingSpeedMultipler);
    // A share of the road per unit of time, not a distance: walking speed 2 over distance 8 is
    // 0.25, and a multiplier of 2 makes it 0.5. move() turns it back into scene units.
    movingSpeed_ = adjusted->walkingSpeed() / static_cast<float>(adjusted->distance()) *
                   modifier.transporterMovingSpeedMultipler;
}

void TransporterController::aimAtWarehouse() {
    nextDestPos_ = moveDestPos_;
    transporterUIPanel_->setTransporterFlipX(true);
}

void TransporterController::aimAtBank() {
    nextDestPos_ = moveInitPos_;
    transporterUIPanel_->setTransporterFlipX(false);
}

// On a road 8 long at speed 0.25, a delta of 0.5 gives a step of 1. The walking states move on
// when this returns true.
bool TransporterController::move(float deltaTime) {
    return stepToward(*transform(), nextDestPos_, moveDistance_ * movingSpeed_ * deltaTime);
}

void TransporterController::setMoving(bool moving) { transporterUIPanel_->setMoving(moving); }

// Compares ids, and a machine that has no current state counts as not loading.
bool TransporterController::isLoading() const {
    // The machine is a sibling component; a transporter being torn down may have none.
    const auto machine = getComponent<TransporterStateMachine>();
    const auto& state = machine ? machine->currentState() : nullptr;
    return state && state->stateId() == TransporterStateID::LoadMoney->id();
}

void TransporterController::startLoading() {
    const auto warehouse = WarehouseController::instance();
    const mpz_class free = warehouse ? warehouse->getFreeMoney() : mpz_class(0);
    // Free money 70 and capacity 50 reserve 50; free money 30 reserves 30. A negative amount is
    // raised to 0 below, which makes loadingDone() true at once.
    maxMoneyLoaded_ = std::min<mpz_class>(free, maxLoad_);
    if (sgn(maxMoneyLoaded_) < 0) maxMoneyLoaded_ = 0;
    // Held at the start of loading, since the money leaves the warehouse only in finishLoading()
    // and other transporters may arrive meanwhile.
    if (warehouse) warehouse->holdMoney(maxMoneyLoaded_);
    moneyLoaded_ = 0;
    if (sgn(maxMoneyLoaded_) != 0) {
        transporterUIPanel_->showLoadMoneyBar();
        transporterUIPanel_->setTransporterFlipX(false);
    }
    if (const auto delivery = DeliveryController::instance()) delivery->startLoadMoneyFromWarehouse(*this);
}

void TransporterController::loadStep(float deltaTime) {
    carryStep(moneyLoaded_, maxMoneyLoaded_, loadingSpeed_, deltaTime);
    // The divisor is not zero here: with nothing reserved, loadingDone() is already true and the
    // state skips this step. 20 of 50 fills the bar to 0.4.
    transporterUIPanel_->loadMoneyBar->setBarFill(
        BigIntFloat::DivideToFloat01(BigIntFloat(moneyLoaded_), BigIntFloat(maxMoneyLoaded_)));
}

// Settles by what was really loaded, not by what was reserved: ending at 20 of 50 puts 20 into the
// cargo. The warehouse gives up the money before its stored amount is written to the profile, so
// the saved figure no longer includes it.
void TransporterController::finishLoading() {
    const auto warehouse = WarehouseController::instance();
    if (warehouse) warehouse->offloadMoney(moneyLoaded_);
    setCargo(currentMoneyLoaded() + moneyLoaded_);
    transporterUIPanel_->hideLoadMoneyBar();
    if (warehouse)
        UserProfileController::instance().setWarehouseMoney(QuarvelController::mapID(), warehouse->currentMoneyStored());
    if (const auto delivery = DeliveryController::instance()) delivery->endLoadMoneyFromWarehouse(*this);
}

void TransporterController::startUnloading() {
    moneyOffloaded_ = 0;
    if (sgn(currentMoneyLoaded()) != 0) transporterUIPanel_->showLoadMoneyBar();
}

void TransporterController::unloadStep(float deltaTime) {
    // The cargo is a fixed target while unloading, as finishUnloading() is what lowers it.
    carryStep(moneyOffloaded_, currentMoneyLoaded(), loadingSpeed_, deltaTime);
    transporterUIPanel_->loadMoneyBar->setBarFill(
        BigIntFloat::DivideToFloat01(BigIntFloat(moneyOffloaded_), BigIntFloat(currentMoneyLoaded())));
}

// Ending at 30 of 50 credits the bank with 30 and leaves 20 as cargo.
void TransporterController::finishUnloading() {
    setCargo(currentMoneyLoaded() - moneyOffloaded_);
    if (const auto bank = BankController::instance()) static_cast<void>(bank->loadMoney(moneyOffloaded_));
    // Zeroed so that a second call would not credit the same money again.
    moneyOffloaded_ = 0;
    transporterUIPanel_->hideLoadMoneyBar();
}

}  // namespace Brask::Quarvel
