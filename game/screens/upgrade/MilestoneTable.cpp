/*
 * Answers milestone questions from two views of the same rows: a vector in table order for
 * neighbours and progress, and a map sorted by level for payouts. The constructor fills both, and
 * the queries only read them. Rows that pay 0 stay in both, because getRewardIfUpgrade needs a row
 * for the level reached, while next and previousLevel skip them.
 */
#include "game/screens/upgrade/MilestoneTable.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Debug.h"

namespace Brask::Quarvel {

MilestoneTable::MilestoneTable(std::vector<Row> rows) : rows_(std::move(rows)) {
    // emplace keeps the first payout when a level occurs twice; rows_ still holds both rows.
    for (const Row& row : rows_) payoutByLevel_.emplace(row.level, row.payout);
}

std::optional<MilestoneTable::Row> MilestoneTable::next(std::int32_t level) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [level](const Row& row) { return row.payout != 0 && row.level > level; });
    if (found == rows_.end()) return std::nullopt;
    return *found;
}

std::int32_t MilestoneTable::previousLevel(std::int32_t level) const {
    const auto found = std::find_if(rows_.rbegin(), rows_.rend(),
                                    [level](const Row& row) { return row.payout != 0 && row.level <= level; });
    return found == rows_.rend() ? 0 : found->level;
}

std::int32_t MilestoneTable::getRewardIfUpgrade(std::int32_t newLevel, std::int32_t oldLevel) const {
    if (!payoutByLevel_.contains(newLevel)) {
        Platform::Debug::log("Upgrade is bugged.");
        return 0;
    }
    // Summed wide: many large payouts must not wrap into a negative reward.
    std::int64_t sum = 0;
    // upper_bound leaves out oldLevel itself. With 5 paid at level 10 and 20 at level 25, going
    // from 10 to 25 gives 20, and from 9 to 25 gives 25.
    for (auto at = payoutByLevel_.upper_bound(oldLevel); at != payoutByLevel_.end() && at->first <= newLevel; ++at)
        sum += at->second;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t MilestoneTable::getNextReward(std::int32_t level) const {
    const auto count = static_cast<std::int32_t>(rows_.size());
    for (auto at = payoutByLevel_.upper_bound(level); at != payoutByLevel_.end() && at->first <= count; ++at)
        if (at->second != 0) return at->second;
    return 0;
}

float MilestoneTable::fill(std::int32_t level) const {
    const auto coming = next(level);
    if (!coming) return 1.0F;
    const std::int32_t previous = previousLevel(level);
    // With milestones at 10 and 25, level 16 gives 6 / 15 = 0.4.
    return static_cast<float>(level - previous) / static_cast<float>(coming->level - previous);
}

float MilestoneTable::fillAfter(std::int32_t level, std::int32_t levelInc) const {
    const auto coming = next(level);
    if (!coming) return 0.0F;
    const std::int32_t previous = previousLevel(level);
    // Same span as in fill, measured from the level before the purchase: 16 plus 10 levels gives
    // 16 / 15, just above 1.
    return static_cast<float>(level + levelInc - previous) / static_cast<float>(coming->level - previous);
}

}  // namespace Brask::Quarvel
