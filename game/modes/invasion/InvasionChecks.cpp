#include "game/modes/invasion/InvasionChecks.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/profile/inventory/InventoryController.h"

namespace Brask::Quarvel {

namespace {

std::optional<std::string> rewardProblem(std::int32_t wave, const char* column, const std::string& command) {
    const auto reward = InventoryController::checkedRewardString(command);
    if (!reward) return fmt::format("Wave {0} has a {1} that is not granted: '{2}'", wave, column, command);
    if (reward->amount < 1 || reward->amount > InvasionChecks::kMaxRewardAmount) {
        return fmt::format("Wave {0} has a {1} amount outside 1 to {2}: '{3}'", wave, column,
                           InvasionChecks::kMaxRewardAmount, command);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InvasionChecks::eventProblem(const InvasionProtocol::GetInvasionResponse& event) {
    if (event.invasionIndex < 0) return fmt::format("The invasion index {0} is negative", event.invasionIndex);
    try {
        if (SynchronizedTime::parseUnixTimestampToLocalTime(event.eventEndDate) <=
            SynchronizedTime::parseUnixTimestampToLocalTime(event.eventStartDate)) {
            return fmt::format("The invasion ends at {0}, not after its start at {1}", event.eventEndDate,
                               event.eventStartDate);
        }
    } catch (const LumEngine::ArgumentOutOfRangeException&) {
        return fmt::format("The invasion dates {0} to {1} lie outside the clock's years", event.eventStartDate,
                           event.eventEndDate);
    }
    const auto& table = InvasionRegionInfoManager::instance();
    const std::size_t used = std::min(event.list.size(), InvasionController::kInvadedRegions);
    for (std::size_t p = 0; p < used; ++p) {
        const std::int32_t index = event.list[p];
        // The table lists its regions 0 to N - 1, so the positions are the keys.
        if (index < 0 || index >= table.Count()) {
            return fmt::format("The invasion names region {0}, which the region table lacks", index);
        }
    }
    return std::nullopt;
}

std::optional<std::string> InvasionChecks::tablesProblem(const std::vector<InvasionMultiplierInfo>& waves,
                                                         const std::vector<InvasionRegionInfo>& regions) {
    if (waves.empty()) return std::string("The wave table has no row");
    for (const InvasionMultiplierInfo& row : waves) {
        if (auto problem = rewardProblem(row.wave, "normalReward", row.normalReward)) return problem;
        if (auto problem = rewardProblem(row.wave, "heavyReward", row.heavyReward)) return problem;
    }
    if (regions.empty()) return std::string("The region table has no row");
    for (std::size_t position = 0; position < regions.size(); ++position) {
        if (regions[position].regionIndex != static_cast<std::int32_t>(position)) {
            return fmt::format("The region table lists region {0} at position {1}", regions[position].regionIndex,
                               position);
        }
    }
    return std::nullopt;
}

}  // namespace Brask::Quarvel
