/*
 * Keeps one slot per weapon kind and picks it from the type, both when reading an id and when
 * equipping. Slots hold clones, so later changes to the caller's weapon do not reach the record.
 */
#include "game/profile/weapons/WeaponRecord.h"

#include <array>

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {
namespace {

template <class Item>
std::string idIn(const std::shared_ptr<const Item>& slot) {
    // An empty slot reads as an empty id, so two empty slots compare equal.
    return slot ? slot->id : std::string();
}

// A copy of weapon as the slot's kind; throws when it is of another kind.
template <class Item>
std::shared_ptr<const Item> copyAs(const WeaponItem& weapon) {
    // clone() returns the base type, so the cast narrows it to the slot's class and gives null for
    // another class.
    auto copy = std::dynamic_pointer_cast<const Item>(std::shared_ptr<const WeaponItem>(weapon.clone()));
    if (!copy) throw LumEngine::InvalidArgumentException("the weapon is not of its slot's kind");
    return copy;
}

}  // namespace

std::string WeaponRecord::idOf(WeaponType type) const {
    switch (type) {
        case WeaponType::MineWeapon: return idIn(mineWeapon);
        case WeaponType::ElevatorWeapon: return idIn(elevatorWeapon);
        case WeaponType::BankWeapon: return idIn(bankWeapon);
        case WeaponType::FloorWeapon: return idIn(floorWeapon);
    }
    // Reached only when the value is none of the four cases.
    throw LumEngine::InvalidArgumentException("not a weapon kind");
}

void WeaponRecord::equip(const WeaponItem& weapon) {
    switch (weapon.type()) {
        // The copy is made before the assignment, so if it throws the slot keeps its old weapon.
        case WeaponType::MineWeapon: mineWeapon = copyAs<MineWeaponItem>(weapon); return;
        case WeaponType::ElevatorWeapon: elevatorWeapon = copyAs<ElevatorWeaponItem>(weapon); return;
        case WeaponType::BankWeapon: bankWeapon = copyAs<BankWeaponItem>(weapon); return;
        case WeaponType::FloorWeapon: floorWeapon = copyAs<FloorWeaponItem>(weapon); return;
    }
    throw LumEngine::InvalidArgumentException("not a weapon kind");
}

bool operator==(const WeaponRecord& a, const WeaponRecord& b) {
    constexpr std::array kinds{WeaponType::MineWeapon, WeaponType::ElevatorWeapon, WeaponType::BankWeapon,
                               WeaponType::FloorWeapon};
    // Levels play no part: the same id held at level 2 and at level 3 counts as equal.
    for (const WeaponType kind : kinds)
        if (a.idOf(kind) != b.idOf(kind)) return false;
    return true;
}

}  // namespace Brask::Quarvel
