/*
 * Estimates what the game earns per second while idle, and saves and pays out that money. Rates
 * are cached per floor, bank and elevator; a world earns the smallest of its floor sum, bank and
 * elevator, and the game total adds up the worlds. Refreshes must therefore run from the bottom
 * up: parts first, then the world, then the total. UpdateSavedIdleCash turns a cached world rate
 * into money on the world's record, and CollectIdleCash pays that out and restarts the account.
 * World rates leave out boosts and global multipliers, which are applied when money is saved,
 * collected or totalled.
 */
#include "game/mine/idle/IdleCashController.h"

#include <algorithm>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/CVRange.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::datastructure::StringIntPair;
using LumEngine::observable::Observable::asEnumerable;

UserProfileController& profile() { return UserProfileController::instance(); }

// Uses the same divisor as the floor rate, so that sumIdleCash compares like with like.
BigIntFloat penalised(const mpz_class& totalTransportation) {
    return BigIntFloat(totalTransportation) / BigIntFloat(IdleCashController::IdleCashPenalty);
}

BigIntFloat valueOr0(const IdleCashController::RateMap& map, const std::string& key) {
    BigIntFloat value;
    return map.tryGetValue(key, value) ? value : BigIntFloat::Zero();
}

}  // namespace

IdleCashController& IdleCashController::instance() {
    return *LazySingleton<IdleCashController>::get([] { return std::make_unique<IdleCashController>(); });
}

void IdleCashController::resetForTests() { LazySingleton<IdleCashController>::reset(); }

IdleCashController::IdleCashController()
    : gameTotalIdleCash(LumEngine::observable::MutableSingleSeq<BigIntFloat>::create()),
      idleCashOfEachWorld(RateMap::create()),
      idleCashOfEachFloor(FloorRateMap::create()),
      idleCashOfEachBank(RateMap::create()),
      idleCashOfEachElevator(RateMap::create()),
      regs(LumEngine::concurrent::RegistrationGroup::create()) {}

// Entries are removed, not set to zero, so sumIdleCash works out missing bank and elevator rates
// again, and GetFloorIdleCashRate does so for a missing floor.
void IdleCashController::terminate() {
    gameTotalIdleCash->unSet();
    idleCashOfEachBank->clear();
    idleCashOfEachElevator->clear();
    idleCashOfEachFloor->clear();
    idleCashOfEachWorld->clear();
}

// Recalculates the unlocked floors, but takes bank and elevator rates from the cache if they are
// there. After a level change those need updateBank, updateElevator or updateEveryWorld.
void IdleCashController::updateIdleCash() {
    auto& p = profile();
    for (const RecordPtr<FloorRecord>& record : asEnumerable(*p.floorRecordSet->values())) {
        if (record->unlocked) storeFloor(record->mapID, record->row);
    }
    for (const RecordPtr<WorldRecord>& world : asEnumerable(*p.worldRecordSet->values())) sumIdleCash(world->mapID);
    sumIdleCash();
}

void IdleCashController::updateIdleCash(const std::string& worldID, std::int32_t row) {
    storeFloor(worldID, row);
    sumIdleCash(worldID);
    sumIdleCash();
}

void IdleCashController::updateIdleCash(const std::string& worldID) {
    for (const RecordPtr<FloorRecord>& record : asEnumerable(*profile().floorRecordSet->values())) {
        if (record->unlocked && record->mapID == worldID) storeFloor(worldID, record->row);
    }
    sumIdleCash(worldID);
    sumIdleCash();
}

// A level of -1 means the level in the profile; another value is used as given. This stores the
// bank's rate alone, so the world and the total keep their old values until they are summed again.
void IdleCashController::updateBank(const std::string& worldID, std::int32_t level) {
    const std::int32_t at = level == -1 ? profile().getBankLevel(worldID) : level;
    const auto row = AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(at, worldID);
    // A missing row stores zero, which as the smallest of the three parts also brings the world's
    // rate down to zero.
    idleCashOfEachBank->upsert(worldID, row ? penalised(row->totalTransportation) : BigIntFloat::Zero());
}

// Works like updateBank, with -1 again standing for the level in the profile and the sums left to
// the caller.
void IdleCashController::updateElevator(const std::string& worldID, std::int32_t level) {
    const std::int32_t at = level == -1 ? profile().getElevatorLevel(worldID) : level;
    const auto row = AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(at, worldID);
    idleCashOfEachElevator->upsert(worldID, row ? penalised(row->totalTransportation) : BigIntFloat::Zero());
}

// The world sums and the total are redone even when both flags are false.
void IdleCashController::updateEveryWorld(bool elevator, bool bank) {
    for (const RecordPtr<WorldRecord>& world : asEnumerable(*profile().worldRecordSet->values())) {
        if (elevator) updateElevator(world->mapID);
        if (bank) updateBank(world->mapID);
        sumIdleCash(world->mapID);
    }
    sumIdleCash();
}

void IdleCashController::storeFloor(const std::string& worldID, std::int32_t row) {
    idleCashOfEachFloor->upsert(StringIntPair(worldID, row), CalculateFloorIdleCashRate(worldID, row));
}

// The rate is monsters times reward, divided by the time to kill one, then scaled by the tower's
// reward multiplier and the idle penalty. A floor without a tower, or whose tower item is not
// found, earns zero.
BigIntFloat IdleCashController::CalculateFloorIdleCashRate(const std::string& worldID, std::int32_t row) const {
    auto& p = profile();
    if (!p.isTowerExistInFloor(worldID, row)) return BigIntFloat::Zero();
    const TowerItemPtr tower = InventoryController::instance().getTowerItem(p.getTowerExistInFloor(worldID, row));
    if (!tower) return BigIntFloat::Zero();
    const auto info = requiredRow<TowerInfoManager>(tower->id);
    // attackSpeed is a divisor below, so it works as the time between attacks: a damage of 20 at
    // 0.5 gives 40 per second.
    if (info->attackSpeed == 0.0F) return BigIntFloat::Zero();

    AdjustedMonsterRowInfo monsters(row);
    monsters.Initialize(worldID);
    const BigIntFloat health(monsters.monsterHealth);
    const auto towerLevel = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(tower->rarity(), tower->level);
    const BigIntFloat dps = (towerLevel->damageMultiplier * BigIntFloat(info->attackDamage)) / BigIntFloat(info->attackSpeed);
    // Damage of zero or less would make the division of health by dps fail or give a negative
    // time.
    if (dps.IsZero() || dps.CompareTo(BigIntFloat::Zero()) < 0) return BigIntFloat::Zero();

    const AdjustedMonsterLevelInfo level(p.getFloorLevel(worldID, row));
    // A tower that deals the monster's full health within a second is charged a flat second plus
    // the respawn time. With health 50 and respawn 2, a dps of 10 gives 50 / 10 + 2 = 7 seconds,
    // while a dps of 60 gives 3.
    const BigIntFloat killTime = dps.CompareTo(health) >= 0
                                     ? BigIntFloat(level.respawnTime() + 1.0F)
                                     : health / dps + BigIntFloat(level.respawnTime());
    if (killTime.IsZero()) return BigIntFloat::Zero();
    const BigIntFloat count(mpz_class(level.monsters()) * monsters.monsterIncreaseMultiplier);
    const BigIntFloat reward = BigIntFloat(level.monsterReward()) * monsters.monsterRewardIncreaseMultiplier;
    // Before the reward multiplier and the penalty, 4 monsters worth 21 with a kill time of 7
    // seconds make 4 * 21 / 7 = 12 per second.
    return ((count * reward) / killTime * towerLevel->rewardMultiplier) / BigIntFloat(IdleCashPenalty);
}

void IdleCashController::sumIdleCash(const std::string& worldID) {
    // Fills in missing bank and elevator rates, so that the two get calls below find an entry.
    if (!idleCashOfEachBank->containsKey(worldID)) updateBank(worldID);
    if (!idleCashOfEachElevator->containsKey(worldID)) updateElevator(worldID);
    const BigIntFloat floors = GetFloorTotalIdleCashRate(worldID);
    const BigIntFloat bank = idleCashOfEachBank->get(worldID);
    const BigIntFloat elevator = idleCashOfEachElevator->get(worldID);
    BigIntFloat world = elevator;
    // The slowest part limits the world: floors 30, bank 12 and elevator 20 give 12. The elevator
    // is the starting value and stays if neither test passes.
    if (floors <= bank && floors <= elevator) {
        world = floors;
    } else if (bank <= floors && bank <= elevator) {
        world = bank;
    }
    idleCashOfEachWorld->upsert(worldID, world);
}

// Adds up the cached world rates, so a changed world must be summed first. The boost is the one in
// force now, and the stored total keeps it until the next call.
void IdleCashController::sumIdleCash() {
    BigIntFloat sum;
    for (const BigIntFloat& world : asEnumerable(*idleCashOfEachWorld->values())) sum += world;
    const auto boost = profile().GetTotalMultiplierAtTimeStamp(SynchronizedTime::now());
    gameTotalIdleCash->setContent((sum * BigIntFloat(boost)) * BigIntFloat(GetAllNonBoostMultiplier()));
}

// Applied to the total and at collection but not when money is saved, so savedIdleCash must not
// already contain it.
float IdleCashController::GetAllNonBoostMultiplier() const {
    auto& inputs = AdjustedInputs::instance();
    const auto prestige = static_cast<float>(AdjustedInputs::prestigeRow()->prestigeRewardMultiplier);
    float m = AdjustedInputs::roomBuff(RoomBuffType::increaseIdleCash) * prestige;
    m *= AdjustedInputs::roomBuff(RoomBuffType::towerRewardMultiplier);
    m *= AdjustedInputs::weaponMultiplier(WeaponType::MineWeapon);
    return m * inputs.referralMultiplier();
}

BigIntFloat IdleCashController::GetAllWorldIdleCashRate() const {
    BigIntFloat total;
    // Before the first sum, and after terminate, the total has no content and reads as zero.
    return gameTotalIdleCash->tryGetContent(total) ? total : BigIntFloat::Zero();
}

BigIntFloat IdleCashController::GetWorldIdleCashRate(const std::string& worldID) const {
    return valueOr0(*idleCashOfEachWorld, worldID);
}

BigIntFloat IdleCashController::GetBankIdleCashRate(const std::string& worldID) const {
    return valueOr0(*idleCashOfEachBank, worldID);
}

BigIntFloat IdleCashController::GetElevatorIdleCashRate(const std::string& worldID) const {
    return valueOr0(*idleCashOfEachElevator, worldID);
}

BigIntFloat IdleCashController::GetFloorTotalIdleCashRate(const std::string& worldID) const {
    BigIntFloat sum;
    // Walks the cached floors of every world and keeps those that match; a world without entries
    // sums to zero.
    for (const auto& pair : asEnumerable(*idleCashOfEachFloor->pairs())) {
        if (pair.a().key == worldID) sum += pair.b();
    }
    return sum;
}

// Not const, because a missing rate is calculated and stored on first request. The world's sum
// does not take it in until sumIdleCash runs for that world.
BigIntFloat IdleCashController::GetFloorIdleCashRate(const std::string& worldID, std::int32_t row) {
    BigIntFloat rate;
    if (idleCashOfEachFloor->tryGetValue(StringIntPair(worldID, row), rate)) return rate;
    storeFloor(worldID, row);
    return idleCashOfEachFloor->get(StringIntPair(worldID, row));
}

// The whole time since the last update is priced at the world rate cached now. A rate refreshed
// before this call therefore also applies to the time already gone by, so save first if the old
// rate should count.
void IdleCashController::UpdateSavedIdleCash(const std::string& worldID) {
    auto& p = profile();
    const Platform::DateTime now = SynchronizedTime::now();
    const BigIntFloat rate = GetWorldIdleCashRate(worldID);
    p.UpdateWorldRecord(worldID, [&](WorldRecord& record) {
        // Nothing is added for a record without an earlier update, for a clock that has not moved
        // forward or for a zero rate.
        if (record.lastIdleCashUpdate != Platform::DateTime::minValue() && record.lastIdleCashUpdate < now &&
            !rate.IsZero()) {
            const std::vector<Platform::DateTime> stamps = p.GetBoostTimeStampList(record.lastIdleCashUpdate);
            for (std::size_t k = 0; k < stamps.size(); ++k) {
                // Each stretch runs to the next stamp, the last one to now, and uses the
                // multiplier at its start. At rate 5, stamps at 0 and 60 seconds with multipliers
                // 2 and 1, and now at 100, add 60 * 5 * 2 + 40 * 5 * 1 = 800.
                const Platform::DateTime end = k + 1 < stamps.size() ? stamps[k + 1] : now;
                const double seconds = (end - stamps[k]).totalSeconds();
                record.savedIdleCash +=
                    (rate * BigIntFloat(seconds)) * BigIntFloat(p.GetTotalMultiplierAtTimeStamp(stamps[k]));
            }
        }
        // An account never opened (a first world's new record) opens here, so
        // the time away it shows starts now, not at the earliest date.
        if (record.lastIdleCashUpdate == Platform::DateTime::minValue() &&
            record.lastCollected == Platform::DateTime::minValue())
            record.lastCollected = now;
        // Moves on even when nothing was added, so the same time is not counted twice.
        record.lastIdleCashUpdate = now;
    });
}

// Pays what is already saved, so UpdateSavedIdleCash has to run first: the reset at the end also
// drops any time not yet saved. With 100 saved, doubling and a multiplier of 1.5, the payment is
// 300.
void IdleCashController::CollectIdleCash(const std::string& worldID, bool doubleIdleCash) {
    auto& p = profile();
    const RecordPtr<WorldRecord> world = p.GetWorldRecord(worldID);
    BigIntFloat amount = world->savedIdleCash;
    if (doubleIdleCash) amount = amount * BigIntFloat(2);
    amount = amount * BigIntFloat(GetAllNonBoostMultiplier());
    // A negative account (the clock went back) pays nothing rather than take money.
    const mpz_class paid = static_cast<mpz_class>(amount);
    if (sgn(paid) > 0) p.addMoney(world->activeCurrencyType, paid);
    // The account restarts even when nothing was paid.
    SetWorldLastCollected(worldID);
}

void IdleCashController::SetWorldLastCollected(const std::string& worldID) {
    auto& p = profile();
    const Platform::DateTime now = SynchronizedTime::now();
    p.UpdateWorldRecord(worldID, [now](WorldRecord& record) {
        record.savedIdleCash = BigIntFloat::Zero();
        record.lastIdleCashUpdate = now;
        record.lastCollected = now;
    });
    // Looks for the earliest collection among the unlocked worlds, since another world's account
    // may reach further back than this one's. With collections at 10:00 and 12:00, RemoveBoost
    // gets 10:00; with no unlocked world it is not called.
    Platform::DateTime oldest = Platform::DateTime::maxValue();
    for (const RecordPtr<WorldRecord>& world : asEnumerable(*p.worldRecordSet->values())) {
        if (world->unlocked && world->lastCollected < oldest) oldest = world->lastCollected;
    }
    if (oldest != Platform::DateTime::maxValue()) p.RemoveBoost(oldest);
}

}  // namespace Brask::Quarvel
