#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brask::Quarvel {

struct BoostMultiplierRecord;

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
    // The multiplier of a boost id; 0 for an id without "boost".
    [[nodiscard]] static std::int32_t getMultiplier(std::string_view id);
    // The badge of a multiplier: "buff_4" from 50, "buff_5" from 10, "buff_6"
    // from 5, else "buff_8".
    [[nodiscard]] static std::string getSpriteName(std::int32_t multiplier);
    // "buff_1" for an advertisement boost, "buff_2" for a permanent one, else
    // by multiplier.
    [[nodiscard]] static std::string getSpriteName(const BoostMultiplierRecord& record);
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
    [[nodiscard]] static std::string getSpriteName() { return "buff_3"; }
};

}  // namespace Brask::Quarvel
