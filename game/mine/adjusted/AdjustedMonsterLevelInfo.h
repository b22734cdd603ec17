#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <memory>
#include <vector>

#include "game/shell/data/rows/MonsterLevelInfo.h"

namespace Brask::Quarvel {

// A floor level row as the game reads it: no multiplier applies to it.
class AdjustedMonsterLevelInfo {
public:
    using Ptr = std::shared_ptr<const AdjustedMonsterLevelInfo>;

    // Throws ArgumentNullException for no row.
    explicit AdjustedMonsterLevelInfo(MonsterLevelInfoManager::Row row);
    // The row of that level. Throws KeyNotFoundException when the table has none.
    explicit AdjustedMonsterLevelInfo(std::int32_t level);

    // Does nothing: there is nothing to adjust.
    void Initialize() {}

    MonsterLevelInfoManager::Row monsterLevelInfo;

    [[nodiscard]] std::int32_t level() const { return monsterLevelInfo->level; }
    [[nodiscard]] const mpz_class& softCurrencyCost() const { return monsterLevelInfo->softCurrencyCost; }
    [[nodiscard]] std::int32_t hardCurrencyCost() const { return monsterLevelInfo->hardCurrencyCost; }
    [[nodiscard]] std::int32_t hardCurrencyPayout() const { return monsterLevelInfo->hardCurrencyPayout; }
    [[nodiscard]] float respawnTime() const { return monsterLevelInfo->respawnTime; }
    // Per kill, before multipliers.
    [[nodiscard]] const mpz_class& monsterReward() const { return monsterLevelInfo->monsterReward; }
    [[nodiscard]] std::int32_t monsters() const { return monsterLevelInfo->monsters; }
    [[nodiscard]] bool boost() const { return monsterLevelInfo->boost; }

    // One wrapper per floor level row, in table order; made when first asked
    // while the list is empty.
    [[nodiscard]] static const std::vector<Ptr>& AllValues();
    // Test only: empties the list.
    static void resetForTests();
};

}  // namespace Brask::Quarvel
