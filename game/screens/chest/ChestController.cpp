/*
 * Keeps the unopened chests in one list and turns them into weapons. OpenChest rolls a chest,
 * matches each rolled weapon to a stored one and, only if at least one match is found, takes the
 * chest off the list and adds the copies. GetChestWeaponReward makes a single roll from the chest
 * and weapon tables. Saving writes the chests as plain values and loading makes new records from
 * them, so a chest pointer is good for lookups only until the list is reloaded.
 */
#include "game/screens/chest/ChestController.h"

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "game/mine/MineRandom.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/screens/gacha/RarityWalk.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;

// The stored weapon of the row, added at level 1 when the collection lacks
// it; none when the id is held by a weapon of another kind.
WeaponItemPtr storedWeapon(WeaponsController& weapons, const WeaponInfo& info) {
    WeaponItemPtr stored;
    if (!weapons.weaponSet->tryGetValue(info.weaponId, stored)) {
        weapons.InsertNewWeaponItem(info.weaponId);
        stored = weapons.getWeaponItem(info.weaponId);
    }
    // Checked for found and newly added weapons alike. Null covers both an insert that left no
    // item and an item of another type, and OpenChest skips the entry in either case.
    return stored && stored->type() == info.weaponType ? stored : nullptr;
}

}  // namespace

ChestController::ChestSeq ChestController::GetSeq(ChestTier tier) const {
    switch (tier) {
        case ChestTier::NormalChest: return normalChestSeq;
        case ChestTier::UncommonChest: return uncommonChestSeq;
        case ChestTier::RareChest: return rareChestSeq;
        case ChestTier::LegendaryChest: return legendaryChestSeq;
    }
    // Reached only by a value cast from outside the four tiers; IsChestSeqEmpty turns this null
    // into its exception.
    return nullptr;
}

bool ChestController::IsChestSeqEmpty(ChestTier tier) const {
    const ChestSeq view = GetSeq(tier);
    if (!view) throw LumEngine::ArgumentOutOfRangeException(fmt::format("no chest tier {}", static_cast<int>(tier)));
    return view->count() <= 0;
}

void ChestController::AddChest(const ChestItemPtr& chest, std::int32_t amount) {
    if (!chest) throw LumEngine::ArgumentNullException("chest");
    // An amount of zero or less adds nothing. The repeats share one record, so a chest added three
    // times takes three RemoveChest calls to clear.
    for (std::int32_t i = 0; i < amount; ++i) chests_->add(chest);
}

bool ChestController::RemoveChest(const ChestItemPtr& chest) {
    const std::int32_t at = chests_->indexOf(chest);
    if (at < 0) return false;
    chests_->removeAt(at);
    return true;
}

WeaponInfoManager::Row ChestController::GetChestWeaponReward(const std::string& chestID) const {
    const auto chest = ChestInfoManager::instance()->get(chestID);
    if (!chest) return nullptr;
    const ChestInfoRow* chosen = walkRarity(chest->rewards, MineRandom::instance().value());
    if (!chosen) return nullptr;
    std::vector<WeaponInfoManager::Row> candidates;
    for (const auto& weapon : WeaponInfoManager::instance()->allValues()) {
        if (weapon->tier == static_cast<std::int32_t>(chosen->rewardTier)) candidates.push_back(weapon);
    }
    // A full roll draws twice from the shared generator, first the fraction for the tier, then the
    // index. With no candidates there is nothing to index, so the second draw is not made.
    if (candidates.empty()) return nullptr;
    return candidates[MineRandom::instance().index(static_cast<std::uint32_t>(candidates.size()))];
}

// Works in two passes. The first rolls and finds the stored weapons without giving copies, so the
// chest can still be kept when no entry is usable; the second gives the copies.
std::optional<std::vector<ChestWeaponGrant>> ChestController::OpenChest(const ChestItemPtr& chest) {
    // A chest that is no longer listed was opened already.
    if (!chest || chests_->indexOf(chest) < 0) return std::nullopt;
    WeaponsController& weapons = WeaponsController::instance();
    std::vector<ChestWeaponGrant> granted;
    for (OpenedChestItem& entry : chest->OpenChest()) {
        WeaponItemPtr before = storedWeapon(weapons, *entry.weaponInfo);
        if (!before) {
            Platform::Debug::logError(
                fmt::format("Chest weapon {} is held as another kind; its copies are not given", entry.weaponInfo->weaponId));
            continue;
        }
        // The grant takes over entry and before, so neither may be used after this line. The false
        // stands until the second pass stores what AddWeaponCount returns.
        granted.push_back({std::move(entry), std::move(before), false});
    }
    // The data's fault, not the player's: the chest waits for mended tables.
    if (granted.empty()) {
        Platform::Debug::logError(fmt::format("{} gave no weapon in {} rolls; the chest is kept",
                                              LumEngine::enumName(chest->tier), chest->rolltimes));
        return std::nullopt;
    }
    // The chest leaves the list before copies are given. If a change in weapon counts leads back
    // here with the same chest, listed once, the test at the top turns it away.
    RemoveChest(chest);
    for (ChestWeaponGrant& grant : granted)
        grant.levelGained = weapons.AddWeaponCount(grant.opened.weaponInfo->weaponId, grant.opened.count);
    return granted;
}

void ChestController::saveChestDataToLocal() const {
    std::vector<ChestItem> chests;
    for (const ChestItemPtr& chest : asEnumerable(*chests_)) chests.push_back(*chest);
    SaveLoadHandler::writeSaveFile(std::string(saveName), chests);
}

void ChestController::loadChestDataFromLocal() {
    SaveLoadHandler::readSaveFileAs<std::vector<ChestItem>>(std::string(saveName), [this](const std::vector<ChestItem>& chests) {
        // Each saved entry becomes a record of its own: one record listed three times comes back
        // as three separate ones.
        for (const ChestItem& chest : chests) chests_->add(std::make_shared<const ChestItem>(chest));
    });
}

void ChestController::registerSaveOwner() {
    // The hooks call instance() when they run instead of holding a controller, so they still reach
    // the current one after resetForTests.
    SaveLoadHandler::registerOwner(SaveOwner::Chests, {[] { instance().saveChestDataToLocal(); },
                                                       [] { instance().loadChestDataFromLocal(); },
                                                       [] { instance().resetChestData(); }});
}

}  // namespace Brask::Quarvel
