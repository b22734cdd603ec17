/*
 * Works out what a bank level really yields in a given world, by applying world, room buff and
 * weapon multipliers to its table row. The lookups by row or level share one cache keyed by world
 * id and level, and the constructor does the arithmetic for an entry. Because an entry is
 * immutable and its multipliers are read at construction, later changes to them do not reach it.
 */
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"

#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// A function-local static, so the cache is built on first use and does not depend on the start-up
// order of other globals.
AdjustedLevelCache<std::string, AdjustedBankLevelInfo>& cache() {
    static AdjustedLevelCache<std::string, AdjustedBankLevelInfo> allValuesDict;
    return allValuesDict;
}

}  // namespace

AdjustedBankLevelInfo::AdjustedBankLevelInfo(BankLevelInfoManager::Row row, const std::string& mapID)
    : bankLevelInfo(std::move(row)) {
    // The check is on the member because the parameter has already been moved from.
    if (!bankLevelInfo) throw LumEngine::ArgumentNullException("An adjusted bank level needs its row");
    const auto world = AdjustedInputs::worldRow(mapID);
    const BankLevelInfo& base = *bankLevelInfo;
    softCurrencyCost = base.softCurrencyCost * world->bankSoftCostMultiplier;
    // Kept uncut for the trip time below.
    const BigIntFloat loadPerTransporterExact =
        BigIntFloat(AdjustedInputs::roomBuff(RoomBuffType::increaseBankLoad)) * BigIntFloat(base.loadPerTransporter) *
        BigIntFloat(world->loadPerTruckMultiplier) *
        BigIntFloat(AdjustedInputs::weaponMultiplier(WeaponType::BankWeapon));
    // The stored load is cut to a whole number: 67 × 1.5 = 100.5 becomes 100.
    loadPerTransporter = static_cast<mpz_class>(loadPerTransporterExact);
    loadingSpeed = base.loadingSpeed * world->truckLoadingSpeedMultiplier;
    // The amount carried uses the cut load, while the loading time uses the exact one. With 2
    // transporters, an exact load of 100.5, loading speed 10, distance 20 and walking speed 4,
    // that is 200 / (10.05 + 5), about 13.29, stored as 13.
    const BigIntFloat carried = BigIntFloat(base.transporter) * BigIntFloat(loadPerTransporter);
    const BigIntFloat loadTime = (BigIntFloat(1) * loadPerTransporterExact) / BigIntFloat(loadingSpeed);
    const BigIntFloat walkTime = BigIntFloat(base.distance) / BigIntFloat(base.walkingSpeed);
    totalTransportation = static_cast<mpz_class>(carried / (loadTime + walkTime));
}

const AdjustedBankLevelInfo::Levels& AdjustedBankLevelInfo::AllValues(const std::string& mapID) {
    return cache().levels(mapID, rowCountOf<BankLevelInfoManager>);
}

// Takes the size of the world's list from the cache, so it agrees with AllValues.
std::int32_t AdjustedBankLevelInfo::MapBankLevelCount(const std::string& mapID) {
    return static_cast<std::int32_t>(AllValues(mapID).size());
}

AdjustedBankLevelInfo::Ptr AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(const BankLevelInfoManager::Row& row,
                                                                           const std::optional<std::string>& mapID) {
    // Tested here as well as in the constructor, because row->level is read for the cache key
    // before any entry is built.
    if (!row) throw LumEngine::ArgumentNullException("An adjusted bank level needs its row");
    std::string world;
    if (mapID) {
        world = *mapID;
    } else {
        // Leaving the world out is tolerated but logged; the current world is then used for both
        // the cache key and the multipliers.
        Platform::Debug::logWarning("Bank calling, mapID is null");
        world = AdjustedInputs::currentMapID();
    }
    return cache().get(world, row->level, rowCountOf<BankLevelInfoManager>,
                       [&] { return std::make_shared<const AdjustedBankLevelInfo>(row, world); });
}

// Finds the row, then hands over to the overload above, which deals with a missing mapID. An
// unknown level throws before the world is considered.
AdjustedBankLevelInfo::Ptr AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(std::int32_t level,
                                                                           const std::optional<std::string>& mapID) {
    BankLevelInfoManager::Row row;
    if (!BankLevelInfoManager::instance()->tryGetValue(level, row)) {
        throw LumEngine::KeyNotFoundException("The given key '" + LumEngine::toText(level) +
                                              "' was not present in the dictionary.");
    }
    return GetAdjustedBankLevelInfo(row, mapID);
}

// Needed for changed buffs or multipliers to show in entries built afterwards. Pointers that
// callers already hold stay valid but keep the old figures.
void AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo() { cache().clear(); }

}  // namespace Brask::Quarvel
