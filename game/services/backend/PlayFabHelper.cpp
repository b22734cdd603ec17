/*
 * Logs in to the backend, keeps the session ticket as a future and makes the player calls with it.
 * One shared LoginState holds two views of the login: loginFuture, which stays pending across
 * retries, and firstLogin, which settles with the outcome of an attempt. Player calls run through
 * waitForLogin and post and then read the answer's data from JSON, while GetTime picks its future
 * itself so that it need not sit out a retry. The settings have to be in place first, because post
 * fails on an empty host.
 */
#include "game/services/backend/PlayFabHelper.h"

#include <exception>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/json/JsonToken.h"
#include "framework/host/web/WebRequestException.h"
#include "game/services/backend/PlayFabWebRequestClient.h"
#include "game/shell/flow/DevMain.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Futures;
using LumEngine::concurrent::Promise;

constexpr const char* kUserNotLogin = "User Not Login";
// The failure of a login whose id is no longer the latest, or which a reset has overtaken.
constexpr const char* kInconsistentUsername = "Rejected Login Due To Inconsistent Username";

struct LoginState {
    BackendSettings settings;
    // A failed attempt compares its own id with this one; a difference ends its retries.
    std::string currentLoginID;
    // Empty until the first makeLoginRequest, which is how callers tell "never started" from
    // "still waiting".
    std::optional<Future<std::string>> loginFuture;
    Promise<std::string> firstLogin;
    // Bumped by a reset, so a retry scheduled before it does nothing.
    std::uint64_t generation = 0;

    LoginState() { quiet(firstLogin.future()); }

    // Callers see the failures; a login's own handlers must not log its
    // error, whose text may hold the answer's body.
    template <class T>
    static void quiet(const Future<T>& future) {
        future.onFailure([](const std::exception_ptr&) {});
    }
};

LoginState& state() {
    static LoginState held;
    return held;
}

template <class Data>
Data dataOf(const std::string& text) {
    return Serialization::JsonUtil::Deserialize<PlayFabResponse<Data>>(text).data;
}

}  // namespace

void PlayFabHelper::configure(BackendSettings settings) { state().settings = std::move(settings); }

// The counter is read before the state is replaced and put back one higher. A fresh LoginState
// starts at 0 and could match the number that an old retry has captured.
void PlayFabHelper::resetForTests() {
    const std::uint64_t next = state().generation + 1;
    state() = LoginState{};
    state().generation = next;
    PlayFabWebRequestClient::resetForTests();
}

const std::string& PlayFabHelper::currentLoginID() { return state().currentLoginID; }

bool PlayFabHelper::debugBuild() {
    const DevMain* const root = DevMain::instance();
    return root != nullptr && root->debug;
}

// Without a ticket, as in the login, the web client falls back on its own authorization value.
Future<std::string> PlayFabHelper::post(const std::string& path, const LumHost::web::JsonPayload& payload,
                                        const std::optional<std::string>& ticket) {
    const std::string& host = state().settings.host;
    if (host.empty())
        return Futures::failure<std::string>(LumEngine::makeException(LumHost::web::WebRequestException("No backend host")));
    return PlayFabWebRequestClient::instance()->makeRequest(LumHost::web::HTTPRequest::POST, host + path, payload, ticket);
}

// The id is stored before the request starts, because a failing attempt checks itself against it.
// A settled firstLogin is replaced so that this login can settle a new one; a pending one is kept,
// since GetTime callers may already be waiting on it.
void PlayFabHelper::makeLoginRequest(const std::string& customID) {
    LoginState& s = state();
    s.currentLoginID = customID;
    if (s.firstLogin.isCompleted()) {
        s.firstLogin = Promise<std::string>();
        LoginState::quiet(s.firstLogin.future());
    }
    s.loginFuture = mapOrPass(_makeLoginRequest(customID),
                              [](const PlayFabResponse<LoginResponse>& answer) { return answer.data.SessionTicket; });
    LoginState::quiet(*s.loginFuture);
}

Future<PlayFabResponse<LoginResponse>> PlayFabHelper::_makeLoginRequest(const std::string& customId) {
    using Response = PlayFabResponse<LoginResponse>;
    const LoginRequest request{true, state().settings.titleId, customId};
    // The JSON is read inside the mapping, so an answer that does not parse fails the attempt and
    // is retried like a failed request.
    const Future<Response> attempt =
        mapOrPass(post(LOGIN_ENDPOINT, LumHost::web::JsonPayload(request), std::nullopt),
                  [](const std::string& text) { return Serialization::JsonUtil::Deserialize<Response>(text); });
    const std::uint64_t generation = state().generation;
    // This listens to the bare attempt and not to the recovered future below, so a failure reaches
    // firstLogin at once instead of after the retries. A later attempt finds firstLogin settled
    // and leaves it alone.
    attempt.onComplete([generation](const LumEngine::concurrent::Validation<Response>& outcome) {
        LoginState& s = state();
        if (s.generation != generation || s.firstLogin.isCompleted()) return;
        if (outcome.hasException()) {
            s.firstLogin.reject(outcome.exception());
        } else {
            s.firstLogin.resolve(outcome.value().data.SessionTicket);
        }
    });
    return Futures::recoverWith(attempt, [customId, generation](const std::exception_ptr&) -> Future<Response> {
        // Offline this is expected and retried: a plain line, without the
        // error, whose text may carry the answer's body.
        Platform::Debug::log("The backend login failed");
        LoginState& s = state();
        // If the login for "a" fails after one for "b" has started, "b" differs from "a", so the
        // first one ends here and schedules nothing.
        if (s.generation != generation || s.currentLoginID != customId)
            return Futures::failure<Response>(kInconsistentUsername);
        // The caller gets this promise's future, which stays pending through the delay. The retry
        // then completes it with a new _makeLoginRequest, which recovers in the same way, so
        // repeated failures simply lengthen the chain.
        const Promise<Response> retried;
        (void)LumEngine::scheduler::SchedulerFactory::getScheduler()->addFrameTimeSchedule(
            kLoginRetrySeconds, [customId, generation, retried] {
                if (state().generation != generation) return;
                retried.completeWithFuture(_makeLoginRequest(customId));
            });
        return retried.future();
    });
}

// While a retry is scheduled the future is pending and not failed, so callers join that login
// instead of starting another. After a restart, the return reads the future that makeLoginRequest
// has just stored in the same state.
Future<std::string> PlayFabHelper::waitForLogin() {
    LoginState& s = state();
    if (!s.loginFuture) return Futures::failure<std::string>(kUserNotLogin);
    if (s.loginFuture->isFailure() && !s.currentLoginID.empty()) makeLoginRequest(s.currentLoginID);
    return *s.loginFuture;
}

// Suppose the first attempt fails and its retry is due in 120 s. A call 30 s later finds
// firstLogin rejected and loginFuture pending, so no ticket is chosen and it fails at once instead
// of waiting 90 s. Once the retry succeeds, loginFuture is completed and supplies the ticket,
// although firstLogin stays rejected.
Future<std::string> PlayFabHelper::GetTime() {
    LoginState& s = state();
    std::optional<Future<std::string>> ticket;
    if (!s.loginFuture) {
        // No login started: nothing would ever answer the wait.
    } else if (!s.firstLogin.isCompleted()) {
        ticket = s.firstLogin.future();
    } else if (s.firstLogin.isResolved() || s.loginFuture->isCompleted()) {
        ticket = *s.loginFuture;
    }
    if (!ticket) return Futures::failure<std::string>(kUserNotLogin);
    const auto answer =
        flatmapOrPass(*ticket, [](const std::string& session) { return post(GET_TIME_ENDPOINT, {}, session); });
    return mapOrPass(answer, [](const std::string& text) { return dataOf<GetTimeResponse>(text).Time; });
}

// A failure is swallowed here and the event is not sent again.
void PlayFabHelper::sendEvent(const LumHost::web::JsonPayload& payload) {
    LoginState::quiet(flatmapOrPass(
        waitForLogin(), [payload](const std::string& ticket) { return post(EVENT_ENDPOINT, payload, ticket); }));
}

Future<std::string> PlayFabHelper::UpdateUserName(const std::string& userName) {
    return mapOrPass(
        afterLogin<UpdateUserNameBody>(UPDATE_USERNAME_ENDPOINT, LumHost::web::JsonPayload(UpdateUserNameBody{userName})),
        [](const UpdateUserNameBody& stored) { return stored.DisplayName; });
}

// StartPosition keeps its default of 0, so the list starts at the top of the board.
Future<std::vector<LeaderboardEntry>> PlayFabHelper::GetLeaderboard(const std::string& leaderboardId, std::int32_t count) {
    GetLeaderboardRequest request;
    request.MaxResultsCount = count;
    request.StatisticName = leaderboardId;
    return mapOrPass(afterLogin<GetLeaderBoardResponse>(LEADERBOARD_ENDPOINT, LumHost::web::JsonPayload(request)),
                     [](const GetLeaderBoardResponse& answer) { return answer.Leaderboard; });
}

// MaxResultsCount keeps its default of 1, so the entry taken from the front is the player's own.
// The exception thrown in the mapping reaches the caller as a failed future.
Future<LeaderboardEntry> PlayFabHelper::GetPlayerLeaderboardEntry(const std::string& leaderboardId) {
    GetLeaderboardRequest request;
    request.StatisticName = leaderboardId;
    return mapOrPass(
        afterLogin<GetLeaderBoardResponse>(SELF_LEADERBOARD_ENDPOINT, LumHost::web::JsonPayload(request)),
        [](const GetLeaderBoardResponse& answer) {
            if (answer.Leaderboard.empty())
                throw LumEngine::InvalidOperationException("The leaderboard holds no entry of the player");
            return answer.Leaderboard.front();
        });
}

// The answer's data is read as a raw token and dropped. A failure arrives as a failed future, so
// the result is never false.
Future<bool> PlayFabHelper::UpdateStatistic(const UpdateStatisticBody& payload) {
    return mapOrPass(afterLogin<Serialization::JsonToken>(UPDATE_STATISTIC_ENDPOINT, LumHost::web::JsonPayload(payload)),
                     [](const Serialization::JsonToken&) { return true; });
}

Future<std::map<std::string, std::string>> PlayFabHelper::GetMultipleTitleData(const std::vector<std::string>& keys) {
    return mapOrPass(
        afterLogin<GetTitleDataResponse>(GET_TITLE_DATA_ENDPOINT, LumHost::web::JsonPayload(GetTitleDataRequest{keys})),
        [](const GetTitleDataResponse& answer) { return answer.Data; });
}

// An absent key fails the future, which keeps it apart from a key whose stored text is empty.
Future<std::string> PlayFabHelper::GetTitleData(const std::string& key) {
    return mapOrPass(GetMultipleTitleData({key}), [key](const std::map<std::string, std::string>& data) {
        const auto at = data.find(key);
        if (at == data.end()) throw LumEngine::KeyNotFoundException("No title data under \"" + key + "\"");
        return at->second;
    });
}

}  // namespace Brask::Quarvel
