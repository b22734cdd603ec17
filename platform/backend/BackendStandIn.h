#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Backend {

// The stand-in for the hosted game backend: an HTTP server on 127.0.0.1 at a
// free port, answering the client paths ("/Client/...") from threads of its
// own. Every answer is the envelope {"code", "status", "data"}; an error's
// also holds "error", "errorCode" and "errorMessage". A login with the
// title id it was given issues the tickets "T1", "T2" ...; every other path
// wants one of them in "X-Authorization". Tests and the play command start
// it; it stops (and joins) on destruction. Its hooks may be used from any
// thread.
//
// The invasion's server side: the script "submitInvasionScore" ({"StatisticName",
// "score"} in, {"score"} out: the wave it now holds for the player) keeps one
// wave per player and statistic. It takes a score of 0 up to one above the
// wave it holds (the first up to 2), and never above the event index + 1;
// any other score leaves the held wave as it was. The statistic holds
// wave << 23 plus low bits of its own. Once a statistic holds a wave, both
// leaderboard reads answer its players and the entries set for it, by wave
// descending with Position 0, 1, ... (the around-player read puts the
// caller's own entry first); before that they answer the set entries as set.
class BackendStandIn {
public:
    // A player event as the server stored it.
    struct PlayerEvent {
        std::string customId;
        std::string eventName;
        nlohmann::json body;
    };

    // What a path answers in place of its own answer: a status and body,
    // held back for delay first (past the client's time-out, it is no answer).
    struct Fault {
        int status = 500;
        std::string body = R"({"code":500,"status":"InternalServerError","error":"Stand-in fault"})";
        std::chrono::milliseconds delay{0};
    };

    // A cloud script: the function's parameter in, its result out.
    using CloudScript = std::function<nlohmann::json(const nlohmann::json& parameter)>;

    // Starts listening at once; logins must name titleId. Throws
    // std::runtime_error when it cannot bind.
    explicit BackendStandIn(std::string titleId);
    ~BackendStandIn();
    BackendStandIn(const BackendStandIn&) = delete;
    BackendStandIn& operator=(const BackendStandIn&) = delete;

    [[nodiscard]] int port() const noexcept;
    // "http://127.0.0.1:{port}": the backend host setting.
    [[nodiscard]] std::string host() const;

    // Refuses connections (the port closed) until brought up again on the
    // same port.
    void setDown(bool down);
    [[nodiscard]] bool down() const;

    // A path's fault until cleared with none.
    void setFault(const std::string& path, std::optional<Fault> fault);

    // The server's UTC time in 100-ns ticks, asked at each "/Client/GetTime";
    // the device clock (Platform::SystemClock) unless set.
    void setClock(std::function<std::int64_t()> utcTicks);

    // Test hooks: the title data, a leaderboard's entries in the order they
    // are answered (not sorted: callers must not rely on order), a cloud
    // script, a display name another player holds.
    void setTitleData(const std::string& key, const std::string& value);
    void setLeaderboard(const std::string& statistic, nlohmann::json entries);
    void setCloudScript(const std::string& name, CloudScript script);
    void reserveDisplayName(const std::string& name);

    // The event index the submission rule caps the wave by (index + 1); no
    // cap without one.
    void setInvasionIndex(std::function<std::int32_t()> index);
    // The wave held for a player (by login id) under a statistic; 0 for none.
    [[nodiscard]] std::int32_t invasionWave(const std::string& statistic, const std::string& customId) const;

    static constexpr const char* kSubmitInvasionScore = "submitInvasionScore";
    // The wave sits in bits 23 to 30 of the statistic.
    static constexpr int kWaveShift = 23;

    // What it was told: the ids of every login in order, the events, the
    // statistics updates ("name=value"), and each request in order.
    [[nodiscard]] std::vector<std::string> logins() const;
    [[nodiscard]] std::vector<PlayerEvent> events() const;
    [[nodiscard]] std::vector<std::string> statistics() const;
    // A request: its path, its X-Authorization and Authorization values ("" for
    // none) and its body.
    struct Sent {
        std::string path;
        std::string xAuthorization;
        std::string authorization;
        std::string body;
    };
    [[nodiscard]] std::vector<Sent> sent() const;

    // Display names are 3 to 25 characters (else errorCode 1234); one held by
    // another player answers errorCode 1058.
    static constexpr int kInvalidDisplayName = 1234;
    static constexpr int kNameNotAvailable = 1058;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Backend
