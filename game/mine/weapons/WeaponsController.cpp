/*
 * Holds the rules for changing, saving and loading the weapon collection. Stored items are treated
 * as immutable: a change clones the item, edits the clone and puts it back under the same id, so
 * observers of the set and its kind views see one finished update. Loading fills the set from the
 * save or builds the initial set, and InitAfterLoad must follow to bring it in line with the
 * weapon table. The registered load hook runs both in that order.
 */
#include "game/mine/weapons/WeaponsController.h"

#include <algorithm>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using SavedWeapons = std::vector<std::shared_ptr<WeaponItem>>;

// Ids of the weapons that get a free copy, both in a new collection and when a loaded one still
// has them locked.
constexpr std::array<const char*, 4> kStarterWeapons = {"1", "7", "13", "19"};

}  // namespace

// The action edits a clone, so if it throws the stored item is unchanged. It must leave the id
// alone, because the set derives its key from it.
void WeaponsController::updateWeaponItem(WeaponType kind, const std::string& id,
                                         const std::function<void(WeaponItem&)>& action) {
    WeaponItemPtr item;
    // An id that exists under another kind counts as missing: a bank weapon's id passed with
    // MineWeapon throws.
    if (!weaponSet->tryGetValue(id, item) || !item || item->type() != kind) {
        throw LumEngine::KeyNotFoundException("no weapon " + id + " of kind " + LumEngine::toText(kind));
    }
    const std::shared_ptr<WeaponItem> copy = item->clone();
    action(*copy);
    weaponSet->update(copy);
}

// Raises the level directly, without spending copies; AddWeaponCount is the path where copies pay
// for levels.
void WeaponsController::levelUp(WeaponType kind, const std::string& id, std::int32_t levelInc) {
    updateWeaponItem(kind, id, [levelInc](WeaponItem& item) { item.level += levelInc; });
}

bool WeaponsController::AddWeaponCount(const std::string& id, std::int32_t count) {
    const std::shared_ptr<WeaponItem> copy = weaponSet->get(id)->clone();
    copy->currentAmount += count;
    // One grant can pay for several levels, so the upgrade check repeats until it refuses. The
    // result is true whether one level or more was gained.
    bool gained = false;
    while (copy->CheckAndUpgrade()) gained = true;
    weaponSet->update(copy);
    return gained;
}

std::int32_t WeaponsController::UnlockedWeaponCount() const {
    std::int32_t unlocked = 0;
    for (const WeaponItemPtr& item : asEnumerable(*weaponSet->values())) {
        if (!item->IsLocked()) ++unlocked;
    }
    return unlocked;
}

void WeaponsController::InsertNewWeaponItem(const std::string& id) {
    // The table row decides the concrete item class. A kind outside the four cases adds nothing
    // and ends at the warning.
    switch (requiredRow<WeaponInfoManager>(id)->weaponType) {
        case WeaponType::MineWeapon: weaponSet->add(std::make_shared<const MineWeaponItem>(id)); return;
        case WeaponType::ElevatorWeapon: weaponSet->add(std::make_shared<const ElevatorWeaponItem>(id)); return;
        case WeaponType::BankWeapon: weaponSet->add(std::make_shared<const BankWeaponItem>(id)); return;
        case WeaponType::FloorWeapon: weaponSet->add(std::make_shared<const FloorWeaponItem>(id)); return;
    }
    Platform::Debug::logWarning("Weapon Type not handled");
}

// Writes the items in collection order, so reading them back into an empty set restores that
// order.
void WeaponsController::saveWeaponDataToLocal() const {
    std::vector<WeaponItemPtr> items;
    for (const WeaponItemPtr& item : asEnumerable(*weaponSet->values())) items.push_back(item);
    SaveLoadHandler::writeSaveFile(std::string(saveName), items);
}

void WeaponsController::loadWeaponDataFromLocal() {
    SaveLoadHandler::readSaveFileAs<SavedWeapons>(
        std::string(saveName),
        [this](SavedWeapons items) {
            // The list arrives by value, so its items can be moved into the set. Null entries are
            // skipped, and upsert accepts an id whether or not the set already holds it.
            for (std::shared_ptr<WeaponItem>& item : items) {
                if (item) weaponSet->upsert(std::move(item));
            }
        },
        [this] { CreateInitialWeaponSet(); });
}

void WeaponsController::EnsureInitWeapons() {
    for (const char* id : kStarterWeapons) {
        WeaponItemPtr item;
        // The lock test makes this repeatable: a starter that already has a copy or a higher level
        // gets nothing more.
        if (weaponSet->tryGetValue(id, item) && item && item->IsLocked()) AddWeaponCount(id, 1);
    }
}

void WeaponsController::InitAfterLoad() {
    EnsureInitWeapons();
    // Adds table rows the set lacks; items already there keep their level and copies.
    for (const auto& row : WeaponInfoManager::instance()->allValues()) {
        if (row && !weaponSet->containsKey(row->weaponId)) InsertNewWeaponItem(row->weaponId);
    }
    // Ids are collected first and removed afterwards, so the set isn't changed while it is being
    // walked.
    std::vector<std::string> gone;
    for (const WeaponItemPtr& item : asEnumerable(*weaponSet->values())) {
        if (!WeaponInfoManager::instance()->containsKey(item->id)) gone.push_back(item->id);
    }
    for (const std::string& id : gone) weaponSet->remove(id);
}

void WeaponsController::CreateInitialWeaponSet() {
    resetWeaponData();
    // Ids are taken to be the numbers from 1 to the row count, as text: with 24 rows, "1" to "24".
    for (std::int32_t n = 1; n <= TOTAL_WEAPON_NUMBER; ++n) InsertNewWeaponItem(std::to_string(n));
    Platform::Debug::log("Inititalize Weapon");
    auto& profile = UserProfileController::instance();
    // The kind views are live, so they already show the weapons just inserted. Position 0 is the
    // lowest id of the kind, and the count check covers a table with no weapon of it.
    if (mineWeaponSeq->count() > 0) profile.SetActiveMineWeapon(*mineWeaponSeq->get(0));
    if (elevatorWeaponSeq->count() > 0) profile.SetActiveElevatorWeapon(*elevatorWeaponSeq->get(0));
    if (bankWeaponSeq->count() > 0) profile.SetActiveBankWeapon(*bankWeaponSeq->get(0));
    if (floorWeaponSeq->count() > 0) profile.SetActiveFloorWeapon(*floorWeaponSeq->get(0));
    Platform::Debug::log("Default weapon set");
    for (const char* id : kStarterWeapons) {
        if (weaponSet->containsKey(id)) AddWeaponCount(id, 1);
    }
}

// Tests the kind alone, so locked weapons are included.
std::vector<WeaponItemPtr> WeaponsController::owned(WeaponType kind) const {
    std::vector<WeaponItemPtr> items;
    for (const WeaponItemPtr& item : asEnumerable(*weaponSet->values())) {
        if (item->type() == kind) items.push_back(item);
    }
    return items;
}

WeaponItemPtr WeaponsController::GetActiveWeapon(WeaponType kind) const {
    // The lambda turns the kind into the profile's equipped id; a kind outside the four cases
    // gives an empty optional, and so a null result.
    const std::optional<std::string> id = [kind] {
        auto& profile = UserProfileController::instance();
        switch (kind) {
            case WeaponType::MineWeapon: return profile.GetActiveMineWeaponID();
            case WeaponType::ElevatorWeapon: return profile.GetActiveElevatorWeaponID();
            case WeaponType::BankWeapon: return profile.GetActiveBankWeaponID();
            case WeaponType::FloorWeapon: return profile.GetActiveFloorWeaponID();
        }
        return std::optional<std::string>{};
    }();
    WeaponItemPtr item;
    // An equipped id that the collection doesn't hold also gives null, so callers must check.
    if (!id || !weaponSet->tryGetValue(*id, item)) return nullptr;
    return item;
}

void WeaponsController::install() {
    // The hooks look up instance() when they run instead of capturing it, so they still reach the
    // current controller after resetForTests.
    SaveLoadHandler::registerOwner(SaveOwner::Weapons, {[] { instance().saveWeaponDataToLocal(); },
                                                        [] {
                                                            instance().loadWeaponDataFromLocal();
                                                            instance().InitAfterLoad();
                                                        },
                                                        [] { instance().resetWeaponData(); }});
    ProfileNeighbours::instance().ownedWeapons = [](WeaponType kind) { return instance().owned(kind); };
}

}  // namespace Brask::Quarvel
