/*
 * Turns a chest into the weapons it yields, without granting them. The constructor copies the roll
 * count from the chest table, and OpenChest draws that often from a roll source, which is the
 * chest controller unless the caller passes one.
 */
#include "game/screens/chest/ChestItem.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "game/screens/chest/ChestController.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

ChestItem::ChestItem(ChestTier chestTier) : tier(chestTier) {
    if (const auto row = ChestInfoManager::instance()->get(LumEngine::enumName(chestTier))) rolltimes = row->rollTimes;
}

std::vector<OpenedChestItem> ChestItem::OpenChest(const WeaponRoll& roll) const {
    std::vector<OpenedChestItem> opened;
    // With rolls A, B, A the list goes from A×1 to A×1, B×1 and ends as B×1, A×2.
    for (std::int32_t i = 0; i < rolltimes; ++i) {
        WeaponInfoManager::Row weapon;
        for (std::int32_t attempt = 0; attempt < kRollAttempts && !weapon; ++attempt) weapon = roll();
        if (!weapon) {
            Platform::Debug::logError(fmt::format("{} rolled no weapon {} times; the roll is skipped",
                                                  LumEngine::enumName(tier), kRollAttempts));
            // The skipped roll is not made up for, so the counts may add up to less than
            // rolltimes.
            continue;
        }
        const auto same = std::find_if(opened.begin(), opened.end(), [&weapon](const OpenedChestItem& entry) {
            return entry.weaponInfo->weaponId == weapon->weaponId;
        });
        std::int32_t count = 1;
        if (same != opened.end()) {
            // The count is read before the erase, which invalidates same.
            count = same->count + 1;
            opened.erase(same);
        }
        opened.push_back({weapon, count});
    }
    return opened;
}

std::vector<OpenedChestItem> ChestItem::OpenChest() const {
    const std::string chestID = LumEngine::enumName(tier);
    // Capturing chestID by reference suffices because the rolls finish before this call returns.
    return OpenChest([&chestID] { return ChestController::instance().GetChestWeaponReward(chestID); });
}

}  // namespace Brask::Quarvel
