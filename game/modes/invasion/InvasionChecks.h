#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionProtocol.h"
#include "game/profile/inventory/InventoryController.h"

namespace Brask::Quarvel {

// What the server's invasion answers must mean before anything is applied.
// Each returns what is wrong, none when the answer checks.
struct InvasionChecks {
    InvasionChecks() = delete;

    // Reward amounts a table may name (before the purchase multiplier).
    static constexpr std::int32_t kMaxRewardAmount = InventoryController::kMaxOutsideRewardAmount;

    // The event against the filled region table: an index of 0 or more,
    // dates the clock can hold, the end after the start and every region the
    // game uses (the first 11) a row of the table, named once.
    [[nodiscard]] static std::optional<std::string> eventProblem(const InvasionProtocol::GetInvasionResponse& event);

    // The two tables: at least one wave and one region, the waves numbered
    // 0 to N - 1, every reward a command the inventory grants with an amount
    // of 1 to kMaxRewardAmount, monsters and health above 0 in every row, and
    // the regions listed 0 to N - 1 in order (the screen's positions are
    // region indices).
    [[nodiscard]] static std::optional<std::string> tablesProblem(const std::vector<InvasionMultiplierInfo>& waves,
                                                                  const std::vector<InvasionRegionInfo>& regions);

    // The regions the list makes at the wave, against the filled tables: the
    // wave's row there, and every region with at least one monster of at
    // least one hit point (else it could never be cleared).
    [[nodiscard]] static std::optional<std::string> regionsProblem(std::int32_t wave,
                                                                   const std::vector<std::int32_t>& list);
};

}  // namespace Brask::Quarvel
