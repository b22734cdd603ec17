/*
 * Answers the game's backend calls over a loopback HTTP server and keeps everything it learns in
 * memory. Each request enters at Impl::handle, which records it and applies a scripted fault if
 * there is one; otherwise route checks the session ticket and picks the answer by path. A login
 * has to come first, since it issues the tickets the other paths look up. The public hooks work on
 * the same Impl from the caller's thread, so both sides share one mutex. The clock, event index
 * and cloud script callbacks run with that mutex held and must not call a hook that locks it.
 */
#include "platform/backend/BackendStandIn.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/DateTime.h"
#include "platform/SystemClock.h"
#include "platform/web/LoopbackServer.h"

namespace Platform::Backend {

namespace {

using Json = nlohmann::json;

// An HTTP status with its JSON envelope. Handlers build one, and handle turns the body into text
// at the very end.
struct Answer {
    int status = 200;
    Json body;
};

Answer ok(Json data) { return {200, Json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}}}; }

// The status serves both as the HTTP status and as the envelope's "code", while code becomes
// "errorCode": a name that is taken answers 400 with errorCode 1058.
Answer error(int status, const std::string& name, int code, const std::string& message) {
    return {status, Json{{"code", status},
                         {"status", status == 401 ? "Unauthorized" : "BadRequest"},
                         {"error", name},
                         {"errorCode", code},
                         {"errorMessage", message}}};
}

// "yyyy-MM-ddTHH:mm:ss.fffZ", as the service writes its times.
std::string isoText(std::int64_t utcTicks) {
    // Relies on a UTC time's text ending in seven decimals and a "Z". A tail of ".1234567Z" loses
    // its last five characters and gets a new "Z", giving ".123Z": the extra digits are cut, not
    // rounded.
    std::string text = DateTime(utcTicks, DateTimeKind::Utc).toString();
    // Seven decimals down to three; the "Z" stays.
    return text.substr(0, text.size() - 5) + "Z";
}

// A missing key and a value that is no string both give the empty string, so callers need just one
// check for "not given".
std::string textOf(const Json& body, const char* key) {
    const auto at = body.find(key);
    return at != body.end() && at->is_string() ? at->get<std::string>() : std::string();
}

}  // namespace

namespace {

// One player's held wave under a statistic, in the order the players first scored.
struct HeldWave {
    // The login id, by which a player's entry is found again; leaderboard answers show a "P"
    // number in its place.
    std::string customId;
    std::int32_t wave = 0;
    // Fills the bits below kWaveShift in the statistic's value. It makes values differ between
    // submissions but plays no part in the ranking, which compares waves alone.
    std::int32_t lowBits = 0;
};

}  // namespace

// The state behind the hooks and the request handlers. The mutex guards the fields from faults to
// submissions; the title id and the server are set up by the constructor.
struct BackendStandIn::Impl {
    std::string titleId;

    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex;
    // Keyed by request path; a path without an entry gets its ordinary answer.
    std::map<std::string, Fault> faults;
    // Empty means the system clock is used.
    std::function<std::int64_t()> clock;
    // Empty means that submitted waves have no event cap.
    std::function<std::int32_t()> invasionIndex;
    // Entries are never removed, so a player's earlier tickets keep working after a new login.
    std::map<std::string, std::string> tickets;  // ticket to custom id
    std::map<std::string, std::string> displayNames;  // custom id to name
    std::set<std::string> reservedNames;
    std::map<std::string, std::string> titleData;
    std::map<std::string, Json> leaderboards;
    // A statistic has a key here only while at least one player holds a wave under it. The
    // leaderboard reads depend on this to choose between ranked and set entries.
    std::map<std::string, std::vector<HeldWave>> waves;  // by statistic
    std::map<std::string, CloudScript> scripts;
    std::vector<std::string> logins;
    std::vector<PlayerEvent> events;
    std::vector<std::string> statistics;
    std::vector<Sent> sent;
    // Counts accepted scores across all statistics and players; refused ones do not advance it.
    std::int32_t submissions = 0;
    // Last: it stops (and joins its handlers) before the rest goes.
    std::unique_ptr<Web::LoopbackServer> server;

    // Recording comes first, so sent() also shows requests that meet a fault or carry a malformed
    // body.
    Web::LoopbackServer::Reply handle(const Web::LoopbackServer::Request& in) {
        std::optional<Fault> fault;
        {
            // The lock covers just the recording and a copy of the fault. It is released before
            // the delay below, so a held request does not block the others or the hooks, and a
            // fault cleared meanwhile still applies to this request.
            const std::scoped_lock lock(mutex);
            sent.push_back({in.path, in.xAuthorization, in.authorization, in.body});
            if (const auto at = faults.find(in.path); at != faults.end()) fault = at->second;
        }
        // A fault bypasses route altogether, so the request changes no other state: a faulted
        // login issues no ticket.
        if (fault) {
            server->hold(fault->delay);
            return {fault->status, fault->body};
        }
        // An empty body counts as an empty object, so calls without parameters such as
        // "/Client/GetTime" need not send one. Parsing is told not to throw; bad text gives a
        // discarded value, answered with 400 below.
        const Json body = Json::parse(in.body.empty() ? std::string("{}") : in.body, nullptr, false);
        const Answer answer = body.is_discarded() || !body.is_object()
                                  ? error(400, "InvalidRequest", 1000, "The body is not a JSON object")
                                  : route(in.path, in.xAuthorization, body);
        return {answer.status, answer.body.dump()};
    }

    // Holds the lock for the whole dispatch. The helpers it calls therefore expect the mutex to be
    // held and must not lock it themselves.
    Answer route(const std::string& path, const std::string& ticket, const Json& body) {
        const std::scoped_lock lock(mutex);
        // Handled before the ticket lookup because a client has no ticket until it has logged in.
        if (path == "/Client/LoginWithCustomID") return login(body);
        const auto player = tickets.find(ticket);
        if (player == tickets.end())
            return error(401, "NotAuthenticated", 1074, "This API method requires a logged-in player");
        // The reference into the ticket map stays good for the rest of the call: only login adds
        // tickets, and the lock keeps it out.
        const std::string& customId = player->second;
        if (path == "/Client/GetTime") {
            const std::int64_t now = clock ? clock() : SystemClock::utcNow().ticks();
            return ok({{"Time", isoText(now)}});
        }
        if (path == "/Client/UpdateUserTitleDisplayName") return rename(customId, textOf(body, "DisplayName"));
        if (path == "/Client/WritePlayerEvent") {
            // Stored before the id is formed, so the first event gets the id "1".
            events.push_back({customId, textOf(body, "EventName"), body.value("Body", Json::object())});
            return ok({{"EventId", std::to_string(events.size())}});
        }
        if (path == "/Client/UpdatePlayerStatistics") {
            // Each update is kept as text: the name "kills" with the value 5 becomes "kills=5". A
            // missing value counts as 0, and items that are not objects are skipped.
            for (const auto& each : body.value("Statistics", Json::array()))
                if (each.is_object())
                    statistics.push_back(textOf(each, "StatisticName") + "=" + each.value("Value", Json(0)).dump());
            return ok(Json::object());
        }
        if (path == "/Client/GetLeaderboard" || path == "/Client/GetLeaderboardAroundPlayer") {
            const std::string statistic = textOf(body, "StatisticName");
            // One held wave is enough to switch the statistic from the set entries, answered in
            // their own order, to the ranked list that merges both.
            Json entries = waves.contains(statistic) ? ranked(statistic, customId, path == "/Client/GetLeaderboardAroundPlayer")
                                                     : setEntries(statistic);
            const int count = body.value("MaxResultsCount", 1);
            // The cut comes after the caller's entry was moved to the front, so an around-player
            // read with a count of 1 keeps exactly that entry. A negative count cuts nothing.
            if (count >= 0 && static_cast<std::size_t>(count) < entries.size())
                entries.erase(entries.begin() + count, entries.end());
            return ok({{"Leaderboard", entries}, {"NextReset", ""}, {"Version", 0}});
        }
        if (path == "/Client/GetTitleData") {
            Json data = Json::object();
            // Keys without title data are left out of the answer rather than answered with null.
            for (const auto& key : body.value("Keys", Json::array()))
                if (key.is_string())
                    if (const auto at = titleData.find(key.get<std::string>()); at != titleData.end())
                        data[at->first] = at->second;
            return ok({{"Data", data}});
        }
        if (path == "/Client/ExecuteCloudScript") {
            const std::string name = textOf(body, "FunctionName");
            const auto script = scripts.find(name);
            // The built-in submission rule applies only while no script is set under its name, so
            // setCloudScript can replace it.
            if (script == scripts.end() && name == kSubmitInvasionScore)
                return submitInvasionScore(customId, body.value("FunctionParameter", Json()));
            if (script == scripts.end()) return error(400, "CloudScriptNotFound", 1126, "No such function");
            return ok({{"FunctionName", name}, {"FunctionResult", script->second(body.value("FunctionParameter", Json()))}});
        }
        return error(404, "NotFound", 1000, "No such API method");
    }

    [[nodiscard]] Json setEntries(const std::string& statistic) const {
        const auto board = leaderboards.find(statistic);
        return board == leaderboards.end() ? Json::array() : board->second;
    }

    // Takes the wave back out of a statistic: 5 << 23 is 41943040, and 41943043 (low bits 3) still
    // gives 5. The mask keeps eight bits, so the sign bit cannot leak in. An entry without an
    // integer value ranks as wave 0.
    static std::int32_t waveOf(const Json& entry) {
        const Json value = entry.is_object() ? entry.value("StatValue", Json(0)) : Json(0);
        return value.is_number_integer() ? (value.get<std::int32_t>() >> kWaveShift) & 255 : 0;
    }

    // The kept waves and the set entries by wave, highest first (equal waves
    // in the order they came), numbered from 0; the caller's own first when
    // asked. A player's id is its order among the players, never its login id.
    [[nodiscard]] Json ranked(const std::string& statistic, const std::string& caller, bool callerFirst) const {
        struct Line {
            Json entry;
            bool own = false;
        };
        std::vector<Line> lines;
        // Throws for a statistic without held waves; route checks for one before it calls.
        const std::vector<HeldWave>& players = waves.at(statistic);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const HeldWave& held = players[i];
            const auto name = displayNames.find(held.customId);
            const std::string displayName = name == displayNames.end() ? std::string() : name->second;
            const std::string playerId = "P" + std::to_string(i + 1);
            lines.push_back({{{"DisplayName", displayName},
                              {"PlayFabId", playerId},
                              {"Position", 0},
                              {"Profile", {{"DisplayName", displayName}, {"PlayerId", playerId}}},
                              {"StatValue", (held.wave << kWaveShift) | held.lowBits}},
                             held.customId == caller});
        }
        for (const Json& entry : setEntries(statistic))
            if (entry.is_object()) lines.push_back({entry, false});
        // The sort must be stable to keep ties in order. With players at waves 3 and 5 and a set
        // entry at 5, the result is the second player, the set entry, then the first player, at
        // positions 0, 1 and 2.
        std::ranges::stable_sort(lines, [](const Line& a, const Line& b) { return waveOf(a.entry) > waveOf(b.entry); });
        Json answer = Json::array();
        Json own;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Numbered before the caller's entry is taken out, so that entry keeps its true rank:
            // a caller in third place comes first in the answer but with Position 2. A position
            // given in a set entry is overwritten.
            lines[i].entry["Position"] = static_cast<std::int32_t>(i);
            if (callerFirst && lines[i].own) {
                own = lines[i].entry;
            } else {
                answer.push_back(lines[i].entry);
            }
        }
        if (!callerFirst) return answer;
        // The around-player read answers nothing for a player without a wave.
        if (own.is_null()) return Json::array();
        answer.insert(answer.begin(), own);
        return answer;
    }

    // A score outside the allowed range is no error: the answer is still 200 and carries the wave
    // held so far, or 0 for none. Only malformed arguments give 400.
    Answer submitInvasionScore(const std::string& customId, const Json& parameter) {
        const Json score = parameter.is_object() ? parameter.value("score", Json()) : Json();
        const std::string statistic = parameter.is_object() ? textOf(parameter, "StatisticName") : std::string();
        if (statistic.empty() || !score.is_number_integer())
            return error(400, "InvalidArguments", 1001, "submitInvasionScore wants a StatisticName and an integer score");
        // Creates the statistic if it is new; the erase further down takes it away again when no
        // score was accepted.
        std::vector<HeldWave>& players = waves[statistic];
        auto held = std::ranges::find(players, customId, &HeldWave::customId);
        const std::int64_t submitted = score.get<std::int64_t>();
        // A player holding wave 4 may submit up to 5; with an event index of 3 the cap is 4, so 5
        // is refused. Lower scores are accepted and do reduce the held wave.
        std::int64_t limit = held == players.end() ? 2 : static_cast<std::int64_t>(held->wave) + 1;
        if (invasionIndex) limit = std::min<std::int64_t>(limit, static_cast<std::int64_t>(invasionIndex()) + 1);
        // The ceiling of 255 keeps the statistic within 32 signed bits: 255 << 23 with all low
        // bits set is 2147483647, the largest such value.
        if (submitted >= 0 && submitted <= std::min<std::int64_t>(limit, 255)) {
            // Inserting may move the vector's elements, so the iterator is taken anew from the
            // insert. A first score of 0 also makes an entry.
            if (held == players.end()) held = players.insert(players.end(), HeldWave{customId, 0, 0});
            held->wave = static_cast<std::int32_t>(submitted);
            // The low bits are the server's own: here the order of the submissions.
            held->lowBits = ++submissions & ((1 << kWaveShift) - 1);
        }
        // Read before the erase below, which destroys the vector that held points into.
        const std::int32_t now = held == players.end() ? 0 : held->wave;
        if (players.empty()) waves.erase(statistic);
        return ok({{"FunctionName", kSubmitInvasionScore}, {"FunctionResult", {{"score", now}}}});
    }

    // Each login gets a fresh ticket numbered by the count of logins, even for a player already
    // known. Refused logins are neither counted nor listed.
    Answer login(const Json& body) {
        const std::string customId = textOf(body, "CustomId");
        if (textOf(body, "TitleId") != titleId) return error(400, "InvalidTitleId", 1004, "Invalid title id");
        if (customId.empty()) return error(400, "InvalidParams", 1000, "CustomId is required");
        logins.push_back(customId);
        const std::string ticket = "T" + std::to_string(logins.size());
        tickets[ticket] = customId;
        return ok({{"SessionTicket", ticket}, {"NewlyCreated", false}});
    }

    Answer rename(const std::string& customId, const std::string& name) {
        if (name.size() < 3 || name.size() > 25)
            return error(400, "InvalidParams", kInvalidDisplayName, "The display name must be 3 to 25 characters");
        // A reserved name is refused to everyone, while a player may set the name they already
        // hold again.
        bool taken = reservedNames.contains(name);
        for (const auto& [other, held] : displayNames) taken = taken || (other != customId && held == name);
        if (taken) return error(400, "NameNotAvailable", kNameNotAvailable, "Name not available");
        displayNames[customId] = name;
        return ok({{"DisplayName", name}});
    }
};

BackendStandIn::BackendStandIn(std::string titleId) : impl_(std::make_unique<Impl>()) {
    // Set before the server exists, because a request may arrive as soon as it listens.
    impl_->titleId = std::move(titleId);
    impl_->server = std::make_unique<Web::LoopbackServer>(
        "backend", [impl = impl_.get()](const Web::LoopbackServer::Request& in) { return impl->handle(in); });
}

// Stops the server while the rest of Impl is still alive, since its handlers work on that state.
BackendStandIn::~BackendStandIn() { impl_->server.reset(); }

int BackendStandIn::port() const noexcept { return impl_->server->port(); }

std::string BackendStandIn::host() const { return impl_->server->host(); }

void BackendStandIn::setDown(bool isDown) { impl_->server->setDown(isDown); }

bool BackendStandIn::down() const { return impl_->server->down(); }

void BackendStandIn::setFault(const std::string& path, std::optional<Fault> fault) {
    const std::scoped_lock lock(impl_->mutex);
    if (fault) {
        impl_->faults[path] = std::move(*fault);
    } else {
        impl_->faults.erase(path);
    }
}

// Passing an empty function goes back to the system clock.
void BackendStandIn::setClock(std::function<std::int64_t()> utcTicks) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->clock = std::move(utcTicks);
}

void BackendStandIn::setInvasionIndex(std::function<std::int32_t()> index) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->invasionIndex = std::move(index);
}

// Looks up without creating anything: an entry added here would switch the leaderboard reads to
// ranking.
std::int32_t BackendStandIn::invasionWave(const std::string& statistic, const std::string& customId) const {
    const std::scoped_lock lock(impl_->mutex);
    const auto players = impl_->waves.find(statistic);
    if (players == impl_->waves.end()) return 0;
    const auto held = std::ranges::find(players->second, customId, &HeldWave::customId);
    return held == players->second.end() ? 0 : held->wave;
}

void BackendStandIn::setTitleData(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->titleData[key] = value;
}

// Replaces the set entries only; waves the players hold under the statistic stay and are merged in
// when it is read.
void BackendStandIn::setLeaderboard(const std::string& statistic, nlohmann::json entries) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->leaderboards[statistic] = std::move(entries);
}

void BackendStandIn::setCloudScript(const std::string& name, CloudScript script) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->scripts[name] = std::move(script);
}

void BackendStandIn::reserveDisplayName(const std::string& name) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->reservedNames.insert(name);
}

// Like the other readers, returns a copy made under the lock, so the caller can go through it
// while new requests arrive.
std::vector<std::string> BackendStandIn::logins() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->logins;
}

std::vector<BackendStandIn::PlayerEvent> BackendStandIn::events() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->events;
}

std::vector<std::string> BackendStandIn::statistics() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->statistics;
}

std::vector<BackendStandIn::Sent> BackendStandIn::sent() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->sent;
}

}  // namespace Platform::Backend
