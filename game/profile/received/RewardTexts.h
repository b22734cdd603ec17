#pragma once

#include <string>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/profile/boost/BoostInfo.h"

namespace Brask::Quarvel {

// The texts of parsed boost and instant-cash ids as rewards show them.
struct RewardTexts {
    RewardTexts() = delete;

    // "2x Boost 2h": the multiplier, "x ", the localised "Boost", the duration.
    [[nodiscard]] static std::string boostName(const BoostInfo& row) {
        return std::to_string(row.boostMultiplier) + "x " + localized("Boost") + " " + row.boostDurationDisplay;
    }
    // "x2".
    [[nodiscard]] static std::string multiplier(const BoostInfo& row) {
        return "x" + std::to_string(row.boostMultiplier);
    }
    // "30m Instant Cash": the duration and the localised "Instant_Cash".
    [[nodiscard]] static std::string instantCashName(const InstantCashInfo& row) {
        return row.instantCashDurationDisplay + " " + localized("Instant_Cash");
    }

private:
    [[nodiscard]] static std::string localized(const std::string& key) {
        return LumEngine::datastructure::LocalizationKey(key).localized();
    }
};

}  // namespace Brask::Quarvel
