/*
 * Checks the invasion tables and events and returns the first problem found as a text. The order
 * matters: tablesProblem works on rows handed to it, before they are in use, whereas eventProblem
 * and regionsProblem read the shared managers and so need the tables filled. regionsProblem builds
 * its regions with the controller's own regionsOf, so it judges the same records the game would
 * play, without publishing them.
 */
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

// Two separate refusals: a command the inventory does not accept, and an accepted one whose amount
// is outside the limits. The amount can be read only after the first test, since a refused command
// yields no reward.
std::optional<std::string> rewardProblem(std::int32_t wave, const char* column, const std::string& command) {
    const auto reward = InventoryController::checkedRewardString(command);
    if (!reward) return fmt::format("Wave {0} has a {1} that is not granted: '{2}'", wave, column, command);
    if (reward->amount < 1 || reward->amount > InvasionChecks::kMaxRewardAmount) {
        return fmt::format("Wave {0} has a {1} amount outside 1 to {2}: '{3}'", wave, column,
                           InvasionChecks::kMaxRewardAmount, command);
    }
    return std::nullopt;
}

// fewest: the smallest monster count of the region table, all above 0.
std::optional<std::string> waveMonstersProblem(const InvasionMultiplierInfo& row, const mpz_class& fewest) {
    // Written as "not above 0" so that a NaN factor is refused too; a factor that cuts
    // the fewest monsters to 0 is as bad as none.
    const auto counts = [&fewest](float factor) {
        return factor > 0 && sgn(RegionRecord::scaled(BigIntFloat(factor), fewest)) > 0;
    };
    // Both the small and the heavy factors are tested, because one wave row serves both kinds of
    // region.
    if (!counts(row.monsterCountMultiplier) || !counts(row.heavyInvasionMonsterCountMultiplier) ||
        sgn(row.monsterHealthMultiplier) <= 0 || sgn(row.heavyInvasionMonsterHealthMultiplier) <= 0) {
        return fmt::format("Wave {0} has no monsters or no health: its regions could never be cleared", row.wave);
    }
    return std::nullopt;
}

// Sorts a copy of the numbers, so the rows may come in any order, and then expects each number to
// equal its position. Waves 2, 0, 1 pass; 0, 1, 3 fail at position 2, and so do 0, 1, 1, which
// means gaps, duplicates and negative numbers are all caught by the one comparison.
std::optional<std::string> wavesNumberingProblem(const std::vector<InvasionMultiplierInfo>& waves) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(waves.size());
    for (const InvasionMultiplierInfo& row : waves) numbers.push_back(row.wave);
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t position = 0; position < numbers.size(); ++position) {
        if (numbers[position] != static_cast<std::int32_t>(position)) {
            return fmt::format("The wave table lacks wave {0}: its waves are not numbered 0 to {1}", position,
                               numbers.size() - 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InvasionChecks::eventProblem(const InvasionProtocol::GetInvasionResponse& event) {
    if (event.invasionIndex < 0) return fmt::format("The invasion index {0} is negative", event.invasionIndex);
    try {
        // An event that ends at the very moment it starts is refused too. Either conversion can
        // throw for a timestamp out of range, which the catch turns into a problem text.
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
    // Entries after the eleventh are not looked at, since regionsOf drops them as well; a bad
    // index there does no harm.
    const std::size_t used = std::min(event.list.size(), InvasionController::kInvadedRegions);
    for (std::size_t p = 0; p < used; ++p) {
        const std::int32_t index = event.list[p];
        // The table lists its regions 0 to N - 1, so the positions are the keys.
        if (index < 0 || index >= table.Count()) {
            return fmt::format("The invasion names region {0}, which the region table lacks", index);
        }
        // A second entry would replace the first: a heavy region could turn small.
        const auto earlier = event.list.begin() + static_cast<std::ptrdiff_t>(p);
        if (std::find(event.list.begin(), earlier, index) != earlier) {
            return fmt::format("The invasion names region {0} twice", index);
        }
    }
    return std::nullopt;
}

std::optional<std::string> InvasionChecks::regionsProblem(std::int32_t wave, const std::vector<std::int32_t>& list) {
    // Waves count from 1 and rows from 0, so wave 1 reads row 0. A wave of 0 would ask for row -1.
    const InvasionMultiplierInfo* row = InvasionMultiplierInfoManager::instance().waveRow(wave - 1);
    if (!row) return fmt::format("The wave table has no row for the wave {0}", wave);
    std::vector<RegionRecord> regions;
    try {
        regions = InvasionController::regionsOf(list, *row);
    } catch (const LumEngine::KeyNotFoundException&) {
        return std::string("The invasion names a region the region table lacks");
    }
    // The table's own counts may be fine while the wave's factors bring them down to 0, so the
    // finished records are tested, not the table rows.
    for (const RegionRecord& region : regions) {
        if (sgn(region.monsterCount) <= 0 || sgn(region.monsterHp) <= 0) {
            return fmt::format("Region {0} has no monsters or no health at the wave {1}: it could never be cleared",
                               region.regionIndex, wave);
        }
    }
    return std::nullopt;
}

std::optional<std::string> InvasionChecks::tablesProblem(const std::vector<InvasionMultiplierInfo>& waves,
                                                         const std::vector<InvasionRegionInfo>& regions) {
    // Both tables must have rows before going on: front() below is undefined on an empty vector.
    if (waves.empty()) return std::string("The wave table has no row");
    if (regions.empty()) return std::string("The region table has no row");
    // The wave s reads the row s - 1: a gap would fail the wave that needs it.
    if (auto problem = wavesNumberingProblem(waves)) return problem;
    mpz_class fewest = regions.front().monsterCount;
    for (std::size_t position = 0; position < regions.size(); ++position) {
        const InvasionRegionInfo& region = regions[position];
        // Unlike the waves, regions must already stand in order, because eventProblem takes any
        // index from 0 to Count() - 1 as a listed region.
        if (region.regionIndex != static_cast<std::int32_t>(position)) {
            return fmt::format("The region table lists region {0} at position {1}", region.regionIndex, position);
        }
        if (sgn(region.monsterCount) <= 0 || sgn(region.monsterBaseHealth) <= 0) {
            return fmt::format("Region {0} has no monsters or no health: it could never be cleared",
                               region.regionIndex);
        }
        // Only rows that passed the test above get here, so the minimum stays above 0. The loop
        // has to finish before the waves are checked, as each wave is measured against the fewest
        // monsters of the whole table.
        fewest = std::min(fewest, region.monsterCount);
    }
    for (const InvasionMultiplierInfo& row : waves) {
        if (auto problem = rewardProblem(row.wave, "normalReward", row.normalReward)) return problem;
        if (auto problem = rewardProblem(row.wave, "heavyReward", row.heavyReward)) return problem;
        if (auto problem = waveMonstersProblem(row, fewest)) return problem;
    }
    return std::nullopt;
}

}  // namespace Brask::Quarvel
