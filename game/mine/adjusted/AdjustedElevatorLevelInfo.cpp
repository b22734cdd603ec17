/*
 * Computes an elevator level's cost, load, loading speed and transport rate for one world and
 * keeps the results in a cache keyed by map id. The first request for a world lays out empty slots
 * for its levels, and a slot is filled from the table row when that level is first asked for. A
 * built row holds on to the multipliers it read, so a changed room buff or weapon shows only after
 * the cache is cleared.
 */
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"

#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {
namespace {

AdjustedLevelCache<std::string, AdjustedElevatorLevelInfo>& cache() {
    static AdjustedLevelCache<std::string, AdjustedElevatorLevelInfo> allValuesDict;
    return allValuesDict;
}

}  // namespace

AdjustedElevatorLevelInfo::AdjustedElevatorLevelInfo(ElevatorLevelInfoManager::Row row, const std::string& mapID)
    : elevatorLevelInfo(std::move(row)) {
    if (!elevatorLevelInfo) throw LumEngine::ArgumentNullException("An adjusted elevator level needs its row");
    const auto world = AdjustedInputs::worldRow(mapID);
    const ElevatorLevelInfo& base = *elevatorLevelInfo;
    softCurrencyCost = base.softCurrencyCost * world->elevatorSoftCostMultiplier;
    // Kept uncut: the trip time divides it with all its decimals.
    const BigIntFloat maxLoadExact =
        BigIntFloat(AdjustedInputs::roomBuff(RoomBuffType::increaseElevatorLoad)) * BigIntFloat(base.load) *
        BigIntFloat(world->elevatorLoadMultiplier) *
        BigIntFloat(AdjustedInputs::weaponMultiplier(WeaponType::ElevatorWeapon));
    maxLoad = static_cast<mpz_class>(maxLoadExact);
    loadingSpeed = base.loadingSpeed * world->elevatorLoadingSpeedMultiplier;
    // Doubled because the load is taken in and let out again. With load 100, loading speed 50 and
    // movement speed 2, loading takes 2 * 100 / 50 = 4 and riding 4 / 2 = 2, so the rate is 100 /
    // 6, cut to 16.
    const BigIntFloat loadTime = (BigIntFloat(2) * maxLoadExact) / BigIntFloat(loadingSpeed);
    const BigIntFloat rideTime = BigIntFloat(4) / BigIntFloat(base.movementSpeed);
    totalTransportation = static_cast<mpz_class>(maxLoadExact / (loadTime + rideTime));
}

// Slots of levels nobody has asked for yet hold null, so a caller walking the map must check each
// pointer.
const AdjustedElevatorLevelInfo::Levels& AdjustedElevatorLevelInfo::AllValues(const std::string& mapID) {
    return cache().levels(mapID, rowCountOf<ElevatorLevelInfoManager>);
}

std::int32_t AdjustedElevatorLevelInfo::MapElevatorLevelCount(const std::string& mapID) {
    return static_cast<std::int32_t>(AllValues(mapID).size());
}

AdjustedElevatorLevelInfo::Ptr AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(
    std::int32_t level, const std::optional<std::string>& mapID) {
    // Settled once up front, so the cache key and the row builder use the same world.
    const std::string world = mapID ? *mapID : AdjustedInputs::currentMapID();
    return cache().get(world, level, rowCountOf<ElevatorLevelInfoManager>, [&] {
        return std::make_shared<const AdjustedElevatorLevelInfo>(ElevatorLevelInfoManager::instance()->get(level),
                                                                 world);
    });
}

void AdjustedElevatorLevelInfo::ClearAllAdjustedElevatorLevelInfo() { cache().clear(); }

}  // namespace Brask::Quarvel
