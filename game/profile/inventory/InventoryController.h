#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/Map.h"
#include "framework/observable/Seq.h"
#include "game/profile/containers/ProfileContainers.h"
#include "game/profile/inventory/InventoryContainers.h"
#include "game/profile/inventory/InventoryItems.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace Brask::Quarvel {

// Everything the player owns as an item (towers, managers, boost and
// instant-cash stacks), the gallery of every tower id ever owned, which
// tower stands on which floor and which is assigned to an invasion region;
// and the one road by which rewards reach the player (`dispatchReward`).
// Items are replaced by changed clones, never changed in place, so every
// observer of `itemSet` sees the old and the new item. Main thread only.
class InventoryController {
public:
    template <class V>
    using SeqPtr = LumEngine::observable::SeqPtr<V>;
    template <class K, class V>
    using MapPtr = LumEngine::observable::MapPtr<K, V>;

    // The inventory, made on first use after the profile.
    [[nodiscard]] static InventoryController& instance();
    // Test only: drops the inventory.
    static void resetForTests();
    // Puts the inventory's save, load and reset into the save container.
    // Call after `SaveLoadHandler::configure`. `initAfterLoad` is left to the
    // caller, after every owner has loaded.
    static void registerSaveOwner();

    InventoryController();
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    // All owned items by id.
    const std::shared_ptr<InventoryItemSet> itemSet;
    // Tower id -> true for every tower id ever owned; grows only in play.
    const std::shared_ptr<CollectionMap> collectionSet;
    // Live views of `itemSet` by kind, in set order.
    const SeqPtr<TowerItemPtr> towerSeq;
    // `towerSeq` by level, highest first.
    const SeqPtr<TowerItemPtr> towerSortedSeq;
    const SeqPtr<BankManagerItemPtr> bankManagerSeq;
    const SeqPtr<ElevatorManagerItemPtr> elevatorManagerSeq;
    const SeqPtr<BoostInventoryItemPtr> boostInventoryItemSeq;
    // The gallery's subscription to towers entering `towerSeq`.
    LumEngine::concurrent::RegistrationPtr collectionReg;
    // The profile's floor records of all worlds by the tower on them (the
    // empty GUID for none). Reading a missing key makes an empty group: ask
    // `containsKey` or `tryGetValue` first.
    const MapPtr<Platform::Guid, SeqPtr<RecordPtr<FloorRecord>>> towerFloorMap;
    // Tower id -> the invasion region it is assigned to.
    std::map<Platform::Guid, std::int32_t> towerRegionDict;

    // Queries.
    [[nodiscard]] MapPtr<Platform::Guid, InventoryItemPtr> itemMap() const { return itemSet; }
    [[nodiscard]] MapPtr<std::string, bool> collectionMap() const { return collectionSet; }
    [[nodiscard]] bool tryGetInventoryItem(Platform::Guid itemID, InventoryItemPtr& item) const;
    // The item when it exists and is of that kind, else null.
    [[nodiscard]] TowerItemPtr getTowerItem(Platform::Guid itemID) const;
    [[nodiscard]] BankManagerItemPtr getBankManagerItem(Platform::Guid itemID) const;
    [[nodiscard]] ElevatorManagerItemPtr getElevatorManagerItem(Platform::Guid itemID) const;
    [[nodiscard]] BoostInventoryItemPtr getBoostInventoryItem(Platform::Guid itemID) const;
    [[nodiscard]] static bool isBoostInventoryItem(const InventoryItem& item);
    // The levels of the `count` highest towers, highest first (fewer when
    // fewer are owned).
    [[nodiscard]] std::vector<std::int32_t> GetHighestLevelTowerList(std::int32_t count) const;
    // The first floor record the tower stands on, null for none.
    [[nodiscard]] RecordPtr<FloorRecord> floorOfTower(Platform::Guid towerID) const;

    // Changes. Each stores a changed clone; an id that names no item of the
    // expected kind changes nothing.
    void updateTowerItem(Platform::Guid itemID, const std::function<void(TowerItem&)>& action);
    void updateBankManagerItem(Platform::Guid itemID, const std::function<void(BankManagerItem&)>& action);
    void updateElevatorManagerItem(Platform::Guid itemID, const std::function<void(ElevatorManagerItem&)>& action);
    void UpdateBoostInventoryItem(Platform::Guid itemID, const std::function<void(BoostInventoryItem&)>& action);
    void upgradeTower(Platform::Guid itemID, std::int32_t levelInc);
    void resetTowerLevel(Platform::Guid itemID);
    void resetAllTowerLevel();
    // Starts the character's skill now on the synchronised clock.
    void invokeTowerSkill(Platform::Guid itemID);
    void invokeBankManagerSkill(Platform::Guid itemID);
    void invokeElevatorManagerSkill(Platform::Guid itemID);
    void AddItemStack(Platform::Guid itemID, std::int32_t amount);
    // Takes one from the stack; false when there is no such stack or it is empty.
    bool ReduceItemStack(Platform::Guid itemID);
    // False when no item has that id.
    bool removeItem(Platform::Guid itemID);
    // `amount` new characters of a table id (each with a fresh id), or
    // `amount` more of a boost or instant-cash stack. Unknown ids are logged
    // and add nothing more; an amount of 0 or less adds nothing.
    void AddInventoryItem(const std::string& id, InventoryItemType type, std::int32_t amount);

    // Invasion assignments: the old towers leave, the new ones join the region.
    void UpdateInvasionTower(std::int32_t regionIndex, const std::vector<Platform::Guid>& oldTowers,
                             const std::vector<Platform::Guid>& newTowers);
    void ClearInvasionTowerDictionary() { towerRegionDict.clear(); }
    // Rebuilds the assignments from the invasion regions; the step after every load.
    void ResetTowerRegionDict();
    void initAfterLoad() { ResetTowerRegionDict(); }

    // Grants a reward and, with `enqueue`, queues it for the received-items
    // popup. False for the kinds that are not granted here (bundle,
    // subscription, nonconsumable, dailyreward, none). Throws
    // InvalidArgumentException for an unknown chest tier or currency name,
    // granting nothing.
    bool dispatchReward(IAPRewardType rewardType, const std::string& rewardID, std::int32_t amount, bool enqueue);
    // A reward command from outside ("hardcurrency(Hard, 200)"), queued for
    // the popup. A command that does not parse, an amount that is not a
    // positive decimal integer or an id the reward kind does not know is
    // logged as an error and grants nothing (false).
    bool dispatchRewardString(const std::string& reward);
    // A reward command read back.
    struct RewardCommand {
        IAPRewardType type{};
        std::string id;
        std::int32_t amount = 0;
    };
    // `dispatchRewardString`'s checks without granting: a command that
    // parses, a positive amount, an id its kind knows and a kind that
    // `dispatchReward` grants. None, logged as an error, otherwise.
    [[nodiscard]] static std::optional<RewardCommand> checkedRewardString(const std::string& reward);
    // The largest amount a reward from outside the game (a server's table, a
    // redeemed package) may grant.
    static constexpr std::int32_t kMaxOutsideRewardAmount = 1'000'000;

    // Persistence: "inventory.byte" (the items) and "collection.byte" (the
    // gallery's ids).
    void saveInventoryDataToLocal() const;
    // Upserts the saved items and gallery ids; a save without a gallery
    // lists every owned tower in it.
    void loadInventoryDataFromLocal();
    // Removes every item and empties the gallery.
    void resetInventoryData();

private:
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> getItemAs(Platform::Guid itemID) const;
    template <class T>
    void updateItemAs(Platform::Guid itemID, const std::function<void(T&)>& action);
    void onTowerCollected(const TowerItem& tower);
    void addCharacters(const std::string& id, InventoryItemType type, std::int32_t amount);
    void addToStack(const std::string& id, InventoryItemType type, std::int32_t amount);
};

}  // namespace Brask::Quarvel
