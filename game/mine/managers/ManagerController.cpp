/*
 * Runs the skills of elevator and bank managers with one controller template. Station, specialised
 * for each of the two, supplies the info table, the inventory list, the skill stamp and the
 * mapping from a skill to the multiplier it sets. Starting a skill writes the table's value into
 * that multiplier, stamps the item and enters the Skill state; removing it writes 1 back. The
 * controller finds its row through item_, which a subscription made in awake keeps pointing at the
 * inventory's current object.
 */
#include "game/mine/managers/ManagerController.h"

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/elevator/ElevatorController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"

namespace Brask::Quarvel {

namespace {

// What differs between the two stations: the table, the inventory list,
// the stamp of a skill start and the multipliers a skill replaces.
template <ManagerStation station>
struct Station;

template <>
struct Station<ManagerStation::Elevator> {
    using Table = ElevatorManagerInfoManager;
    // Parsed through fmt::runtime, so the compiler does not check the placeholder against its
    // argument.
    static constexpr const char* kSkillWarning = "Elevator manager skill \"{0}\" is not implemented.";
    static const auto& managers() { return InventoryController::instance().elevatorManagerSeq; }
    static void stampSkill(Platform::Guid itemID) { InventoryController::instance().invokeElevatorManagerSkill(itemID); }
    // False for a skill value outside the enumeration.
    static bool setMultiplier(ElevatorManagerSkillType skill, float value) {
        // Has no default branch: each listed skill returns true, and any other value falls through
        // to the false below. A listed skill returns true even when its controller does not exist,
        // so the warning means an unknown skill, not an absent station.
        switch (skill) {
            case ElevatorManagerSkillType::walkingSpeed:
                if (const auto elevator = ElevatorController::instance()) elevator->updateMovingSpeedMultipler(value);
                return true;
            case ElevatorManagerSkillType::reduceUpgradeCost:
                // The upgrade cost belongs to the warehouse, unlike the other three elevator
                // skills, which act on the elevator.
                if (const auto warehouse = WarehouseController::instance()) warehouse->updateUpgradeCostMultipler(value);
                return true;
            case ElevatorManagerSkillType::loadingSpeed:
                if (const auto elevator = ElevatorController::instance()) elevator->updateLoadingSpeedMultipler(value);
                return true;
            case ElevatorManagerSkillType::loadExpansion:
                if (const auto elevator = ElevatorController::instance()) elevator->updateMaxLoadMultipler(value);
                return true;
        }
        return false;
    }
};

template <>
struct Station<ManagerStation::Bank> {
    using Table = BankManagerInfoManager;
    static constexpr const char* kSkillWarning = "Bank manager skill \"{0}\" is not implemented.";
    static const auto& managers() { return InventoryController::instance().bankManagerSeq; }
    static void stampSkill(Platform::Guid itemID) { InventoryController::instance().invokeBankManagerSkill(itemID); }
    static bool setMultiplier(BankManagerSkillType skill, float value) {
        switch (skill) {
            // Walking, loading and load skills act on the delivery's transporters; only the
            // upgrade cost goes to the bank itself. As with the elevator, an absent controller
            // still counts as handled.
            case BankManagerSkillType::walkingSpeed:
                if (const auto delivery = DeliveryController::instance())
                    delivery->updateTransporterMovingSpeedMultipler(value);
                return true;
            case BankManagerSkillType::reduceUpgradeCost:
                if (const auto bank = BankController::instance()) bank->updateUpgradeCostMultipler(value);
                return true;
            case BankManagerSkillType::loadingSpeed:
                if (const auto delivery = DeliveryController::instance())
                    delivery->updateTransporterLoadingSpeedMultipler(value);
                return true;
            case BankManagerSkillType::loadExpansion:
                if (const auto delivery = DeliveryController::instance())
                    delivery->updateTransporterMaxLoadMultipler(value);
                return true;
        }
        return false;
    }
};

}  // namespace

// Looks the controller up on first use and caches a bare pointer, so the component must be kept
// alive elsewhere while the state uses it. A failed lookup throws and leaves the cache empty, so
// the next call searches again.
template <ManagerStation station>
ManagerController<station>& ManagerState<station>::managerCtrl() {
    if (!managerCtrl_) {
        managerCtrl_ = this->template getComponent<ManagerController<station>>().get();
        if (!managerCtrl_) throw LumEngine::InvalidOperationException("A manager state needs its manager");
    }
    return *managerCtrl_;
}

template <ManagerStation station>
ManagerController<station>::ManagerController() = default;

template <ManagerStation station>
ManagerController<station>::~ManagerController() = default;

template <ManagerStation station>
void ManagerController<station>::awake() {
    Base::awake();
    // Stamping a skill replaces the item in the inventory: follow the new object.
    onManagerUpdatedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, ItemPtr>(
        *Station<station>::managers(), [this](std::int32_t, const ItemPtr& updated, const ItemPtr& old) {
            // Matches by object identity, so updates of other managers are ignored. Without the
            // null test, a controller with no item would adopt any item whose old value is null.
            if (old && old == item_) item_ = updated;
        });
}

// Gives null while no item is assigned; applySkillValue then does nothing.
template <ManagerStation station>
std::shared_ptr<const typename ManagerController<station>::Info> ManagerController<station>::info() const {
    if (!item_) return nullptr;
    return Station<station>::Table::instance()->get(item_->id);
}

// Starting and removing share the same path, so both reach the same multiplier. A walkingSpeed row
// with value 2 sets the speed multiplier to 2 on start and to 1 on removal. The value replaces the
// multiplier and does not stack, so applying it twice has the effect of applying it once.
template <ManagerStation station>
void ManagerController<station>::applySkillValue(bool starting) {
    const auto row = info();
    if (!row) return;
    if (!Station<station>::setMultiplier(row->attribute, starting ? row->value : 1.0f))
        LumEngine::LogUtil::logWarning(
            fmt::format(fmt::runtime(Station<station>::kSkillWarning), LumEngine::toText(row->attribute)));
}

template <ManagerStation station>
void ManagerController<station>::applySkill() {
    applySkillValue(true);
}

template <ManagerStation station>
void ManagerController<station>::removeSkill() {
    applySkillValue(false);
}

// With onSpawn the multiplier is set and the state entered, but the item gets no new stamp, so the
// inventory keeps the start it already recorded.
template <ManagerStation station>
void ManagerController<station>::startSkill(bool onSpawn) {
    applySkill();
    // The id is passed by value, which matters because stamping replaces the object item_ points
    // to.
    if (!onSpawn && item_) Station<station>::stampSkill(item_->itemID);
    // A refused transition is ignored; the multiplier set above stays in place.
    static_cast<void>(this->stateMachine().tryGoToState(StateID::Skill));
}

// The member definitions live in this unit, so other units can link only to the stations
// instantiated here. A further station needs its own Station specialisation and its own pair of
// lines.
template class ManagerState<ManagerStation::Elevator>;
template class ManagerState<ManagerStation::Bank>;
template class ManagerController<ManagerStation::Elevator>;
template class ManagerController<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
