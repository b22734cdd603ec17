#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "platform/DateTime.h"
#include "platform/Guid.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The counters about the player as a whole; refreshed in place.
struct StatisticsRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.StatisticsRecord";

    mpz_class spentCash;
    mpz_class ownedCash;
    std::int32_t prestigeLevel = 0;
    std::int32_t towerCount = 0;
    std::int32_t uniqueTower = 0;
    std::int32_t shaftCount = 0;
    Platform::DateTime timestamp;
    Platform::DateTime lastRewardBountyTicketTimeStamp;
    std::string idleCashRate;
    Platform::DateTime installTime;
    bool spaceshipUnlocked = false;
    bool expeditionUnlocked = false;
    bool bountyMissionUnlocked = false;
    bool tvFirstBoostUnlocked = false;
    Platform::TimeSpan totalActivePlayTime;
    std::int32_t totalLoginDay = 1;
    Platform::Guid _userId;
    std::string userName;

    StatisticsRecord() = default;
    // A new player's record, its times at `now`.
    explicit StatisticsRecord(Platform::DateTime now)
        : timestamp(now), lastRewardBountyTicketTimeStamp(now), installTime(now) {}

    // The player's id, made on first read and kept from then on. Shown to the
    // player, so it is no secret.
    [[nodiscard]] Platform::Guid userId();
};
LUM_RECORD(StatisticsRecord, StatisticsRecord::fullName, kGameLibrary, spentCash, ownedCash, prestigeLevel,
           towerCount, uniqueTower, shaftCount, timestamp, lastRewardBountyTicketTimeStamp, idleCashRate, installTime,
           spaceshipUnlocked, expeditionUnlocked, bountyMissionUnlocked, tvFirstBoostUnlocked, totalActivePlayTime,
           totalLoginDay, _userId, userName)

}  // namespace Brask::Quarvel
