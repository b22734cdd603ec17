/*
 * Changes the equipped weapons by copy and replace: the current record is copied, altered and
 * stored as a new immutable one. Looking up an empty slot equips the first owned weapon of that
 * kind, so that read can also write.
 */
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "framework/foundation/LumException.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void UserProfileController::updateWeaponRecord(const std::function<void(WeaponRecord&)>& action) {
    RecordPtr<WeaponRecord> current;
    // Missing content and a null record both start from an empty one, so the first equip needs no
    // setup.
    WeaponRecord next = weaponRecordSeq->tryGetContent(current) && current ? *current : WeaponRecord{};
    action(next);
    weaponRecordSeq->setContent(std::make_shared<const WeaponRecord>(std::move(next)));
}

void UserProfileController::setActiveWeapon(WeaponType type, const WeaponItem& weapon) {
    // Checked first because equip picks the slot from the weapon's own type and would otherwise
    // fill a different slot than the caller named.
    if (weapon.type() != type) throw LumEngine::InvalidArgumentException("the weapon is not of its slot's kind");
    updateWeaponRecord([&](WeaponRecord& record) { record.equip(weapon); });
}

std::optional<std::string> UserProfileController::activeWeaponID(WeaponType type) {
    RecordPtr<WeaponRecord> current;
    if (weaponRecordSeq->tryGetContent(current) && current && !current->idOf(type).empty()) {
        return current->idOf(type);
    }
    const std::vector<WeaponItemPtr> owned = ProfileNeighbours::instance().ownedWeapons(type);
    // With nothing owned the record stays untouched.
    if (owned.empty() || !owned.front()) return std::nullopt;
    setActiveWeapon(type, *owned.front());
    Platform::Debug::log("Weapon Reset");
    return owned.front()->id;
}

}  // namespace Brask::Quarvel
