#pragma once

#include <cstdint>
#include <string>

#include "platform/serialization/Dictionary.h"

namespace Brask::Quarvel {

// Counts the player's floors and towers for the statistics; the results of
// the last `getStatistics` stay readable in the fields. Main thread only.
class StatisticsHelper {
public:
    [[nodiscard]] static StatisticsHelper& instance();
    // Test only: drops the helper.
    static void resetForTests();

    // Recounts from the world table, the profile's floor records and the
    // inventory's collection. A floor of a world the table does not list is
    // not counted.
    void getStatistics();

    // World id → unlocked floors, and → unlocked floors that carry a tower,
    // for every world of the table in table order.
    Platform::Dictionary<std::string, std::int32_t> totalFloorDict;
    Platform::Dictionary<std::string, std::int32_t> activeFloorDict;
    std::int32_t uniqueTowerCount = 0;
    std::int32_t totalFloorCount = 0;
    std::int32_t activeFloorCount = 0;

    // Unlocked floors without a tower.
    [[nodiscard]] std::int32_t idleFloorCount() const { return totalFloorCount - activeFloorCount; }
};

}  // namespace Brask::Quarvel
