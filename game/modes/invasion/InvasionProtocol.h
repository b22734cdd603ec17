#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The invasion's records on the wire.
struct InvasionProtocol {
    // The makers' service's answer: the event. Dates are milliseconds since
    // 1970-01-01 00:00 UTC.
    struct GetInvasionResponse {
        std::vector<std::int32_t> list;
        std::int64_t eventStartDate = 0;
        std::int64_t eventEndDate = 0;
        std::int32_t invasionIndex = 0;
        friend bool operator==(const GetInvasionResponse&, const GetInvasionResponse&) = default;
    };
};
LUM_RECORD(InvasionProtocol::GetInvasionResponse, "GetInvasionResponse", kGameLibrary, list, eventStartDate,
           eventEndDate, invasionIndex)

// A leaderboard line as the rules keep it: the shown score already taken
// out of the statistic (bits 23 to 30).
struct InvasionLeaderboardEntry {
    std::string DisplayName;
    std::int32_t Position = 0;
    std::int32_t score = 0;
    friend bool operator==(const InvasionLeaderboardEntry&, const InvasionLeaderboardEntry&) = default;
};

}  // namespace Brask::Quarvel
