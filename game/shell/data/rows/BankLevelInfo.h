/*
 * Defines one row per bank level and the table that keys them by level number, with the rebuild
 * flag cleared.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One bank level: its price and what its transporters carry.
struct BankLevelInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BankLevelInfo";

    std::int32_t level = 0;
    // mpz_class starts at zero by itself, while the built-in number types here need their explicit
    // 0.
    mpz_class softCurrencyCost;
    std::int32_t hardCurrencyCost = 0;
    std::int32_t hardCurrencyPayout = 0;
    mpz_class totalTransportation;
    std::int32_t transporter = 0;
    mpz_class loadPerTransporter;
    mpz_class loadingSpeed;
    float walkingSpeed = 0;
    std::int32_t distance = 0;

    // Compares all members, walkingSpeed included, which must match exactly with no tolerance.
    friend bool operator==(const BankLevelInfo&, const BankLevelInfo&) = default;
};
// A member added to the struct has to be named here as well to be part of the record.
LUM_RECORD(BankLevelInfo, BankLevelInfo::fullName, kGameLibrary, level, softCurrencyCost, hardCurrencyCost,
           hardCurrencyPayout, totalTransportation, transporter, loadPerTransporter, loadingSpeed, walkingSpeed,
           distance)

// The bank level table, by level.
class BankLevelInfoManager : public GameTable<BankLevelInfoManager, &BankLevelInfo::level, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BankLevelInfoManager";
    static constexpr std::string_view prefix = "BankLevelInfo";
};

}  // namespace Brask::Quarvel
