/*
 * Gives each part of the saved profile a fixed entry name, shared by the code that writes it and
 * the code that reads it back, and gathers the names in one ordered array.
 */
#pragma once

#include <array>
#include <string_view>

namespace Brask::Quarvel {

// The names of the profile's save entries, in the order they are written
// and read.
struct ProfileEntries {
    // These strings identify data in saves that already exist. After a rename the old entry would
    // no longer be found, and that part of the profile would load as missing.
    static constexpr std::string_view currency = "currency.byte";
    static constexpr std::string_view bankRecord = "bankRecord.byte";
    static constexpr std::string_view elevatorRecord = "elevatorRecord.byte";
    static constexpr std::string_view floorRecord = "floorRecord.byte";
    static constexpr std::string_view gacha = "gacha.byte";
    static constexpr std::string_view worldRecord = "worldRecord.byte";
    static constexpr std::string_view spaceshipRoomRecord = "spaceshipRoomRecord.byte";
    static constexpr std::string_view boostMultiplier = "boostMultiplier.byte";
    static constexpr std::string_view currentMap = "currentMap.byte";
    static constexpr std::string_view weaponRecord = "weaponRecord.byte";
    static constexpr std::string_view tutorialRecord = "tutorialRecord.byte";
    static constexpr std::string_view expeditionRecord = "expeditionRecord.byte";
    static constexpr std::string_view statisticsRecord = "statisticsRecord.byte";
    static constexpr std::string_view purchaseRecord = "purchaseRecord.byte";
    static constexpr std::string_view dailyLimit = "dailyLimit.byte";

    // The array's size is deduced from its list, currently 15 names. A new constant does not join
    // by itself; add it here too, at its place in the order.
    static constexpr std::array all{currency,         bankRecord,     elevatorRecord,   floorRecord,
                                    gacha,            worldRecord,    spaceshipRoomRecord, boostMultiplier,
                                    currentMap,       weaponRecord,   tutorialRecord,   expeditionRecord,
                                    statisticsRecord, purchaseRecord, dailyLimit};
};

}  // namespace Brask::Quarvel
