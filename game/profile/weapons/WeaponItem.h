#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "platform/Guid.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// One owned weapon: its level, the copies held toward the next level and the
// level's multiplier. The collection holds items as immutable snapshots: a
// change stores a changed clone.
class WeaponItem {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponItem";
    static constexpr std::int32_t MAX_LEVEL = 6;

    virtual ~WeaponItem() = default;

    [[nodiscard]] virtual WeaponType type() const = 0;
    // A member-wise copy of the same kind.
    [[nodiscard]] virtual std::shared_ptr<WeaponItem> clone() const = 0;

    // Whether it is the profile's equipped weapon of its kind.
    [[nodiscard]] bool IsActive() const;
    // Level 1 without a copy.
    [[nodiscard]] bool IsLocked() const noexcept { return level < 2 && currentAmount <= 0; }
    // Tier, copies needed and multiplier from the tables for the level.
    // Throws KeyNotFoundException for an id or tier the tables lack and
    // IndexOutOfRangeException for a level the tier has no row for.
    void UpdateLevelInfo();
    // One level up when the copies suffice (the surplus at the top level is
    // dropped); true when a level was gained.
    bool CheckAndUpgrade();

    std::int32_t level = 1;
    std::int32_t currentAmount = 0;
    std::string id;
    std::int32_t tier = 0;
    float multiplier = 0;
    std::int32_t numToLevelUp = 0;
    Platform::Guid itemID;

protected:
    WeaponItem() = default;
    WeaponItem(const WeaponItem&) = default;
    WeaponItem& operator=(const WeaponItem&) = default;
};
LUM_RECORD(WeaponItem, WeaponItem::fullName, kGameLibrary, level, currentAmount, id, tier, multiplier, numToLevelUp,
           itemID)

// The kind's type and clone for the four weapon kinds.
template <class Derived, WeaponType Kind>
class WeaponItemOf : public WeaponItem {
public:
    static constexpr WeaponType kind = Kind;

    [[nodiscard]] WeaponType type() const override { return Kind; }
    [[nodiscard]] std::shared_ptr<WeaponItem> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    WeaponItemOf() = default;
    // Level 1 of the weapon configID, its values read from the tables.
    explicit WeaponItemOf(std::string configID) {
        id = std::move(configID);
        UpdateLevelInfo();
    }
};

class MineWeaponItem final : public WeaponItemOf<MineWeaponItem, WeaponType::MineWeapon> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.MineWeaponItem";
    MineWeaponItem() = default;
    explicit MineWeaponItem(std::string configID) : WeaponItemOf(std::move(configID)) {}
};
LUM_RECORD(MineWeaponItem, MineWeaponItem::fullName, kGameLibrary, level, currentAmount, id, tier, multiplier, numToLevelUp, itemID)

class ElevatorWeaponItem final : public WeaponItemOf<ElevatorWeaponItem, WeaponType::ElevatorWeapon> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorWeaponItem";
    ElevatorWeaponItem() = default;
    explicit ElevatorWeaponItem(std::string configID) : WeaponItemOf(std::move(configID)) {}
};
LUM_RECORD(ElevatorWeaponItem, ElevatorWeaponItem::fullName, kGameLibrary, level, currentAmount, id, tier, multiplier, numToLevelUp, itemID)

class BankWeaponItem final : public WeaponItemOf<BankWeaponItem, WeaponType::BankWeapon> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BankWeaponItem";
    BankWeaponItem() = default;
    explicit BankWeaponItem(std::string configID) : WeaponItemOf(std::move(configID)) {}
};
LUM_RECORD(BankWeaponItem, BankWeaponItem::fullName, kGameLibrary, level, currentAmount, id, tier, multiplier, numToLevelUp, itemID)

class FloorWeaponItem final : public WeaponItemOf<FloorWeaponItem, WeaponType::FloorWeapon> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.FloorWeaponItem";
    FloorWeaponItem() = default;
    explicit FloorWeaponItem(std::string configID) : WeaponItemOf(std::move(configID)) {}
};
LUM_RECORD(FloorWeaponItem, FloorWeaponItem::fullName, kGameLibrary, level, currentAmount, id, tier, multiplier, numToLevelUp, itemID)

LUM_DERIVED_RECORDS(WeaponItem, MineWeaponItem, ElevatorWeaponItem, BankWeaponItem, FloorWeaponItem)

using WeaponItemPtr = std::shared_ptr<const WeaponItem>;

}  // namespace Brask::Quarvel
