#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/inventory/ChestTier.h"
#include "game/screens/chest/OpenedChestItem.h"
#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// One unopened chest, saved as it was made: a change of the chest table
// later does not change how many weapons it rolls.
struct ChestItem {
    static constexpr std::string_view fullName = "Brask.Quarvel.ChestItem";
    // Tries of one roll that yields no weapon before the roll is skipped.
    static constexpr std::int32_t kRollAttempts = 10;

    // One weapon roll; none when the roll reaches no weapon.
    using WeaponRoll = std::function<WeaponInfoManager::Row()>;

    ChestTier tier{};
    std::int32_t rolltimes = 0;

    ChestItem() = default;
    // rolltimes from the chest table's row of the tier (0, with the table's
    // log, when it has none).
    explicit ChestItem(ChestTier chestTier);

    // rolltimes weapons of roll, each repeated weapon merged into one entry
    // with its count and moved to the end, so entries stand in the order of
    // each weapon's latest roll. A roll that yields none is tried again up to
    // kRollAttempts times, then left out with a log. Grants nothing.
    [[nodiscard]] std::vector<OpenedChestItem> OpenChest(const WeaponRoll& roll) const;
    // The same with `ChestController::GetChestWeaponReward` of the tier's name.
    [[nodiscard]] std::vector<OpenedChestItem> OpenChest() const;

    friend bool operator==(const ChestItem&, const ChestItem&) = default;
};
LUM_RECORD(ChestItem, ChestItem::fullName, kGameLibrary, tier, rolltimes)

// Chests are listed by identity: one record may stand in the list several times.
using ChestItemPtr = std::shared_ptr<const ChestItem>;

}  // namespace Brask::Quarvel
