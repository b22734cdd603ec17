#pragma once

#include <cstdint>
#include <string_view>

#include "game/profile/boost/BoostInfo.h"
#include "game/shell/data/GameTable.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

struct PurchaseRecord;

// One activated boost as saved in the profile's boost list.
struct BoostMultiplierRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.BoostMultiplierRecord";

    std::int32_t multiplier = 0;
    Platform::DateTime startTime;
    std::int32_t durationInMinutes = 0;
    bool display = true;
    bool adBoost = false;
    bool permBoost = false;

    BoostMultiplierRecord() = default;
    BoostMultiplierRecord(const BoostInfo& info, Platform::DateTime start)
        : multiplier(info.boostMultiplier), startTime(start), durationInMinutes(info.boostDurationMinutes) {}

    [[nodiscard]] Platform::DateTime endTime() const {
        return startTime + Platform::TimeSpan::fromMinutes(durationInMinutes);
    }
    // Whether the boost runs at `time`: start included, end excluded.
    [[nodiscard]] bool isBoostActive(Platform::DateTime time) const { return startTime <= time && time < endTime(); }
    // At the synchronised now.
    [[nodiscard]] bool isBoostActive() const;

    // The bought income multiplier as a badge: "{0}xboost0m", starting at the
    // highest date so that it never runs by time.
    [[nodiscard]] static BoostMultiplierRecord createPerma(const PurchaseRecord& purchase);

    friend bool operator==(const BoostMultiplierRecord&, const BoostMultiplierRecord&) = default;
};
LUM_RECORD(BoostMultiplierRecord, BoostMultiplierRecord::fullName, kGameLibrary, multiplier, startTime,
           durationInMinutes, display, adBoost, permBoost)

}  // namespace Brask::Quarvel
