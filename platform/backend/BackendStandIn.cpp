#include "platform/backend/BackendStandIn.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/DateTime.h"
#include "platform/SystemClock.h"

namespace Platform::Backend {

namespace {

using Json = nlohmann::json;

constexpr const char* kJson = "application/json";

struct Answer {
    int status = 200;
    Json body;
};

Answer ok(Json data) { return {200, Json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}}}; }

Answer error(int status, const std::string& name, int code, const std::string& message) {
    return {status, Json{{"code", status},
                         {"status", status == 401 ? "Unauthorized" : "BadRequest"},
                         {"error", name},
                         {"errorCode", code},
                         {"errorMessage", message}}};
}

// "yyyy-MM-ddTHH:mm:ss.fffZ", as the service writes its times.
std::string isoText(std::int64_t utcTicks) {
    std::string text = DateTime(utcTicks, DateTimeKind::Utc).toString();
    // Seven decimals down to three; the "Z" stays.
    return text.substr(0, text.size() - 5) + "Z";
}

std::string textOf(const Json& body, const char* key) {
    const auto at = body.find(key);
    return at != body.end() && at->is_string() ? at->get<std::string>() : std::string();
}

}  // namespace

struct BackendStandIn::Impl {
    std::string titleId;
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Fault> faults;
    std::function<std::int64_t()> clock;
    std::map<std::string, std::string> tickets;  // ticket to custom id
    std::map<std::string, std::string> displayNames;  // custom id to name
    std::set<std::string> reservedNames;
    std::map<std::string, std::string> titleData;
    std::map<std::string, Json> leaderboards;
    std::map<std::string, CloudScript> scripts;
    std::vector<std::string> logins;
    std::vector<PlayerEvent> events;
    std::vector<std::string> statistics;
    std::vector<Sent> sent;

    void start() {
        server = std::make_unique<httplib::Server>();
        // One request per connection: an idle kept-alive connection would hold the stop.
        server->set_keep_alive_max_count(1);
        server->Post(R"(/Client/.*)", [this](const httplib::Request& in, httplib::Response& out) { handle(in, out); });
        const bool bound = port == 0 ? (port = server->bind_to_any_port("127.0.0.1")) > 0
                                     : server->bind_to_port("127.0.0.1", port);
        if (!bound) throw std::runtime_error("The backend stand-in cannot bind to 127.0.0.1");
        {
            const std::scoped_lock lock(mutex);
            stopped = false;
        }
        thread = std::thread([live = server.get()] { live->listen_after_bind(); });
        // A stop before the accept loop runs would be missed, and the join would hang.
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void stop() {
        if (!server) return;
        {
            const std::scoped_lock lock(mutex);
            stopped = true;
        }
        stopping.notify_all();
        server->stop();
        thread.join();
        server.reset();
    }

    void handle(const httplib::Request& in, httplib::Response& out) {
        std::optional<Fault> fault;
        {
            const std::scoped_lock lock(mutex);
            sent.push_back({in.path, in.get_header_value("X-Authorization"), in.get_header_value("Authorization"),
                            in.body});
            if (const auto at = faults.find(in.path); at != faults.end()) fault = at->second;
        }
        if (fault) {
            if (fault->delay.count() > 0) {
                std::unique_lock lock(mutex);
                stopping.wait_for(lock, fault->delay, [this] { return stopped; });
            }
            out.status = fault->status;
            out.set_content(fault->body, kJson);
            return;
        }
        const Json body = Json::parse(in.body.empty() ? std::string("{}") : in.body, nullptr, false);
        const Answer answer = body.is_discarded() || !body.is_object()
                                  ? error(400, "InvalidRequest", 1000, "The body is not a JSON object")
                                  : route(in.path, in.get_header_value("X-Authorization"), body);
        out.status = answer.status;
        out.set_content(answer.body.dump(), kJson);
    }

    Answer route(const std::string& path, const std::string& ticket, const Json& body) {
        const std::scoped_lock lock(mutex);
        if (path == "/Client/LoginWithCustomID") return login(body);
        const auto player = tickets.find(ticket);
        if (player == tickets.end())
            return error(401, "NotAuthenticated", 1074, "This API method requires a logged-in player");
        const std::string& customId = player->second;
        if (path == "/Client/GetTime") {
            const std::int64_t now = clock ? clock() : SystemClock::utcNow().ticks();
            return ok({{"Time", isoText(now)}});
        }
        if (path == "/Client/UpdateUserTitleDisplayName") return rename(customId, textOf(body, "DisplayName"));
        if (path == "/Client/WritePlayerEvent") {
            events.push_back({customId, textOf(body, "EventName"), body.value("Body", Json::object())});
            return ok({{"EventId", std::to_string(events.size())}});
        }
        if (path == "/Client/UpdatePlayerStatistics") {
            for (const auto& each : body.value("Statistics", Json::array()))
                if (each.is_object())
                    statistics.push_back(textOf(each, "StatisticName") + "=" + each.value("Value", Json(0)).dump());
            return ok(Json::object());
        }
        if (path == "/Client/GetLeaderboard" || path == "/Client/GetLeaderboardAroundPlayer") {
            const auto board = leaderboards.find(textOf(body, "StatisticName"));
            Json entries = board == leaderboards.end() ? Json::array() : board->second;
            const int count = body.value("MaxResultsCount", 1);
            if (count >= 0 && static_cast<std::size_t>(count) < entries.size())
                entries.erase(entries.begin() + count, entries.end());
            return ok({{"Leaderboard", entries}, {"NextReset", ""}, {"Version", 0}});
        }
        if (path == "/Client/GetTitleData") {
            Json data = Json::object();
            for (const auto& key : body.value("Keys", Json::array()))
                if (key.is_string())
                    if (const auto at = titleData.find(key.get<std::string>()); at != titleData.end())
                        data[at->first] = at->second;
            return ok({{"Data", data}});
        }
        if (path == "/Client/ExecuteCloudScript") {
            const std::string name = textOf(body, "FunctionName");
            const auto script = scripts.find(name);
            if (script == scripts.end()) return error(400, "CloudScriptNotFound", 1126, "No such function");
            return ok({{"FunctionName", name}, {"FunctionResult", script->second(body.value("FunctionParameter", Json()))}});
        }
        return error(404, "NotFound", 1000, "No such API method");
    }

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
        bool taken = reservedNames.contains(name);
        for (const auto& [other, held] : displayNames) taken = taken || (other != customId && held == name);
        if (taken) return error(400, "NameNotAvailable", kNameNotAvailable, "Name not available");
        displayNames[customId] = name;
        return ok({{"DisplayName", name}});
    }
};

BackendStandIn::BackendStandIn(std::string titleId) : impl_(std::make_unique<Impl>()) {
    impl_->titleId = std::move(titleId);
    impl_->start();
}

BackendStandIn::~BackendStandIn() { impl_->stop(); }

int BackendStandIn::port() const noexcept { return impl_->port; }

std::string BackendStandIn::host() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void BackendStandIn::setDown(bool isDown) {
    if (isDown == down()) return;
    if (isDown) {
        impl_->stop();
    } else {
        impl_->start();
    }
}

bool BackendStandIn::down() const { return impl_->server == nullptr; }

void BackendStandIn::setFault(const std::string& path, std::optional<Fault> fault) {
    const std::scoped_lock lock(impl_->mutex);
    if (fault) {
        impl_->faults[path] = std::move(*fault);
    } else {
        impl_->faults.erase(path);
    }
}

void BackendStandIn::setClock(std::function<std::int64_t()> utcTicks) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->clock = std::move(utcTicks);
}

void BackendStandIn::setTitleData(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->titleData[key] = value;
}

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
