/*
 * Holds the elevator's cargo, target floor and trip numbers, and does the work that the states of
 * its machine ask for. Loading and unloading each run as a start, repeated steps and a finish; the
 * steps only count money, and the finish moves it between pile, cargo and warehouse. The cargo
 * lives in an observable cell that the panel follows, and progress is written to the user profile.
 */
#include "game/mine/elevator/ElevatorController.h"

#include <algorithm>

#include "framework/foundation/LumException.h"
#include "framework/ui/scope/LumScope.h"
#include "game/mine/CarrierSteps.h"
#include "game/mine/MineCells.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/elevator/ElevatorUIPanel.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"

namespace Brask::Quarvel {

namespace {

[[nodiscard]] UserProfileController& profile() { return UserProfileController::instance(); }

std::weak_ptr<ElevatorController>& current() {
    static std::weak_ptr<ElevatorController> elevator;
    return elevator;
}

}  // namespace

ElevatorController& ElevatorState::elevatorCtrl() {
    // Looked up on first use and cached as a raw pointer, which relies on the elevator living on
    // the same scene object as the state.
    if (!elevatorCtrl_) {
        elevatorCtrl_ = getComponent<ElevatorController>().get();
        if (!elevatorCtrl_) throw LumEngine::InvalidOperationException("An elevator state needs its elevator");
    }
    return *elevatorCtrl_;
}

ElevatorController::ElevatorController()
    : modifierSeq_(ModifierSeq::create(Modifier{})), currentMoneyLoadedSeq_(MoneySeq::create(mpz_class(0))) {}

ElevatorController::~ElevatorController() = default;

std::shared_ptr<ElevatorController> ElevatorController::instance() { return current().lock(); }

void ElevatorController::awake() {
    BaseCharacterController::awake();
    current() = selfAs<ElevatorController>();
    uiPanel_ = ElevatorUIPanel::create(*this);
    if (const auto scope = getComponent<LumHost::UI::LumScope>()) scope->setProperty(uiPanel_);
}

void ElevatorController::onDestroy() {
    // Clears the slot only if it still points here, so a newer elevator that has already run awake
    // keeps its registration.
    if (current().lock().get() == this) current().reset();
}

void ElevatorController::initialize() {
    modifierSeq_->setContent(Modifier{});
    setCargo(profile().getElevatorMoney(QuarvelController::mapID()));
    uiPanel_->initialize();
}

void ElevatorController::start_() {
    BaseCharacterController::start_();
    static_cast<void>(stateMachine().tryGoToState(ElevatorStateID::Idle));
}

void ElevatorController::clear() {
    auto& machine = stateMachine();
    if (!machine.currentState()) return;
    try {
        machine.forceGoToState(ElevatorStateID::CleanUp);
    } catch (const LumEngine::LumException&) {
        // Not allowed at this moment: the elevator keeps its state until the next start.
    }
}

void ElevatorController::updateElevatorModifier(const std::function<Modifier(const Modifier&)>& update) {
    // The result replaces the whole modifier, so update has to carry over the fields it does not
    // change.
    modifierSeq_->setContent(update(modifierSeq_->content()));
}

void ElevatorController::updateMovingSpeedMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::movingSpeedMultipler, value);
}

void ElevatorController::updateLoadingSpeedMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::loadingSpeedMultipler, value);
}

void ElevatorController::updateMaxLoadMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::maxLoadMultipler, value);
}

void ElevatorController::updateElevator() {
    const std::string mapID = QuarvelController::mapID();
    const std::int32_t level = profile().getElevatorLevel(mapID);
    const auto adjusted = AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(level, mapID);
    maxLoad_ = scaledLoad(adjusted->maxLoad, maxLoadMultipler());
    loadingSpeed_ = BigIntFloat(loadingSpeedMultipler()) * BigIntFloat(adjusted->loadingSpeed);
    std::shared_ptr<const ElevatorLevelInfo> row;
    if (!ElevatorLevelInfoManager::instance()->tryGetValue(level, row))
        throw LumEngine::KeyNotFoundException("The given key '" + std::to_string(level) +
                                              "' was not present in the dictionary.");
    // The ride speed comes from the plain table row, while the load and loading speed above come
    // from the adjusted info.
    movingSpeed_ = row->movementSpeed * movingSpeedMultipler();
}

std::shared_ptr<FloorController> ElevatorController::floorAt(std::int32_t floor) const {
    const auto root = QuarvelController::instance();
    // Floors count from 1, so the warehouse level 0 yields null, as does a number past the last
    // floor.
    if (!root || floor < 1 || floor > root->getTotalFloorNum()) return nullptr;
    return root->getFloorController(floor);
}

void ElevatorController::moveToStartPoint() {
    if (elevatorStartPoint) transform()->setPosition(elevatorStartPoint->position());
}

bool ElevatorController::aimAtNextFloor() {
    const auto root = QuarvelController::instance();
    const std::int32_t reachable =
        root ? std::min(QuarvelController::getTotalUnlockedFloorNum(), root->getTotalFloorNum()) : 0;
    // With 3 floors unlocked out of 5, reachable is 3: floor 3 passes and floor 4 returns false.
    // Without a root reachable is 0, so floor 1 already fails.
    if (nextFloorNo_ > reachable) return false;
    const auto floor = floorAt(nextFloorNo_);
    if (!floor) return false;
    nextDestPos_ = floor->elevatorStopPoint ? floor->elevatorStopPoint->position() : floor->transform()->position();
    return true;
}

void ElevatorController::aimAtStartPoint() {
    nextDestPos_ = elevatorStartPoint ? elevatorStartPoint->position() : transform()->position();
}

bool ElevatorController::move(float deltaTime) {
    const auto root = QuarvelController::instance();
    const float floorHeight = root ? root->floorHeight : 0.0f;
    // movingSpeed_ counts floors per second: with height 4, speed 0.5 and a frame of 0.1 s the
    // step is 0.2 units.
    return stepToward(*transform(), nextDestPos_, floorHeight * movingSpeed_ * deltaTime);
}

void ElevatorController::startLoading() {
    const auto floor = floorAt(nextFloorNo_);
    const mpz_class pile = floor ? floor->currentMoney() : mpz_class(0);
    // The target is the smaller of pile and free space: pile 500, capacity 300 and cargo 100 give
    // 200. The explicit template argument is needed because the gmpxx subtraction yields an
    // expression type, not mpz_class.
    maxMoneyLoaded_ = std::min<mpz_class>(pile, maxLoad_ - currentMoneyLoaded());
    moneyLoaded_ = 0;
    if (sgn(maxMoneyLoaded_) != 0) uiPanel_->showLoadMoneyBar();
}

void ElevatorController::loadStep(float deltaTime) {
    carryStep(moneyLoaded_, maxMoneyLoaded_, loadingSpeed_, deltaTime);
    // The loading state calls this only while loadingDone is false, which rules out a zero target
    // as divisor.
    uiPanel_->loadMoneyBar->setBarFill(BigIntFloat::DivideToFloat01(BigIntFloat(moneyLoaded_), BigIntFloat(maxMoneyLoaded_)));
}

bool ElevatorController::finishLoading() {
    // Up to this point nothing has been taken from the pile, so when LoadMoney is left early the
    // counted part simply stays on the floor.
    if (const auto floor = floorAt(nextFloorNo_)) floor->offloadMoney(moneyLoaded_);
    setCargo(currentMoneyLoaded() + moneyLoaded_);
    uiPanel_->hideLoadMoneyBar();
    return currentMoneyLoaded() >= maxLoad_;
}

void ElevatorController::saveLoading() {
    const std::string mapID = QuarvelController::mapID();
    if (const auto floor = floorAt(nextFloorNo_)) profile().setFloorMoney(mapID, nextFloorNo_, floor->currentMoney());
    profile().setElevatorMoney(mapID, currentMoneyLoaded());
}

void ElevatorController::startUnloading() {
    moneyOffloaded_ = 0;
    if (sgn(currentMoneyLoaded()) != 0) uiPanel_->showLoadMoneyBar();
}

void ElevatorController::unloadStep(float deltaTime) {
    // The cargo cell keeps its full value during unloading, as both the target and the bar's
    // divisor; finishUnloading lowers it.
    carryStep(moneyOffloaded_, currentMoneyLoaded(), loadingSpeed_, deltaTime);
    uiPanel_->loadMoneyBar->setBarFill(
        BigIntFloat::DivideToFloat01(BigIntFloat(moneyOffloaded_), BigIntFloat(currentMoneyLoaded())));
}

void ElevatorController::finishUnloading() {
    // moneyOffloaded_ may be only part of the cargo when the state is left early: with cargo 300
    // and 120 unloaded, 180 stays aboard and 120 goes to the warehouse.
    setCargo(currentMoneyLoaded() - moneyOffloaded_);
    const auto warehouse = WarehouseController::instance();
    if (warehouse) warehouse->loadMoney(moneyOffloaded_);
    moneyOffloaded_ = 0;
    uiPanel_->hideLoadMoneyBar();
    const std::string mapID = QuarvelController::mapID();
    profile().setElevatorMoney(mapID, currentMoneyLoaded());
    if (warehouse) profile().setWarehouseMoney(mapID, warehouse->currentMoneyStored());
}

void ElevatorController::saveCurrentFloor(std::int32_t floor) const {
    profile().setElevatorCurrentFloor(QuarvelController::mapID(), floor);
}

}  // namespace Brask::Quarvel
