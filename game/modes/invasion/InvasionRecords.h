#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/DateTime.h"
#include "platform/Guid.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

struct InvasionMultiplierInfo;

// How hard a region is invaded; stored as one byte.
LUM_ENUM(RegionState, std::uint8_t, NoInvasion = 0, SmallInvasion = 1, HeavyInvasion = 2)

// One invaded region: its monsters, the towers assigned to it and how far
// its hit points are worn down. A copy is the record's clone.
struct RegionRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.RegionRecord";

    std::int32_t regionIndex = 0;
    // A RegionState.
    std::uint8_t state = 0;
    std::vector<Platform::Guid> towerList;
    BigIntFloat totalDps;
    mpz_class currentTotalMonsterHp;
    mpz_class monsterHp;
    mpz_class monsterCount;
    Platform::DateTime lastUpdateTime;
    // Not saved; the latest date means never.
    Platform::DateTime expectedClearTime;
    bool cleared = false;

    // For the serialiser.
    RegionRecord() = default;
    // A blank placeholder of a region without an invasion.
    explicit RegionRecord(std::int32_t index) : regionIndex(index) {}
    // A freshly invaded region from the region table's row of index and the
    // wave's row. Throws KeyNotFoundException when the region table has no
    // row of index.
    RegionRecord(std::int32_t index, RegionState invasion, const InvasionMultiplierInfo& row);
    // A region table's count or health times a wave's factor, the fraction cut off.
    [[nodiscard]] static mpz_class scaled(const BigIntFloat& factor, const mpz_class& base);

    [[nodiscard]] RegionState regionState() const { return static_cast<RegionState>(state); }
    [[nodiscard]] mpz_class totalMonsterHp() const { return monsterHp * monsterCount; }
    // 0 without damage or without monster hit points.
    [[nodiscard]] BigIntFloat MonsterKilledPerHour() const;
    // Zero once cleared; negative once the expected clear time has passed.
    [[nodiscard]] Platform::TimeSpan timeUntilWin() const;

    friend bool operator==(const RegionRecord&, const RegionRecord&) = default;
};
LUM_RECORD(RegionRecord, RegionRecord::fullName, kGameLibrary, regionIndex, state, towerList, totalDps,
           currentTotalMonsterHp, monsterHp, monsterCount, lastUpdateTime, cleared)

// The event as last published by the server, and the wave. Timed from
// `currentInvasionStartDate` to `currentInvasionEndDate` (active strictly
// between them, valid while the start does not lie after the end). A copy is
// the record's clone.
struct InvasionRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.InvasionRecord";

    // Not saved: the server's region indices of the event.
    std::vector<std::int32_t> list;
    std::int32_t index = 0;
    // Not saved: the latest date until the server answers, so a record read
    // back is not valid and the next refresh fetches the event.
    Platform::DateTime currentInvasionStartDate = Platform::DateTime::maxValue();
    Platform::DateTime currentInvasionEndDate = Platform::DateTime::minValue();
    // The wave, 1 to 255.
    std::int32_t score = 1;
    // Filled only in the copy that is saved.
    std::vector<RegionRecord> regions;

    // Start < now < end on the synchronised clock.
    [[nodiscard]] bool isActive() const;
    // The start does not lie after the end.
    [[nodiscard]] bool isValid() const { return currentInvasionStartDate <= currentInvasionEndDate; }

    friend bool operator==(const InvasionRecord&, const InvasionRecord&) = default;
};
LUM_RECORD(InvasionRecord, InvasionRecord::fullName, kGameLibrary, index, currentInvasionEndDate, score, regions)

}  // namespace Brask::Quarvel
