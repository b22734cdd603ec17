/*
 * Builds a region's monsters from the two tables and answers the time and rate questions about
 * regions and events. All times use the synchronised clock.
 */
#include "game/modes/invasion/InvasionRecords.h"

#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionInfo.h"

namespace Brask::Quarvel {

RegionRecord::RegionRecord(std::int32_t index, RegionState invasion, const InvasionMultiplierInfo& row)
    : regionIndex(index), state(static_cast<std::uint8_t>(invasion)) {
    const InvasionRegionInfo& info = InvasionRegionInfoManager::instance().get(index);
    const bool heavy = invasion == RegionState::HeavyInvasion;
    const BigIntFloat countFactor(heavy ? row.heavyInvasionMonsterCountMultiplier : row.monsterCountMultiplier);
    const BigIntFloat healthFactor(heavy ? row.heavyInvasionMonsterHealthMultiplier : row.monsterHealthMultiplier);
    // Count and health are each cut to whole numbers before they are multiplied, so the starting
    // total equals totalMonsterHp(). A count of 25 at factor 1.5 gives 37.
    monsterCount = scaled(countFactor, info.monsterCount);
    monsterHp = scaled(healthFactor, info.monsterBaseHealth);
    currentTotalMonsterHp = monsterCount * monsterHp;
    // A new region has no towers and no damage yet, so no clear time can be expected.
    expectedClearTime = Platform::DateTime::maxValue();
    lastUpdateTime = SynchronizedTime::now();
}

mpz_class RegionRecord::scaled(const BigIntFloat& factor, const mpz_class& base) {
    return static_cast<mpz_class>(factor * BigIntFloat(base));
}

BigIntFloat RegionRecord::MonsterKilledPerHour() const {
    // Also keeps the division below from dividing by zero. Damage of 50 per second against 200 hit
    // points gives 900 kills per hour.
    if (totalDps.IsZero() || sgn(monsterHp) == 0) return BigIntFloat::Zero();
    return (totalDps / BigIntFloat(monsterHp)) * BigIntFloat(3600);
}

Platform::TimeSpan RegionRecord::timeUntilWin() const {
    if (cleared) return Platform::TimeSpan();
    return SynchronizedTime::timeUntil(expectedClearTime);
}

bool InvasionRecord::isActive() const {
    return SynchronizedTime::isBetween(currentInvasionStartDate, currentInvasionEndDate);
}

}  // namespace Brask::Quarvel
