#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/Seq.h"
#include "game/screens/chest/ChestItem.h"

namespace Brask::Quarvel {

// The player's unopened chests in arrival order, with a live view per tier,
// saved as "chestRecord.byte". Opening a chest takes it from the list, rolls
// its weapons with the game's shared generator (MineRandom) and gives them
// through the weapons controller. Main thread only.
class ChestController {
    // First: the views below are made from it.
    const std::shared_ptr<LumEngine::observable::MutableSeq<ChestItemPtr>> chests_ =
        LumEngine::observable::MutableSeq<ChestItemPtr>::create();

public:
    using ChestSeq = LumEngine::observable::SeqPtr<ChestItemPtr>;

    static constexpr std::string_view saveName = "chestRecord.byte";

    [[nodiscard]] static ChestController& instance();
    // Test only: the next instance() starts empty.
    static void resetForTests();

    ChestController();
    ChestController(const ChestController&) = delete;
    ChestController& operator=(const ChestController&) = delete;

    // Every unopened chest (read-only).
    [[nodiscard]] ChestSeq chestSeq() const { return chests_; }
    const ChestSeq normalChestSeq;
    const ChestSeq uncommonChestSeq;
    const ChestSeq rareChestSeq;
    const ChestSeq legendaryChestSeq;

    // The view of the tier; none for a value outside the four tiers.
    [[nodiscard]] ChestSeq GetSeq(ChestTier tier) const;
    // Whether the tier has no chest. Throws ArgumentOutOfRangeException for a
    // value outside the four tiers.
    [[nodiscard]] bool IsChestSeqEmpty(ChestTier tier) const;

    // Appends chest amount times (the same record each time).
    void AddChest(const ChestItemPtr& chest, std::int32_t amount);
    // Removes the first occurrence of that record; false when it is not listed.
    bool RemoveChest(const ChestItemPtr& chest);

    // One weapon roll of the chest table's row chestID: a fraction walks the
    // row's tiers, then a uniform pick among the weapon table's weapons of the
    // tier. None when the row, the walk or the tier yields none.
    [[nodiscard]] WeaponInfoManager::Row GetChestWeaponReward(const std::string& chestID) const;

    // Rolls chest, removes it and gives each entry's copies at once
    // (`WeaponsController::AddWeaponCount`); a weapon the collection lacks is
    // added first. None, with nothing changed, for a chest no longer listed;
    // none, with the chest kept and the data error logged, when the rolls
    // give no weapon (the tier names no weapon, or has no table row).
    [[nodiscard]] std::optional<std::vector<ChestWeaponGrant>> OpenChest(const ChestItemPtr& chest);

    void saveChestDataToLocal() const;
    // Appends the saved chests; nothing without the entry.
    void loadChestDataFromLocal();
    void resetChestData() { chests_->clear(); }

    // The save hooks of `SaveOwner::Chests` (call after SaveLoadHandler::configure).
    static void registerSaveOwner();
};

}  // namespace Brask::Quarvel
