#include "platform/makers/MakersStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "platform/DateTime.h"
#include "platform/SystemClock.h"
#include "platform/web/LoopbackServer.h"

namespace Platform::Makers {

namespace {

using Json = nlohmann::json;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

std::string errorBody(int status, const std::string& message) {
    return Json{{"status", status}, {"error", message}}.dump();
}

}  // namespace

struct MakersStandIn::Impl {
    std::string token;

    mutable std::mutex mutex;
    std::int32_t regionCount = 12;
    std::function<std::int64_t()> clock;
    std::map<std::string, Answer> answers;
    std::vector<Sent> sent;
    // Last: it stops (and joins its handlers) before the rest goes.
    std::unique_ptr<Web::LoopbackServer> server;

    [[nodiscard]] std::int64_t nowUnixMs() const {
        const std::int64_t ticks = clock ? clock() : SystemClock::utcNow().ticks();
        return DateTime(ticks, DateTimeKind::Utc).toUnixTimeMilliseconds();
    }

    [[nodiscard]] std::int64_t currentWeek() const { return floorDiv(nowUnixMs() - kEpochUnixMs, kWeekMs); }

    [[nodiscard]] Event eventOf(std::int64_t week) const {
        Event event;
        event.invasionIndex = static_cast<std::int32_t>(week);
        event.eventStartDate = kEpochUnixMs + week * kWeekMs;
        event.eventEndDate = event.eventStartDate + kWeekMs;
        const std::int32_t heavy = std::min(regionCount, 3);
        for (std::int32_t i = 0; i < heavy; ++i) event.list.push_back(i);
        const std::int64_t small = regionCount - heavy;
        for (std::int64_t i = 0; i < small; ++i)
            event.list.push_back(heavy + static_cast<std::int32_t>((i + (week % small + small)) % small));
        return event;
    }

    Web::LoopbackServer::Reply handle(const Web::LoopbackServer::Request& in) {
        std::optional<Answer> scripted;
        Event event;
        {
            const std::scoped_lock lock(mutex);
            sent.push_back({in.path, in.authorization, in.xAuthorization, in.body});
            if (const auto at = answers.find(in.path); at != answers.end()) scripted = at->second;
            event = eventOf(currentWeek());
        }
        if (in.path != std::string("/dev") + kInvasionPath && in.path != std::string("/prod") + kInvasionPath)
            return {404, errorBody(404, "No such path")};
        if (in.authorization != token) return {401, errorBody(401, "Unauthorized")};
        if (scripted) {
            server->hold(scripted->delay);
            return {scripted->status, scripted->body};
        }
        return {200, Json{{"list", event.list},
                          {"eventStartDate", event.eventStartDate},
                          {"eventEndDate", event.eventEndDate},
                          {"invasionIndex", event.invasionIndex}}
                         .dump()};
    }
};

MakersStandIn::MakersStandIn(std::string token, std::int32_t regionCount) : impl_(std::make_unique<Impl>()) {
    impl_->token = std::move(token);
    impl_->regionCount = regionCount;
    impl_->server = std::make_unique<Web::LoopbackServer>(
        "makers' service", [impl = impl_.get()](const Web::LoopbackServer::Request& in) { return impl->handle(in); });
}

MakersStandIn::~MakersStandIn() { impl_->server.reset(); }

int MakersStandIn::port() const noexcept { return impl_->server->port(); }

std::string MakersStandIn::host() const { return impl_->server->host(); }

std::string MakersStandIn::development() const { return host() + "/dev"; }

std::string MakersStandIn::production() const { return host() + "/prod"; }

void MakersStandIn::setDown(bool isDown) { impl_->server->setDown(isDown); }

bool MakersStandIn::down() const { return impl_->server->down(); }

void MakersStandIn::setClock(std::function<std::int64_t()> utcTicks) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->clock = std::move(utcTicks);
}

void MakersStandIn::setRegionCount(std::int32_t count) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->regionCount = std::max(count, 0);
}

void MakersStandIn::setAnswer(const std::string& path, std::optional<Answer> answer) {
    const std::scoped_lock lock(impl_->mutex);
    if (answer) {
        impl_->answers[path] = std::move(*answer);
    } else {
        impl_->answers.erase(path);
    }
}

MakersStandIn::Event MakersStandIn::currentEvent() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->eventOf(impl_->currentWeek());
}

MakersStandIn::Event MakersStandIn::eventOfWeek(std::int64_t week) const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->eventOf(week);
}

std::int32_t MakersStandIn::currentIndex() const {
    const std::scoped_lock lock(impl_->mutex);
    return static_cast<std::int32_t>(impl_->currentWeek());
}

std::vector<MakersStandIn::Sent> MakersStandIn::sent() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->sent;
}

}  // namespace Platform::Makers
