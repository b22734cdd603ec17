#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <memory>
#include <optional>
#include <string>

#include "game/mine/adjusted/AdjustedLevelCache.h"
#include "game/shell/data/rows/BankLevelInfo.h"

namespace Brask::Quarvel {

// A bank level of a world with the world's, the room's and the bank
// weapon's multipliers applied.
class AdjustedBankLevelInfo {
public:
    using Ptr = std::shared_ptr<const AdjustedBankLevelInfo>;
    using Levels = AdjustedLevelCache<std::string, AdjustedBankLevelInfo>::Levels;

    // Builds the values from the row and the world row of mapID. Throws
    // KeyNotFoundException when a table lacks a row it needs and
    // ArithmeticException for a zero loading or walking speed.
    AdjustedBankLevelInfo(BankLevelInfoManager::Row row, const std::string& mapID);

    BankLevelInfoManager::Row bankLevelInfo;
    mpz_class softCurrencyCost;
    mpz_class totalTransportation;
    mpz_class loadPerTransporter;
    mpz_class loadingSpeed;

    [[nodiscard]] std::int32_t level() const { return bankLevelInfo->level; }
    [[nodiscard]] std::int32_t hardCurrencyCost() const { return bankLevelInfo->hardCurrencyCost; }
    [[nodiscard]] std::int32_t hardCurrencyPayout() const { return bankLevelInfo->hardCurrencyPayout; }
    [[nodiscard]] std::int32_t transporter() const { return bankLevelInfo->transporter; }
    [[nodiscard]] float walkingSpeed() const { return bankLevelInfo->walkingSpeed; }
    // Always 1, whatever the row holds.
    [[nodiscard]] std::int32_t distance() const { return 1; }

    // The world's cached levels 1 to the bank level count, made empty on first use.
    [[nodiscard]] static const Levels& AllValues(const std::string& mapID);
    // The bank's level cap: the number of bank level rows.
    [[nodiscard]] static std::int32_t MapBankLevelCount(const std::string& mapID);
    // The cached row of the level, built on first use. No map id means the
    // current world (with the warning "Bank calling, mapID is null"). Throws
    // KeyNotFoundException for a level outside 1 to the level cap.
    [[nodiscard]] static Ptr GetAdjustedBankLevelInfo(const BankLevelInfoManager::Row& row,
                                                      const std::optional<std::string>& mapID);
    [[nodiscard]] static Ptr GetAdjustedBankLevelInfo(std::int32_t level, const std::optional<std::string>& mapID);
    // Empties the cache of every world.
    static void ClearAllAdjustedBankLevelInfo();
};

}  // namespace Brask::Quarvel
