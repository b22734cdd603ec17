#include "game/profile/weapons/WeaponRecord.h"

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

const std::string& WeaponRecord::slot(WeaponType type) const {
    switch (type) {
        case WeaponType::MineWeapon: return mineWeapon;
        case WeaponType::ElevatorWeapon: return elevatorWeapon;
        case WeaponType::BankWeapon: return bankWeapon;
        case WeaponType::FloorWeapon: return floorWeapon;
    }
    throw LumEngine::InvalidArgumentException("not a weapon kind");
}

std::string& WeaponRecord::slot(WeaponType type) {
    return const_cast<std::string&>(static_cast<const WeaponRecord&>(*this).slot(type));
}

}  // namespace Brask::Quarvel
