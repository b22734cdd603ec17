#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brask::Quarvel {

// A parsed boost id such as "2xboost2h" (x2 for 120 minutes).
struct BoostInfo {
    std::string boostID;
    std::int32_t boostMultiplier = 0;
    std::int32_t boostDurationMinutes = 0;
    // The duration as written in the id ("2h").
    std::string boostDurationDisplay;

    friend bool operator==(const BoostInfo&, const BoostInfo&) = default;
};

// Boost rows come from their ids; there is no boost table.
class BoostInfoManager {
public:
    // The parsed id, or none with a warning when the id names no boost or its
    // duration has no unit ("m", "h" or "d").
    [[nodiscard]] static std::optional<BoostInfo> get(std::string_view id);
};

// A parsed instant-cash id such as "InstantCash30m" (30 minutes of idle income).
struct InstantCashInfo {
    std::string instantCashID;
    std::int32_t instantCashDurationMinutes = 0;
    // The duration as written in the id ("30m").
    std::string instantCashDurationDisplay;

    friend bool operator==(const InstantCashInfo&, const InstantCashInfo&) = default;
};

// Instant-cash rows come from their ids; there is no instant-cash table.
class InstantCashInfoManager {
public:
    // The parsed id, or none with a warning when the id names no instant
    // cash or its duration has no unit ("m", "h" or "d").
    [[nodiscard]] static std::optional<InstantCashInfo> get(std::string_view id);
};

}  // namespace Brask::Quarvel
