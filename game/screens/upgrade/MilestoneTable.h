#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Brask::Quarvel {

// A level table's milestones: the rows whose hard-currency payout is not 0
// pay it when their level is reached. Rows keep table order.
class MilestoneTable {
public:
    struct Row {
        std::int32_t level = 0;
        std::int32_t payout = 0;
    };

    MilestoneTable() = default;
    explicit MilestoneTable(std::vector<Row> rows);

    // The milestones of a table's rows (pointers to rows with `level` and
    // `hardCurrencyPayout`), in the rows' order.
    template <class Rows>
    [[nodiscard]] static MilestoneTable ofLevelRows(const Rows& levelRows) {
        std::vector<Row> rows;
        for (const auto& row : levelRows)
            if (row) rows.push_back({row->level, row->hardCurrencyPayout});
        return MilestoneTable(std::move(rows));
    }

    // The first milestone in table order above level, if any.
    [[nodiscard]] std::optional<Row> next(std::int32_t level) const;
    // The level of the last milestone in table order at or below level; 0 without one.
    [[nodiscard]] std::int32_t previousLevel(std::int32_t level) const;

    // The payouts of levels oldLevel + 1 … newLevel (0 when newLevel ≤
    // oldLevel). Without a row for newLevel logs "Upgrade is bugged." and
    // gives 0.
    [[nodiscard]] std::int32_t getRewardIfUpgrade(std::int32_t newLevel, std::int32_t oldLevel) const;
    // The payout of the first level above level that pays, up to the row
    // count; 0 when none does.
    [[nodiscard]] std::int32_t getNextReward(std::int32_t level) const;

    // Progress from the previous milestone to the next at level (1 with no
    // next); after buying levelInc more levels the same, unclamped (above 1
    // once the purchase passes the milestone; 0 with no next).
    [[nodiscard]] float fill(std::int32_t level) const;
    [[nodiscard]] float fillAfter(std::int32_t level, std::int32_t levelInc) const;

private:
    std::vector<Row> rows_;
    std::map<std::int32_t, std::int32_t> payoutByLevel_;
};

}  // namespace Brask::Quarvel
