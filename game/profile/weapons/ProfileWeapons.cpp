#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void UserProfileController::updateWeaponRecord(const std::function<void(WeaponRecord&)>& action) {
    RecordPtr<WeaponRecord> current;
    WeaponRecord next = weaponRecordSeq->tryGetContent(current) && current ? *current : WeaponRecord{};
    action(next);
    weaponRecordSeq->setContent(std::make_shared<const WeaponRecord>(std::move(next)));
}

void UserProfileController::setActiveWeapon(WeaponType type, const std::string& weaponID) {
    updateWeaponRecord([&](WeaponRecord& record) { record.slot(type) = weaponID; });
}

std::optional<std::string> UserProfileController::activeWeaponID(WeaponType type) {
    RecordPtr<WeaponRecord> current;
    if (weaponRecordSeq->tryGetContent(current) && current && !current->slot(type).empty()) {
        return current->slot(type);
    }
    const std::vector<std::string> owned = ProfileNeighbours::instance().ownedWeaponIds(type);
    if (owned.empty()) return std::nullopt;
    setActiveWeapon(type, owned.front());
    Platform::Debug::log("Weapon Reset");
    return owned.front();
}

}  // namespace Brask::Quarvel
