#pragma once

#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/scheduler/IScheduler.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/boost/BoostTimeline.h"
#include "game/profile/containers/ProfileContainers.h"
#include "game/profile/purchase/PurchaseRecord.h"
#include "game/profile/records/BankRecord.h"
#include "game/profile/records/ElevatorRecord.h"
#include "game/profile/records/ExpeditionRecord.h"
#include "game/profile/records/FloorRecord.h"
#include "game/profile/records/SpaceShipRoomRecord.h"
#include "game/profile/records/TutorialID.h"
#include "game/profile/records/WorldRecord.h"
#include "game/profile/statistics/StatisticsRecord.h"
#include "game/profile/weapons/WeaponRecord.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/numbers/CurrencyType.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// The player's profile: balances, per-world records, boosts, daily limits,
// purchases and statistics, each in an observable container so that screens
// follow every change. Records are replaced by changed copies, never changed
// in place (the statistics and purchase records excepted). Main thread only.
class UserProfileController {
public:
    // The profile, made on first use with the scheduler factory installed.
    [[nodiscard]] static UserProfileController& instance();
    // Test only: drops the profile.
    static void resetForTests();

    UserProfileController();
    UserProfileController(const UserProfileController&) = delete;
    UserProfileController& operator=(const UserProfileController&) = delete;

    // Containers, in the order the saves list them.
    const std::shared_ptr<LumEngine::observable::MutableMap<std::string, std::int32_t>> gachaMap;
    const std::shared_ptr<LumEngine::observable::MutableSeq<RecordPtr<BoostMultiplierRecord>>> boostMultiplierSeq;
    const std::shared_ptr<LumEngine::observable::MutableMap<std::int32_t, mpz_class>> currencyMap;
    const std::shared_ptr<RecordSet<BankRecord>> bankRecordSet;
    const std::shared_ptr<RecordSet<ElevatorRecord>> elevatorRecordSet;
    const std::shared_ptr<RecordSet<FloorRecord>> floorRecordSet;
    const std::shared_ptr<RecordSet<WorldRecord>> worldRecordSet;
    const std::shared_ptr<RecordSet<SpaceShipRoomRecord>> spaceShipRoomRecordSet;
    const std::shared_ptr<LumEngine::observable::MutableSingleSeq<RecordPtr<WeaponRecord>>> weaponRecordSeq;
    const std::shared_ptr<LumEngine::observable::MutableSingleSeq<std::string>> mapIDSeq;
    const std::shared_ptr<LumEngine::observable::MutableSeq<RecordPtr<ExpeditionRecord>>> expeditionRecordCollection;
    const std::shared_ptr<LumEngine::observable::MutableSingleSeq<std::string>> tutorialProgressSeq;
    const std::shared_ptr<LumEngine::observable::MutableSingleSeq<std::shared_ptr<StatisticsRecord>>> statistics;
    const std::shared_ptr<LumEngine::observable::MutableSingleSeq<std::shared_ptr<PurchaseRecord>>> purchaseRecordSeq;
    const std::shared_ptr<LumEngine::observable::MutableMap<DailyLimitType, std::int32_t>> dailyLimitMap;

    // Currencies. Balances never go below 0.
    void addMoney(CurrencyType type, const mpz_class& amount);
    // Soft money counts whole as spent, also the part that the floor at 0 swallowed.
    void reduceMoney(CurrencyType type, const mpz_class& amount);
    // Throws KeyNotFoundException for a currency without balance.
    [[nodiscard]] mpz_class getCurrencyMoney(CurrencyType type) const;
    // Throws InvalidArgumentException for a text that names no currency.
    [[nodiscard]] mpz_class getCurrencyMoney(std::string_view type) const;
    [[nodiscard]] static CurrencyType CurrencyEnumParser(std::string_view text);
    [[nodiscard]] mpz_class getHardCurrencyMoney() const { return getCurrencyMoney(CurrencyType::Hard); }
    [[nodiscard]] CurrencyType getActiveSoftCurrencyType() const;
    [[nodiscard]] mpz_class getActiveSoftCurrencyMoney() const { return getCurrencyMoney(getActiveSoftCurrencyType()); }
    void addActiveSoftCurrencyMoney(const mpz_class& amount) { addMoney(getActiveSoftCurrencyType(), amount); }
    void reduceActiveSoftCurrencyMoney(const mpz_class& amount) { reduceMoney(getActiveSoftCurrencyType(), amount); }

    // Gacha counts; the id must be a key.
    [[nodiscard]] std::int32_t getGachaCount(const std::string& gachaID) const { return gachaMap->get(gachaID); }
    void increaseGachaCount(const std::string& gachaID, std::int32_t amount);

    // Floors, by world and 1-based row. Reads and setters throw
    // KeyNotFoundException for a floor the profile does not hold.
    [[nodiscard]] RecordPtr<FloorRecord> getFloorRecord(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] bool isFloorUnlocked(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] bool isFloorBlocked(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] bool IsWatchedVideo(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] std::int32_t getFloorLevel(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] mpz_class getFloorMoney(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] Platform::DateTime GetUnblockTime(const std::string& mapID, std::int32_t row) const;
    // The floor's tower, the empty GUID for none.
    [[nodiscard]] Platform::Guid getTowerExistInFloor(const std::string& mapID, std::int32_t row) const;
    [[nodiscard]] bool isTowerExistInFloor(const std::string& mapID, std::int32_t row) const;
    // Row 1, or the row below is unlocked.
    [[nodiscard]] bool isNextLockedFloor(const std::string& mapID, std::int32_t row) const;
    // The next floor to unlock, and blocked itself.
    [[nodiscard]] bool isNextBlockedFloor(const std::string& mapID, std::int32_t row) const;
    // Unlocked floors of exactly that world id.
    [[nodiscard]] std::int32_t getTotalUnlockedFloorNum(const std::string& mapID) const;
    void unlockFloor(const std::string& mapID, std::int32_t row);
    void unblockFloor(const std::string& mapID, std::int32_t row);
    void StartUnblockFloor(const std::string& mapID, std::int32_t row, Platform::DateTime time);
    void UpdateWatchedVideo(const std::string& mapID, std::int32_t row, bool watched);
    // Stops at the row count of the monster level table.
    void upgradeFloor(const std::string& mapID, std::int32_t row, std::int32_t levelInc);
    void setFloorMoney(const std::string& mapID, std::int32_t row, const mpz_class& amount);
    void setTowerToFloor(const std::string& mapID, std::int32_t row, Platform::Guid tower);
    void updateFloorRecord(const std::string& mapID, std::int32_t row, const std::function<void(FloorRecord&)>& action);

    // Elevator and warehouse of a world; reads and setters throw
    // KeyNotFoundException for a world the profile does not hold.
    [[nodiscard]] RecordPtr<ElevatorRecord> getElevatorRecord(const std::string& mapID) const;
    [[nodiscard]] std::int32_t getElevatorLevel(const std::string& mapID) const;
    [[nodiscard]] mpz_class getElevatorMoney(const std::string& mapID) const;
    [[nodiscard]] mpz_class getWarehouseMoney(const std::string& mapID) const;
    [[nodiscard]] std::int32_t getElevatorCurrentFloor(const std::string& mapID) const;
    [[nodiscard]] Platform::Guid getElevatorManager(const std::string& mapID) const;
    [[nodiscard]] bool isElevatorManagerExist(const std::string& mapID) const;
    void setElevatorMoney(const std::string& mapID, const mpz_class& amount);
    void setWarehouseMoney(const std::string& mapID, const mpz_class& amount);
    void setElevatorCurrentFloor(const std::string& mapID, std::int32_t floor);
    void setElevatorManager(const std::string& mapID, Platform::Guid manager);
    // Stops at the row count of the elevator level table.
    void upgradeElevator(const std::string& mapID, std::int32_t levelInc);
    void updateElevatorRecord(const std::string& mapID, const std::function<void(ElevatorRecord&)>& action);
    void updateBankRecord(const std::string& mapID, const std::function<void(BankRecord&)>& action);
    // The bank of a world.
    [[nodiscard]] RecordPtr<BankRecord> getBankRecord(const std::string& mapID) const;
    [[nodiscard]] std::int32_t getBankLevel(const std::string& mapID) const { return getBankRecord(mapID)->level; }
    [[nodiscard]] Platform::Guid getBankManager(const std::string& mapID) const;
    [[nodiscard]] bool isBankManagerExist(const std::string& mapID) const;
    // Stops at the world's bank level count (the rows of the bank level table).
    void upgradeBank(const std::string& mapID, std::int32_t levelInc);
    void setBankManager(const std::string& mapID, Platform::Guid manager);
    // Never below 1.
    [[nodiscard]] std::int32_t GetHighestElevatorLevel() const;
    [[nodiscard]] std::int32_t GetHighestBankLevel() const;

    // Worlds and the current world.
    [[nodiscard]] RecordPtr<WorldRecord> GetWorldRecord(const std::string& mapID) const;
    void UpdateWorldRecord(const std::string& mapID, const std::function<void(WorldRecord&)>& action);
    [[nodiscard]] bool GetWorldUnlocked(const std::string& mapID) const { return GetWorldRecord(mapID)->unlocked; }
    [[nodiscard]] std::int32_t UnlockedWorldCount() const;
    // Opens the world, its idle account starting now.
    void SetWorldUnlocked(const std::string& mapID);
    [[nodiscard]] std::string mapID() const { return mapIDSeq->content(); }
    // Observers hear of a different id only.
    void SetMapID(const std::string& id) { mapIDSeq->setContent(id); }

    // Prestige, kept in the statistics record.
    [[nodiscard]] std::int32_t GetPrestigeLevel() const { return statistics->content()->prestigeLevel; }
    // Below the last row of the prestige table.
    [[nodiscard]] bool PrestigeLevelNotMax() const;
    // Replaces the statistics record by a copy one level up, then has the idle
    // income recomputed; at the highest level logs "Max Level" and does nothing.
    void IncreaseWorldPrestigeLevel();

    // Spaceship rooms; throw KeyNotFoundException for a room the profile
    // does not hold.
    [[nodiscard]] RecordPtr<SpaceShipRoomRecord> GetSpaceshipRoomRecord(const std::string& roomID) const;
    void SetSpaceshipRoomEndConstructionTime(const std::string& roomID, Platform::DateTime time);
    void SetSpaceshipRoomRoomIsBuildiing(const std::string& roomID, bool building);
    void SpaceshipRoomSetBuildingState(const std::string& roomID, bool building) {
        SetSpaceshipRoomRoomIsBuildiing(roomID, building);
    }
    // The buff of room "{buffType}": 1 while it is not built, else the effect
    // value of its level in the spaceship room table. Throws
    // KeyNotFoundException for a room without a table row.
    [[nodiscard]] float SpaceshipRoomBuffMultiplier(std::int32_t buffType) const;
    void UpdateSpaceshipRoomRecord(const std::string& roomID, const std::function<void(SpaceShipRoomRecord&)>& action);
    void SpaceshipRoomLevelUp(const std::string& roomID);
    void SpaceshipRoomInitUpgrade(const std::string& roomID, Platform::DateTime endTime, Platform::TimeSpan upgradeTimeSpan);

    // Equipped weapons: a copy of weapon goes into its kind's slot of a new
    // record, which replaces the current one. Each throws
    // InvalidArgumentException for a weapon of another kind.
    void SetActiveMineWeapon(const WeaponItem& weapon) { setActiveWeapon(WeaponType::MineWeapon, weapon); }
    void SetActiveElevatorWeapon(const WeaponItem& weapon) { setActiveWeapon(WeaponType::ElevatorWeapon, weapon); }
    void SetActiveBankWeapon(const WeaponItem& weapon) { setActiveWeapon(WeaponType::BankWeapon, weapon); }
    void SetActiveFloorWeapon(const WeaponItem& weapon) { setActiveWeapon(WeaponType::FloorWeapon, weapon); }
    void updateWeaponRecord(const std::function<void(WeaponRecord&)>& action);
    // The equipped weapon of the kind. An empty slot first takes the first
    // owned weapon of the kind (logging "Weapon Reset"); none when the player
    // owns no weapon of the kind.
    [[nodiscard]] std::optional<std::string> GetActiveMineWeaponID() { return activeWeaponID(WeaponType::MineWeapon); }
    [[nodiscard]] std::optional<std::string> GetActiveElevatorWeaponID() {
        return activeWeaponID(WeaponType::ElevatorWeapon);
    }
    [[nodiscard]] std::optional<std::string> GetActiveBankWeaponID() { return activeWeaponID(WeaponType::BankWeapon); }
    [[nodiscard]] std::optional<std::string> GetActiveFloorWeaponID() {
        return activeWeaponID(WeaponType::FloorWeapon);
    }

    // Tutorial progress and expeditions.
    void UpdateTutorialProgress(const std::string& step) { tutorialProgressSeq->setContent(step); }
    // Throws InvalidArgumentException for a content that names no step.
    [[nodiscard]] TutorialID GetLastWatchedTutorialProgress() const;
    void SetAllExpeditions(const std::vector<RecordPtr<ExpeditionRecord>>& expeditions);
    // The first started, unredeemed expedition, or none.
    [[nodiscard]] RecordPtr<ExpeditionRecord> GetActiveExpedition() const;
    // Replaces the listed record by an edited copy at its place and returns
    // the copy; none, changing nothing, for a record no longer listed.
    RecordPtr<ExpeditionRecord> UpdateExpedition(const RecordPtr<ExpeditionRecord>& listed,
                                                 const std::function<void(ExpeditionRecord&)>& action);

    // Boosts.
    [[nodiscard]] std::int32_t GetActiveBoostIndex(std::int32_t multiplier) const;
    void ActivateBoost(const BoostInfo& row);
    void GiveAdBoost();
    // Removes the boosts that ended before lastCollected.
    void RemoveBoost(Platform::DateTime lastCollected);
    [[nodiscard]] std::vector<Platform::DateTime> GetBoostTimeStampList(Platform::DateTime startTime) const;
    [[nodiscard]] std::int32_t GetActiveMultiplierAtTimeStamp(Platform::DateTime timeStamp) const;
    [[nodiscard]] std::int32_t GetTotalMultiplierAtTimeStamp(Platform::DateTime timeStamp) const;
    [[nodiscard]] Platform::DateTime GetAdBoostEndTime() const;
    [[nodiscard]] bool IsAdBoostActive() const;
    // The loading step: appends the saved boosts and schedules the running ones.
    void setupBoostRecords(const std::vector<RecordPtr<BoostMultiplierRecord>>& saved);
    // Whether an expiry task is pending for the multiplier.
    [[nodiscard]] bool hasBoostSchedule(std::int32_t multiplier) const { return boostScheduleDic_.contains(multiplier); }

    // Daily limits. Reads of a type the table lacks throw KeyNotFoundException.
    [[nodiscard]] std::int32_t getDailyLimitRemaining(DailyLimitType type) const { return dailyLimitMap->get(type); }
    [[nodiscard]] bool isDailyLimitAvailable(DailyLimitType type) const { return getDailyLimitRemaining(type) > 0; }
    [[nodiscard]] bool isDailyLimitMaxed(DailyLimitType type) const;
    void useDailyLimit(DailyLimitType type);
    void addDailyLimit(DailyLimitType type, std::int32_t value);
    void resetAllDailyLimit();
    // The table's allowance, 2 more bounty tickets per bought expansion.
    // Throws KeyNotFoundException for a type without a row.
    [[nodiscard]] std::int32_t GetBuffedDailyLimit(DailyLimitType type) const;

    // Purchases.
    void UpdatePurchaseRecord(const std::function<void(PurchaseRecord&)>& action);
    void IncreasePlayerMultiplier(std::int32_t ratio, bool idle);
    [[nodiscard]] std::int32_t GetIAPPurchasedTimes(const std::string& productID) const;
    void BuyLimitedPurchaseIAP(const std::string& productID);
    void UpdateSubscriptionEndTime(const std::string& id, Platform::DateTime endTime);
    [[nodiscard]] bool IsSubscribing(const std::string& id) const;
    [[nodiscard]] Platform::DateTime GetSubscriptionEndTime(const std::string& id) const;
    void SetSubscriptionLastCollectTime(const std::string& id, Platform::DateTime collectTime);
    [[nodiscard]] bool NeedToGiveDailySubscriptionItems(const std::string& id) const;
    void ClearPurchaseRecord() { purchaseRecordSeq->setContent(std::make_shared<PurchaseRecord>()); }

    // Statistics: the refresh before every save, with the day roll-over.
    void updateStatistics();
    // One frame of play time.
    void countPlayTime(float deltaSeconds);

    // What GiveAdBoost calls when it took the last use of the day: the
    // warning dialog, once there is one.
    std::function<void()> showAdBoostWarning;

    // Cancels every expiry task and empties their table.
    void clearBoostSchedules();

    // Persistence. `initialize` fills an empty profile with one default
    // record per table row; throws InvalidArgumentException on a profile that
    // still holds its currencies.
    void initialize();
    // Writes the profile's entries into the save request being built.
    void saveUserProfileToLocal() const;
    // Lays the loaded entries over the defaults; a missing entry keeps its
    // default (missing expeditions are drawn anew).
    void loadUserProfileFromLocal();
    // The tutorial entry: saves before 1.4.0 counted the steps differently.
    void LoadTutorialData();
    void resetUserProfile() { clearUserProfile(); }
    // Empties the profile; the weapons, tutorial, statistics and purchases
    // stay until the next `initialize` replaces them.
    void clearUserProfile();

private:
    void setActiveWeapon(WeaponType type, const WeaponItem& weapon);
    [[nodiscard]] std::optional<std::string> activeWeaponID(WeaponType type);
    [[nodiscard]] BoostList boosts() const;
    [[nodiscard]] const PurchaseRecord* purchase() const;
    void scheduleBoost(const BoostMultiplierRecord& record);
    void cancelBoostSchedule(std::int32_t multiplier);

    std::shared_ptr<LumEngine::scheduler::IScheduler> boostScheduler_;
    std::map<std::int32_t, LumEngine::scheduler::TaskCancelAction> boostScheduleDic_;
    LumEngine::concurrent::RegistrationPtr onUpdateReg_;
};

}  // namespace Brask::Quarvel
