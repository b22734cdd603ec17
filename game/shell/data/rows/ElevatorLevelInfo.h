/*
 * Defines one row per elevator level and the table keyed by that level. Amounts that can outgrow
 * 64 bits are GMP integers, while hard-currency amounts and the level stay 32-bit.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One elevator level: its price, capacity and speeds.
struct ElevatorLevelInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorLevelInfo";

    std::int32_t level = 0;
    // An mpz_class grows as needed and starts at 0, so neither a large cost nor an unset one needs
    // special handling here.
    mpz_class softCurrencyCost;
    std::int32_t hardCurrencyCost = 0;
    std::int32_t hardCurrencyPayout = 0;
    mpz_class totalTransportation;
    mpz_class load;
    mpz_class loadingSpeed;
    float movementSpeed = 0;

    // The float movementSpeed is compared exactly, without a tolerance.
    friend bool operator==(const ElevatorLevelInfo&, const ElevatorLevelInfo&) = default;
};
LUM_RECORD(ElevatorLevelInfo, ElevatorLevelInfo::fullName, kGameLibrary, level, softCurrencyCost, hardCurrencyCost,
           hardCurrencyPayout, totalTransportation, load, loadingSpeed, movementSpeed)

// The elevator level table, by level.
class ElevatorLevelInfoManager
    : public GameTable<ElevatorLevelInfoManager, &ElevatorLevelInfo::level, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorLevelInfoManager";
    static constexpr std::string_view prefix = "ElevatorLevelInfo";
};

}  // namespace Brask::Quarvel
