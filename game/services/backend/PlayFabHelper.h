#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/web/JsonPayload.h"
#include "game/services/backend/FutureChain.h"
#include "game/services/backend/PlayFabRecords.h"
#include "game/shell/settings/GameSettings.h"

namespace Brask::Quarvel {

// The game's client of the hosted backend: the login by a custom id with its
// session ticket, and the player calls made with that ticket. Every call but
// `GetTime` waits for the login (starting a new one when the last failed);
// a failed login retries every 120 s of scheduler time while its id stays
// the latest. No body, ticket or login id goes into a log line. Static;
// main thread only.
class PlayFabHelper {
public:
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;

    static constexpr const char* LOGIN_ENDPOINT = "/Client/LoginWithCustomID";
    static constexpr const char* UPDATE_USERNAME_ENDPOINT = "/Client/UpdateUserTitleDisplayName";
    static constexpr const char* EVENT_ENDPOINT = "/Client/WritePlayerEvent";
    static constexpr const char* LEADERBOARD_ENDPOINT = "/Client/GetLeaderboard";
    static constexpr const char* SELF_LEADERBOARD_ENDPOINT = "/Client/GetLeaderboardAroundPlayer";
    static constexpr const char* UPDATE_STATISTIC_ENDPOINT = "/Client/UpdatePlayerStatistics";
    static constexpr const char* GET_TITLE_DATA_ENDPOINT = "/Client/GetTitleData";
    static constexpr const char* GET_TIME_ENDPOINT = "/Client/GetTime";
    static constexpr const char* EXECUTE_CLOUD_ENDPOINT = "/Client/ExecuteCloudScript";
    // Seconds of scheduler time between login attempts.
    static constexpr float kLoginRetrySeconds = 120.0f;

    PlayFabHelper() = delete;

    // The host and title id of the settings; before the first call.
    static void configure(BackendSettings settings);
    // Test only: no login, no settings, no pending retry.
    static void resetForTests();

    // Starts a login with this id; its outcome is the login every call waits for.
    static void makeLoginRequest(const std::string& customID);
    // The name the service stored.
    [[nodiscard]] static Future<std::string> UpdateUserName(const std::string& userName);
    // Fire and forget; nothing is sent in a debug build.
    template <class Body>
    static void makeEventRequest(const EventRequestBody<Body>& payload) {
        if (debugBuild()) return;
        sendEvent(LumHost::web::JsonPayload(payload));
    }
    [[nodiscard]] static Future<std::vector<LeaderboardEntry>> GetLeaderboard(const std::string& leaderboardId,
                                                                              std::int32_t count);
    // Fails when the answer holds no entry.
    [[nodiscard]] static Future<LeaderboardEntry> GetPlayerLeaderboardEntry(const std::string& leaderboardId);
    [[nodiscard]] static Future<bool> UpdateStatistic(const UpdateStatisticBody& payload);
    // Fails when the key is absent.
    [[nodiscard]] static Future<std::string> GetTitleData(const std::string& key);
    [[nodiscard]] static Future<std::map<std::string, std::string>> GetMultipleTitleData(const std::vector<std::string>& keys);
    // The server time text. Waits for the first login while it is pending;
    // fails at once with "User Not Login" while a failed login retries, or
    // before any login started.
    [[nodiscard]] static Future<std::string> GetTime();
    // The function's result, read as T.
    template <class T, class Parameter>
    [[nodiscard]] static Future<T> ExecuteCloudScript(const std::string& functionName, const Parameter& param,
                                                      bool generateEvent) {
        const ExecuteCloudScriptRequest<Parameter> request{functionName, param, generateEvent, "Live"};
        return mapOrPass(afterLogin<ExecuteCloudScriptResponse<T>>(EXECUTE_CLOUD_ENDPOINT, LumHost::web::JsonPayload(request)),
                         [](const ExecuteCloudScriptResponse<T>& answer) { return answer.FunctionResult; });
    }

    // The id of the latest login started ("" before any).
    [[nodiscard]] static const std::string& currentLoginID();

private:
    [[nodiscard]] static bool debugBuild();
    static void sendEvent(const LumHost::web::JsonPayload& payload);
    // The ticket of the login, starting a new one after a failure.
    [[nodiscard]] static Future<std::string> waitForLogin();
    [[nodiscard]] static Future<PlayFabResponse<LoginResponse>> _makeLoginRequest(const std::string& customId);
    [[nodiscard]] static Future<std::string> post(const std::string& path, const LumHost::web::JsonPayload& payload,
                                                  const std::optional<std::string>& ticket);

    template <class Data>
    [[nodiscard]] static Future<Data> afterLogin(const std::string& path, const LumHost::web::JsonPayload& payload) {
        const auto answer = flatmapOrPass(
            waitForLogin(), [path, payload](const std::string& ticket) { return post(path, payload, ticket); });
        return mapOrPass(answer, [](const std::string& text) {
            return Serialization::JsonUtil::Deserialize<PlayFabResponse<Data>>(text).data;
        });
    }
};

}  // namespace Brask::Quarvel
