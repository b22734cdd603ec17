#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "game/modes/invasion/InvasionProtocol.h"

namespace Brask::Quarvel {

// The online calls of the invasion rules and screen, which the services
// layer fills (InvasionService and the backend client). Each default fails
// with "There is no invasion service". One per program. Main thread only.
struct InvasionBackend {
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;

    [[nodiscard]] static InvasionBackend& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    InvasionBackend();

    // `InvasionService.GetInvasionData`: the makers' current event.
    std::function<Future<InvasionProtocol::GetInvasionResponse>()> getInvasionData;
    // `PlayFabHelper.GetMultipleTitleData`: the texts under the keys found.
    std::function<Future<std::map<std::string, std::string>>(const std::vector<std::string>& keys)> getTitleData;
    // `InvasionService.SubmitScore`: the wave the server now holds (0 to 255).
    std::function<Future<std::int32_t>(std::int32_t score)> submitScore;
    // `InvasionService.GetLeaderboardPopulations`: the first count lines by position.
    std::function<Future<std::vector<InvasionLeaderboardEntry>>(std::int32_t count)> getLeaderboardPopulations;
    // `InvasionService.GetPlayerRanking`: the player's own line.
    std::function<Future<InvasionLeaderboardEntry>()> getPlayerRanking;
    // `PlayFabHelper.UpdateUserName`: the display name the backend stored.
    std::function<Future<std::string>(const std::string& name)> updateUserName;
};

}  // namespace Brask::Quarvel
