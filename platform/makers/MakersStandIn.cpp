/*
 * Answers the service's requests from in-memory state held in one Impl, which the server's handler
 * threads and the public hooks share. A request enters handle, which records it, checks its path
 * and then its token, and takes either a scripted answer or the one worked out from the week's
 * event, the referrals or the packages. Hooks that read or change this state take the Impl mutex;
 * confirm, countOf, eventOf and answer do not lock and rely on their caller holding it.
 */
#include "platform/makers/MakersStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/DateTime.h"
#include "platform/SystemClock.h"
#include "platform/web/LoopbackServer.h"

namespace Platform::Makers {

namespace {

using Json = nlohmann::json;

// C++ division rounds toward zero; this rounds down, so a time before the epoch falls in a
// negative week. For -1 and 7 the quotient is 0, but the remainder is non-zero and the signs
// differ, which gives -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

std::string errorBody(int status, const std::string& message) {
    return Json{{"status", status}, {"error", message}}.dump();
}

// The path under "/dev" or "/prod", or none for another prefix.
std::optional<std::string> servicePath(const std::string& path) {
    // The slash is part of the test, so "/development" does not pass as "/dev". It stays in the
    // result: "/dev/redeemPackage" becomes "/redeemPackage".
    for (const std::string prefix : {"/dev", "/prod"})
        if (path.starts_with(prefix + "/")) return path.substr(prefix.size());
    return std::nullopt;
}

// The body as a JSON object, or none.
std::optional<Json> objectBody(const std::string& body) {
    // The false turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// A text member, or none when absent or not text.
std::optional<std::string> textOf(const Json& object, const char* key) {
    const auto at = object.find(key);
    if (at == object.end() || !at->is_string()) return std::nullopt;
    return at->get<std::string>();
}

Json packageJson(const MakersStandIn::Package& package) {
    return Json{{"redeemCode", package.redeemCode}, {"reusable", package.reusable}, {"rewards", package.rewards}};
}

Web::LoopbackServer::Reply badRequest(const std::string& message) { return {400, errorBody(400, message)}; }

}  // namespace

MakersStandIn::Package MakersStandIn::samplePackage() {
    return {kSampleCode, false, {"hardcurrency(Hard, 150)", "currency(GachaTicket, 3)", "chest(NormalChest, 1)"}};
}

struct MakersStandIn::Impl {
    // Set before the server starts and not changed afterwards.
    std::string token;

    mutable std::mutex mutex;
    std::int32_t regionCount = 12;
    std::function<std::int64_t()> clock;
    // Keyed by the full request path, mode included, so "/dev/redeemPackage" and
    // "/prod/redeemPackage" are scripted separately.
    std::map<std::string, Answer> answers;
    std::vector<Sent> sent;
    std::string adminToken;
    // Each confirmed receiver's sender.
    std::map<std::string, std::string> senderOf;
    struct StoredPackage {
        Package package;
        bool claimed = false;
    };
    std::map<std::string, StoredPackage> packages;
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
        // With fewer than three regions all of them are heavy, small is 0 and the loop that
        // divides by it does not run.
        const std::int32_t heavy = std::min(regionCount, 3);
        for (std::int32_t i = 0; i < heavy; ++i) event.list.push_back(i);
        const std::int64_t small = regionCount - heavy;
        // Turns the other regions by the week. With 12 regions and week 4, small is 9 and i = 0
        // gives (0 + 4 + 9) % 9 = 4, so the order is 7 to 11, then 3 to 6. Adding small keeps the
        // index from going negative before the epoch: week -1 gives -1 + 9 = 8, which starts at
        // region 11.
        for (std::int64_t i = 0; i < small; ++i)
            event.list.push_back(heavy + static_cast<std::int32_t>((i + (week % small + small)) % small));
        return event;
    }

    // Under the lock.
    bool confirm(const std::string& senderId, const std::string& receiverId) {
        if (senderId.empty() || receiverId.empty() || senderId == receiverId) return false;
        // emplace leaves an existing entry alone, so a receiver keeps its first sender and a later
        // confirmation returns false.
        return senderOf.emplace(receiverId, senderId).second;
    }

    [[nodiscard]] std::int32_t countOf(const std::string& senderId) const {
        return static_cast<std::int32_t>(
            std::ranges::count_if(senderOf, [&senderId](const auto& pair) { return pair.second == senderId; }));
    }

    // The answer of a known path; under the lock.
    Web::LoopbackServer::Reply answer(const std::string& path, const std::string& body, const Event& event) {
        // Comes before the body is parsed, so an event request may have an empty body or one that
        // is not JSON.
        if (path == kInvasionPath)
            return {200, Json{{"list", event.list},
                              {"eventStartDate", event.eventStartDate},
                              {"eventEndDate", event.eventEndDate},
                              {"invasionIndex", event.invasionIndex}}
                             .dump()};
        const std::optional<Json> request = objectBody(body);
        if (!request) return badRequest("Invalid request");
        if (path == kReferralTotalsPath) {
            const std::optional<std::string> sender = textOf(*request, "senderId");
            if (!sender || sender->empty()) return badRequest("Invalid senderId");
            return {200, Json{{"count", countOf(*sender)}}.dump()};
        }
        if (path == kConfirmReferralPath) {
            const std::optional<std::string> sender = textOf(*request, "senderId");
            const std::optional<std::string> receiver = textOf(*request, "receiverId");
            if (!sender || !receiver) return badRequest("Invalid referral");
            if (*sender == *receiver) return badRequest("A player cannot refer itself");
            // A repeated confirmation is still a 200; just the text differs.
            return {200, confirm(*sender, *receiver) ? "Referral confirmed" : "Referral already confirmed"};
        }
        if (path == kRedeemPackagePath) {
            const std::optional<std::string> code = textOf(*request, "redeemCode");
            const std::optional<std::string> user = textOf(*request, "userId");
            if (!user || user->empty()) return badRequest("Invalid userId");
            // A missing or non-text code ends at packages.end() too and gets the same answer as an
            // unknown one.
            const auto at = code ? packages.find(*code) : packages.end();
            if (at == packages.end()) return badRequest("Invalid redeemCode");
            if (!at->second.package.reusable && at->second.claimed) return badRequest("Already claimed");
            // The claim belongs to the package, not the user: the user id is required but not
            // stored, so one claim uses up a one-time code for everyone. For a reusable package
            // the flag is set but not consulted.
            at->second.claimed = true;
            return {200, packageJson(at->second.package).dump()};
        }
        // kCreatePackagePath
        const std::optional<std::string> code = textOf(*request, "redeemCode");
        const auto reusable = request->find("reusable");
        const auto rewards = request->find("rewards");
        // The order matters: each end() test comes before the iterator is used, and checking that
        // every reward is text keeps the conversion below from throwing. An empty reward list
        // passes.
        if (!code || code->size() < 6 || reusable == request->end() || !reusable->is_boolean() ||
            rewards == request->end() || !rewards->is_array() ||
            !std::ranges::all_of(*rewards, [](const Json& each) { return each.is_string(); }))
            return badRequest("Invalid package");
        // Unlike addPackage, creation does not replace a package, so it cannot make a claimed code
        // claimable again.
        if (packages.contains(*code)) return {409, errorBody(409, "Package exists")};
        Package made{*code, reusable->get<bool>(), rewards->get<std::vector<std::string>>()};
        packages[*code] = {made, false};
        return {200, packageJson(made).dump()};
    }

    Web::LoopbackServer::Reply handle(const Web::LoopbackServer::Request& in) {
        std::optional<Answer> scripted;
        Web::LoopbackServer::Reply reply;
        {
            const std::scoped_lock lock(mutex);
            // Recorded before the checks, so requests refused with 404 or 401 appear in sent as
            // well.
            sent.push_back({in.path, in.authorization, in.xAuthorization, in.body});
            const std::optional<std::string> path = servicePath(in.path);
            // A path added here needs its own branch in answer, which treats whatever its earlier
            // branches leave over as kCreatePackagePath.
            static const std::set<std::string> known{kInvasionPath, kReferralTotalsPath, kConfirmReferralPath,
                                                     kRedeemPackagePath, kCreatePackagePath};
            if (!path || !known.contains(*path)) return {404, errorBody(404, "No such path")};
            const bool admin = *path == kCreatePackagePath;
            // Without the empty test, a request with no "Authorization" would match an admin token
            // that was never set.
            if (admin ? adminToken.empty() || in.authorization != adminToken : in.authorization != token)
                return {401, errorBody(401, "Unauthorized")};
            // Scripted answers come after the path and token checks and skip answer, so they claim
            // no package and confirm no referral.
            if (const auto at = answers.find(in.path); at != answers.end()) {
                scripted = at->second;
            } else {
                reply = answer(*path, in.body, eventOf(currentWeek()));
            }
        }
        if (scripted) {
            // The wait happens with the mutex released, since holding it would stall other
            // requests and hooks for the whole delay. The answer was copied under the lock, so
            // clearing it meanwhile does no harm.
            server->hold(scripted->delay);
            return {scripted->status, scripted->body};
        }
        return reply;
    }
};

MakersStandIn::MakersStandIn(std::string token, std::int32_t regionCount) : impl_(std::make_unique<Impl>()) {
    impl_->token = std::move(token);
    impl_->regionCount = regionCount;
    const Package sample = samplePackage();
    impl_->packages[sample.redeemCode] = {sample, false};
    // Comes last because requests can arrive as soon as the server listens, and they need the
    // token and sample package in place.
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

// The function is called with the mutex held, so it must not call a hook of this object that locks
// it.
void MakersStandIn::setClock(std::function<std::int64_t()> utcTicks) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->clock = std::move(utcTicks);
}

void MakersStandIn::setRegionCount(std::int32_t count) {
    const std::scoped_lock lock(impl_->mutex);
    // A negative count becomes 0, for which events carry an empty list.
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
    // One lock covers both calls, so the clock and region count cannot be replaced between them.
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
    // Returns a copy, which the caller can read while handlers go on appending.
    return impl_->sent;
}

void MakersStandIn::setAdminToken(std::string adminToken) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->adminToken = std::move(adminToken);
}

bool MakersStandIn::confirmReferral(const std::string& senderId, const std::string& receiverId) {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->confirm(senderId, receiverId);
}

std::int32_t MakersStandIn::referralCount(const std::string& senderId) const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->countOf(senderId);
}

void MakersStandIn::addPackage(Package package) {
    const std::scoped_lock lock(impl_->mutex);
    // The code is copied first because the assignment evaluates its right side before its left, so
    // the package's own code would already be moved from when used as the key.
    std::string code = package.redeemCode;
    impl_->packages[code] = {std::move(package), false};
}

std::optional<MakersStandIn::Package> MakersStandIn::package(const std::string& redeemCode) const {
    const std::scoped_lock lock(impl_->mutex);
    const auto at = impl_->packages.find(redeemCode);
    if (at == impl_->packages.end()) return std::nullopt;
    // Found whether or not it has been claimed; the claim itself is not reported.
    return at->second.package;
}

}  // namespace Platform::Makers
