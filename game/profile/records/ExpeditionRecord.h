#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/ExpeditionInfo.h"
#include "platform/DateTime.h"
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

    [[nodiscard]] bool active() const { return started && !redeemed; }

    friend bool operator==(const ExpeditionRecord&, const ExpeditionRecord&) = default;
};
LUM_RECORD(ExpeditionRecord, ExpeditionRecord::fullName, kGameLibrary, durationInSeconds, rarity, rewardCount,
           startTime, redeemed, started, speedupInSeconds, rewards)

}  // namespace Brask::Quarvel
