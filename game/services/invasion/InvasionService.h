#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/json/JsonToken.h"
#include "game/modes/invasion/InvasionProtocol.h"
#include "game/services/backend/PlayFabRecords.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The parameter of the score script.
struct SubmitScoreRequest {
    std::string StatisticName;
    std::int32_t score = 0;
};
LUM_RECORD(SubmitScoreRequest, "SubmitScoreRequest", kGameLibrary, StatisticName, score)

// The invasion's online calls: the makers' event (with the makers' token,
// which goes nowhere else), the score script and the two leaderboard reads
// of the backend. Every answer is checked before it is handed on; an answer
// that fails a check fails the call with a message naming what is wrong
// (never the answer's text). Lazily made; main thread only.
class InvasionService {
public:
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;

    static constexpr const char* submitScoreFunctionName = "submitInvasionScore";
    static constexpr const char* kInvasionDataPath = "/eventService/getInvasionData";
    static constexpr const char* kProductionLeaderboard = "InvasionLeaderBoard";
    static constexpr const char* kTestLeaderboard = "Test";

    [[nodiscard]] static InvasionService& instance();
    static void resetForTests();

    // "InvasionLeaderBoard" in the Production service mode of the root,
    // "Test" otherwise (and without a root).
    [[nodiscard]] static std::string leaderboardID();

    // POST, no body, to the makers' address of the service mode plus the
    // path. Fails with the web client's errors, or for an answer that is not
    // an object with "list" (integers), "eventStartDate", "eventEndDate"
    // (64-bit integers) and "invasionIndex" (a 32-bit integer).
    [[nodiscard]] Future<InvasionProtocol::GetInvasionResponse> GetInvasionData() const;
    // The wave the server now holds; fails unless the script's result holds
    // "score" as an integer 0 to 255.
    [[nodiscard]] Future<std::int32_t> SubmitScore(std::int32_t score) const;
    // The first count entries ordered by Position (equal positions keep their
    // order), each StatValue replaced by its shown score.
    [[nodiscard]] Future<std::vector<LeaderboardEntry>> GetLeaderboardPopulations(std::int32_t count) const;
    // The player's own entry, its StatValue replaced by its shown score.
    [[nodiscard]] Future<LeaderboardEntry> GetPlayerRanking() const;

    // The wave in bits 23 to 30 of a statistic, 0 to 255.
    [[nodiscard]] static constexpr std::int32_t shownScore(std::int32_t statValue) noexcept {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(statValue) >> 23U) & 255U);
    }
    // The event answer's text read and checked; throws InvalidOperationException.
    [[nodiscard]] static InvasionProtocol::GetInvasionResponse readInvasionData(std::string_view text);
    // The script's result checked; throws InvalidOperationException.
    [[nodiscard]] static std::int32_t readSubmittedScore(const Serialization::JsonToken& result);
};

}  // namespace Brask::Quarvel
