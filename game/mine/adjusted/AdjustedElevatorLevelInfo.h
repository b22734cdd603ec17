#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <memory>
#include <optional>
#include <string>

#include "game/mine/adjusted/AdjustedLevelCache.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"

namespace Brask::Quarvel {

// An elevator level of a world with the world's, the room's and the
// elevator weapon's multipliers applied.
class AdjustedElevatorLevelInfo {
public:
    using Ptr = std::shared_ptr<const AdjustedElevatorLevelInfo>;
    using Levels = AdjustedLevelCache<std::string, AdjustedElevatorLevelInfo>::Levels;

    // Builds the values from the row and the world row of mapID. Throws
    // KeyNotFoundException when a table lacks a row it needs and
    // ArithmeticException for a zero loading or movement speed.
    AdjustedElevatorLevelInfo(ElevatorLevelInfoManager::Row row, const std::string& mapID);

    ElevatorLevelInfoManager::Row elevatorLevelInfo;
    mpz_class softCurrencyCost;
    mpz_class totalTransportation;
    mpz_class maxLoad;
    mpz_class loadingSpeed;

    [[nodiscard]] std::int32_t level() const { return elevatorLevelInfo->level; }
    [[nodiscard]] std::int32_t hardCurrencyCost() const { return elevatorLevelInfo->hardCurrencyCost; }
    [[nodiscard]] std::int32_t hardCurrencyPayout() const { return elevatorLevelInfo->hardCurrencyPayout; }
    [[nodiscard]] float movementSpeed() const { return elevatorLevelInfo->movementSpeed; }

    // The world's cached levels 1 to the elevator level count, made empty on first use.
    [[nodiscard]] static const Levels& AllValues(const std::string& mapID);
    // The elevator's level cap: the number of elevator level rows.
    [[nodiscard]] static std::int32_t MapElevatorLevelCount(const std::string& mapID);
    // The cached row of the level, built on first use; no map id means the
    // current world. Throws KeyNotFoundException for a level outside 1 to
    // the level cap.
    [[nodiscard]] static Ptr GetAdjustedElevatorLevelInfo(std::int32_t level, const std::optional<std::string>& mapID);
    // Empties the cache of every world.
    static void ClearAllAdjustedElevatorLevelInfo();
};

}  // namespace Brask::Quarvel
