#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/IntMath.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/ExpeditionInfo.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// One drawn expedition and its progress.
struct ExpeditionRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.ExpeditionRecord";

    std::int32_t durationInSeconds = 0;
    ExpeditionRarity rarity{};
    std::int32_t rewardCount = 0;
    Platform::DateTime startTime;
    bool redeemed = false;
    bool started = false;
    std::int32_t speedupInSeconds = 0;
    std::vector<std::string> rewards;

    // An offered expedition of the rarity: neither started nor redeemed, no rewards yet.
    [[nodiscard]] static ExpeditionRecord offered(ExpeditionRarity rarity, std::int32_t durationInSeconds,
                                                  std::int32_t rewardCount) {
        ExpeditionRecord record;
        record.durationInSeconds = durationInSeconds;
        record.rarity = rarity;
        record.rewardCount = rewardCount;
        return record;
    }
    // The empty record: redeemed, so it can never be started.
    [[nodiscard]] static ExpeditionRecord empty() {
        ExpeditionRecord record;
        record.redeemed = true;
        return record;
    }

    [[nodiscard]] bool active() const { return started && !redeemed; }
    [[nodiscard]] bool valid() const { return redeemed && !started; }
    // When the expedition ends: its start, plus its duration, less the speed-ups.
    [[nodiscard]] Platform::DateTime endTime() const {
        return startTime + Platform::TimeSpan::fromSeconds(static_cast<double>(durationInSeconds) -
                                                           static_cast<double>(speedupInSeconds));
    }

    // Edits of a copy, which then replaces the listed record.
    void start(Platform::DateTime now) {
        startTime = now;
        started = true;
    }
    void SetReward(std::vector<std::string> texts) { rewards = std::move(texts); }
    void AddSpeedup(std::int32_t seconds) { speedupInSeconds = LumEngine::IntMath::wrapAdd(speedupInSeconds, seconds); }

    friend bool operator==(const ExpeditionRecord&, const ExpeditionRecord&) = default;
};
LUM_RECORD(ExpeditionRecord, ExpeditionRecord::fullName, kGameLibrary, durationInSeconds, rarity, rewardCount,
           startTime, redeemed, started, speedupInSeconds, rewards)

}  // namespace Brask::Quarvel
