#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/profile/boost/BoostInfo.h"
#include "game/shell/data/rows/IAPRewardType.h"
#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

// One entry of the received-items popup: what it shows and, for boosts,
// instant cash and currencies, the row or currency it stands for.
struct ReceivedItemData {
    IAPRewardType type = IAPRewardType::none;
    // Boost: its duration text; "x" and its multiplier.
    std::string duration;
    std::string multiplier;
    // Instant cash: its duration text.
    std::string instantCash;
    // Empty: the entry is never queued.
    std::string itemName;
    std::int32_t count = 0;
    // A sprite, tower model or banner name, by kind.
    std::string spriteName;
    std::optional<std::string> bundleName;
    std::variant<std::monostate, BoostInfo, InstantCashInfo, CurrencyType> info;

    friend bool operator==(const ReceivedItemData&, const ReceivedItemData&) = default;
};

}  // namespace Brask::Quarvel
