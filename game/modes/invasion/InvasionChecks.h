#pragma once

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
    // game uses (the first 11) a row of the table.
    [[nodiscard]] static std::optional<std::string> eventProblem(const InvasionProtocol::GetInvasionResponse& event);

    // The two tables: at least one wave and one region, every reward a command the inventory
    // grants with an amount of 1 to kMaxRewardAmount, and the regions listed
    // 0 to N - 1 in order (the screen's positions are region indices).
    [[nodiscard]] static std::optional<std::string> tablesProblem(const std::vector<InvasionMultiplierInfo>& waves,
                                                                  const std::vector<InvasionRegionInfo>& regions);
};

}  // namespace Brask::Quarvel
