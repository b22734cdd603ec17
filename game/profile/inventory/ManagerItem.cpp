/*
 * Implements the manager items of both stations with one template. The station picks the info
 * table, the owned-manager sequence and the record set at compile time, while skill times and
 * rarity are looked up by id on each call instead of being stored in the item.
 */
#include "game/profile/inventory/ManagerItem.h"

#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"

namespace Brask::Quarvel {
namespace {

template <ManagerStation station>
using ManagerTable = std::conditional_t<station == ManagerStation::Elevator, ElevatorManagerInfoManager,
                                        BankManagerInfoManager>;

template <ManagerStation station>
[[nodiscard]] auto managerRow(const std::string& id) {
    return requiredRow<ManagerTable<station>>(id);
}

// Linear search for a record whose characterID is this item's own id; the table id is not
// compared, so two managers of the same kind are told apart.
template <class Records>
[[nodiscard]] bool namesCharacter(const Records& records, Platform::Guid itemID) {
    const auto values = records->values();
    for (std::int32_t i = 0; i < values->count(); ++i) {
        if (values->get(i)->characterID == itemID) return true;
    }
    return false;
}

}  // namespace

template <ManagerStation station>
ManagerItem<station>::ManagerItem(Platform::Guid itemID, std::string managerID)
    : CharacterItem(itemID, std::move(managerID)) {
    // This item is not in the inventory yet, so the first manager of a station gets 0 and the
    // fourth gets 3.
    order = getNextOrder();
}

template <ManagerStation station>
std::int32_t ManagerItem<station>::skillDuration() const {
    return managerRow<station>(id)->time;
}

template <ManagerStation station>
std::int32_t ManagerItem<station>::cooldownDuration() const {
    return managerRow<station>(id)->cooldown;
}

template <ManagerStation station>
std::int32_t ManagerItem<station>::rarity() const {
    return managerRow<station>(id)->rarity;
}

template <ManagerStation station>
std::int32_t ManagerItem<station>::getNextOrder() const {
    const InventoryController& inventory = InventoryController::instance();
    if constexpr (station == ManagerStation::Elevator) {
        return inventory.elevatorManagerSeq->count();
    } else {
        return inventory.bankManagerSeq->count();
    }
}

template <ManagerStation station>
bool ManagerItem<station>::isAssigned() const {
    const UserProfileController& profile = UserProfileController::instance();
    if constexpr (station == ManagerStation::Elevator) {
        return namesCharacter(profile.elevatorRecordSet, itemID);
    } else {
        return namesCharacter(profile.bankRecordSet, itemID);
    }
}

// The member bodies live in this file and the header declares these instantiations extern, so a
// further station needs its own line here to link.
template class ManagerItem<ManagerStation::Elevator>;
template class ManagerItem<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
