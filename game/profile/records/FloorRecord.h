/*
 * Adds the row, the blocked and unlocked flags, the money and the unblocking progress to the
 * per-world base, and builds the text key under which a floor is looked up.
 */
#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <string>
#include <string_view>

#include "game/profile/records/GameRecord.h"
#include "game/shell/data/GameTable.h"
#include "platform/DateTime.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The saved state of one mine floor of a world.
struct FloorRecord : GameRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.FloorRecord";

    std::int32_t row = 0;
    bool blocked = false;
    bool unlocked = false;
    mpz_class currentMoney;
    Platform::DateTime startUnblockTime;
    bool watchedVideo = false;

    FloorRecord() = default;
    // unlocked is left false for both values of isBlocked; the two flags are changed by separate
    // updates.
    FloorRecord(std::string worldID, std::int32_t floorRow, bool isBlocked)
        : GameRecord{std::move(worldID), 1, {}}, row(floorRow), blocked(isBlocked) {}

    // The floor key, "{world}.{row}" ("1.5").
    [[nodiscard]] static std::string genKey(std::string_view worldID, std::int32_t row) {
        return std::string(worldID) + "." + std::to_string(row);
    }
    // Follows the record's own mapID and row, so changing either one changes the key.
    [[nodiscard]] std::string key() const { return genKey(mapID, row); }

    friend bool operator==(const FloorRecord&, const FloorRecord&) = default;
};
LUM_RECORD(FloorRecord, FloorRecord::fullName, kGameLibrary, mapID, level, characterID, row, blocked, unlocked,
           currentMoney, startUnblockTime, watchedVideo)

}  // namespace Brask::Quarvel
