#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/Seq.h"
#include "game/profile/weapons/WeaponItem.h"

namespace Brask::Quarvel {

// The player's weapon collection by weapon id, in insertion order, with a
// live view per kind. Saved as "weapons.byte". Main thread only.
class WeaponsController {
public:
    using WeaponSet = LumEngine::observable::KeyedSet<std::string, WeaponItemPtr>;
    template <class T>
    using KindSeq = LumEngine::observable::SeqPtr<std::shared_ptr<const T>>;

    static constexpr std::string_view saveName = "weapons.byte";

    [[nodiscard]] static WeaponsController& instance();
    // Test only: the next instance() starts empty.
    static void resetForTests();

    WeaponsController();
    WeaponsController(const WeaponsController&) = delete;
    WeaponsController& operator=(const WeaponsController&) = delete;

    const std::shared_ptr<WeaponSet> weaponSet;
    const KindSeq<MineWeaponItem> mineWeaponSeq;
    const KindSeq<BankWeaponItem> bankWeaponSeq;
    const KindSeq<ElevatorWeaponItem> elevatorWeaponSeq;
    const KindSeq<FloorWeaponItem> floorWeaponSeq;
    // The weapon table's row count when the controller was made.
    const std::int32_t TOTAL_WEAPON_NUMBER;

    [[nodiscard]] LumEngine::observable::MapPtr<std::string, WeaponItemPtr> weaponMap() const { return weaponSet; }
    // Throws KeyNotFoundException for an id not in the collection.
    [[nodiscard]] WeaponItemPtr getWeaponItem(const std::string& weaponID) const { return weaponSet->get(weaponID); }
    // The item when it is of that kind, else null.
    [[nodiscard]] std::shared_ptr<const MineWeaponItem> getMineWeaponItem(const std::string& id) const {
        return itemOf<MineWeaponItem>(id);
    }
    [[nodiscard]] std::shared_ptr<const ElevatorWeaponItem> getElevatorWeaponItem(const std::string& id) const {
        return itemOf<ElevatorWeaponItem>(id);
    }
    [[nodiscard]] std::shared_ptr<const BankWeaponItem> getBankWeaponItem(const std::string& id) const {
        return itemOf<BankWeaponItem>(id);
    }
    [[nodiscard]] std::shared_ptr<const FloorWeaponItem> getFloorWeaponItem(const std::string& id) const {
        return itemOf<FloorWeaponItem>(id);
    }
    // The level of that kind's item. Throws KeyNotFoundException when the
    // collection holds no such item of that kind.
    [[nodiscard]] std::int32_t getMineWeponLevel(const std::string& id) const { return levelOf<MineWeaponItem>(id); }
    [[nodiscard]] std::int32_t getElevatorWeponLevel(const std::string& id) const {
        return levelOf<ElevatorWeaponItem>(id);
    }
    [[nodiscard]] std::int32_t getBankWeponLevel(const std::string& id) const { return levelOf<BankWeaponItem>(id); }
    [[nodiscard]] std::int32_t getFloorWeponLevel(const std::string& id) const { return levelOf<FloorWeaponItem>(id); }

    // Stores a clone changed by action (one update). Throws
    // KeyNotFoundException when there is no such item of that kind.
    void updateWeaponItem(WeaponType kind, const std::string& id, const std::function<void(WeaponItem&)>& action);
    void updateMineWeaponItem(const std::string& id, const std::function<void(WeaponItem&)>& action) {
        updateWeaponItem(WeaponType::MineWeapon, id, action);
    }
    void updateElevatorWeaponItem(const std::string& id, const std::function<void(WeaponItem&)>& action) {
        updateWeaponItem(WeaponType::ElevatorWeapon, id, action);
    }
    void updateBankWeaponItem(const std::string& id, const std::function<void(WeaponItem&)>& action) {
        updateWeaponItem(WeaponType::BankWeapon, id, action);
    }
    void updateFloorWeaponItem(const std::string& id, const std::function<void(WeaponItem&)>& action) {
        updateWeaponItem(WeaponType::FloorWeapon, id, action);
    }
    // Adds levelInc to the level and changes nothing else.
    void levelUpMineWeapon(const std::string& id, std::int32_t levelInc) { levelUp(WeaponType::MineWeapon, id, levelInc); }
    void levelUpElevatorWeapon(const std::string& id, std::int32_t levelInc) {
        levelUp(WeaponType::ElevatorWeapon, id, levelInc);
    }
    void levelUpBankWeapon(const std::string& id, std::int32_t levelInc) { levelUp(WeaponType::BankWeapon, id, levelInc); }
    void levelUpFloorWeapon(const std::string& id, std::int32_t levelInc) {
        levelUp(WeaponType::FloorWeapon, id, levelInc);
    }

    // Gives count copies; the level-ups they allow happen on the copy, which
    // is then stored once. True when a level was gained. Throws
    // KeyNotFoundException for an id not in the collection.
    bool AddWeaponCount(const std::string& id, std::int32_t count);
    // Weapons at level 2 or more, or with a copy.
    [[nodiscard]] std::int32_t UnlockedWeaponCount() const;
    // Adds the weapon of the table row's kind, level 1.
    void InsertNewWeaponItem(const std::string& id);

    void resetWeaponData() { weaponSet->removeAll(); }
    void saveWeaponDataToLocal() const;
    // Without a readable entry: the initial set.
    void loadWeaponDataFromLocal();
    // The starter copies still missing, the table's new weapons added and
    // the weapons no longer in the table removed.
    void InitAfterLoad();
    void EnsureInitWeapons();
    // Every table weapon locked, the first of each kind equipped, one copy
    // of each starter weapon.
    void CreateInitialWeaponSet();

    // The profile's equipped weapon of a kind, equipping the first owned one
    // when the slot is empty; null when the player owns none of the kind.
    [[nodiscard]] WeaponItemPtr GetActiveWeapon(WeaponType kind) const;
    // The weapons of a kind in collection order.
    [[nodiscard]] std::vector<WeaponItemPtr> owned(WeaponType kind) const;

    // Registers the save hooks (the load ends with `InitAfterLoad`) and puts
    // the collection in place of the profile's weapon seam.
    static void install();

private:
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> itemOf(const std::string& id) const {
        WeaponItemPtr item;
        return weaponSet->tryGetValue(id, item) ? std::dynamic_pointer_cast<const T>(item) : nullptr;
    }
    template <class T>
    [[nodiscard]] std::int32_t levelOf(const std::string& id) const {
        const auto item = itemOf<T>(id);
        if (!item) throw LumEngine::KeyNotFoundException("no " + std::string(T::fullName) + " " + id);
        return item->level;
    }
    void levelUp(WeaponType kind, const std::string& id, std::int32_t levelInc);
};

}  // namespace Brask::Quarvel
