/*
 * Keeps the elevator's money pile, the cost modifier and the manager post, and publishes the first
 * two as observable sequences that the panel follows. The constructor builds the sequences, awake
 * registers the instance and creates the panel, and initialize then loads the saved state.
 */
#include "game/mine/warehouse/WarehouseController.h"

#include "framework/ui/scope/LumScope.h"
#include "game/mine/MineCells.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

namespace {

// Weak, so this static never keeps a destroyed warehouse alive.
std::weak_ptr<WarehouseController>& current() {
    static std::weak_ptr<WarehouseController> warehouse;
    return warehouse;
}

}  // namespace

WarehouseController::WarehouseController()
    : modifierSeq_(ModifierSeq::create(Modifier{})),
      currentMoneyStoredSeq_(MoneySeq::create(mpz_class(0))),
      slot_([this] {
          // The slot exists before awake has made the panel, hence the null check.
          if (uiPanel_) uiPanel_->onElevatorManagerChanged(true);
      }) {}

WarehouseController::~WarehouseController() = default;

std::shared_ptr<WarehouseController> WarehouseController::instance() { return current().lock(); }

void WarehouseController::awake() {
    current() = selfAs<WarehouseController>();
    slot_.spawnPoint = elevatorManagerSpawnPoint;
    uiPanel_ = WarehouseUIPanel::create(*this);
    if (const auto scope = getComponent<LumHost::UI::LumScope>()) scope->setProperty(uiPanel_);
}

void WarehouseController::onDestroy() {
    // Clears the entry only if it is still this warehouse, so one registered later stays current.
    if (current().lock().get() == this) current().reset();
}

void WarehouseController::initialize() {
    modifierSeq_->setContent(Modifier{});
    currentMoneyStoredSeq_->setContent(UserProfileController::instance().getWarehouseMoney(QuarvelController::mapID()));
    moneyHold_ = 0;
    // Comes last, since the panel reads the money and modifier set above.
    uiPanel_->initialize();
}

void WarehouseController::start_() {
    slot_.spawnPoint = elevatorManagerSpawnPoint;
    slot_.restore();
}

void WarehouseController::clear() { slot_.clear(); }

void WarehouseController::loadMoney(const mpz_class& amount) {
    currentMoneyStoredSeq_->setContent(currentMoneyStored() + amount);
}

// Free money is unchanged by this: with 100 stored and 30 held, taking out 30 leaves 70 stored and
// 0 held, so 70 is free before and after.
void WarehouseController::offloadMoney(const mpz_class& amount) {
    currentMoneyStoredSeq_->setContent(currentMoneyStored() - amount);
    moneyHold_ -= amount;
}

void WarehouseController::updateWarehouseModifier(const std::function<Modifier(const Modifier&)>& update) {
    // The function gets the current modifier and returns the whole replacement, so it must copy
    // over fields it doesn't mean to change.
    modifierSeq_->setContent(update(modifierSeq_->content()));
}

void WarehouseController::updateUpgradeCostMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::upgradeCostMultipler, value);
}

}  // namespace Brask::Quarvel
