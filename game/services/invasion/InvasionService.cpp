/*
 * Talks to two back ends for the invasion event: the game's own web endpoint for the event data,
 * and PlayFab for the score script and the leaderboard. Each call returns a future whose answer is
 * passed through a reader or converter before the caller sees it. The readers are strict and throw
 * on a missing key, a wrong kind or a number out of range, so no half-filled result gets out. The
 * service mode of DevMain picks both the endpoint and the leaderboard, and is looked up anew on
 * each call.
 */
#include "game/services/invasion/InvasionService.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonSerializer.h"
#include "framework/host/web/WebRequestClient.h"
#include "game/services/backend/FutureChain.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/time/ServiceEndpoint.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/DevMain.h"

namespace Brask::Quarvel {

namespace {

using Serialization::JsonToken;
using Slot = LazySingleton<InvasionService>;

constexpr std::string_view kEventAnswer = "The invasion event answer ";

// Being noreturn, it lets the readers go on after a failed check as if the value were there, with
// no return of their own.
[[noreturn]] void badEvent(std::string_view what) {
    throw LumEngine::InvalidOperationException(std::string(kEventAnswer) + std::string(what));
}

// The token as an integer of type T, or none for another kind or a value out of T's range.
template <class T>
std::optional<T> integerOf(const JsonToken& token) {
    // Unsigned values are compared as unsigned first, because one above the signed 64-bit maximum
    // would turn negative if read as signed. For a 32-bit T, 3000000000 exceeds 2147483647 and
    // gives none.
    if (token.is_number_unsigned()) {
        const auto value = token.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(value);
    }
    // A number written with a fraction is not an integer token, so it is refused rather than
    // rounded.
    if (!token.is_number_integer()) return std::nullopt;
    const auto value = token.get<std::int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(value);
}

template <class T>
T requiredInteger(const JsonToken& answer, const char* key, std::string_view kind) {
    const auto at = answer.find(key);
    if (at == answer.end()) badEvent(std::string("has no \"") + key + "\"");
    const std::optional<T> value = integerOf<T>(*at);
    if (!value) badEvent(std::string("has a \"") + key + "\" that is not " + std::string(kind));
    return *value;
}

// Takes the entry by value, so the conversion changes a copy and the function can serve both for a
// whole list and for a single entry.
LeaderboardEntry withShownScore(LeaderboardEntry entry) {
    entry.StatValue = InvasionService::shownScore(entry.StatValue);
    return entry;
}

}  // namespace

InvasionService& InvasionService::instance() {
    return *Slot::get([] { return std::make_unique<InvasionService>(); });
}

void InvasionService::resetForTests() { Slot::reset(); }

std::string InvasionService::leaderboardID() {
    const DevMain* const root = DevMain::instance();
    // Without a DevMain the test leaderboard is used, so scores reach the production one only when
    // that mode is explicitly set.
    return root != nullptr && root->serviceMode == ServiceMode::Production ? kProductionLeaderboard : kTestLeaderboard;
}

InvasionProtocol::GetInvasionResponse InvasionService::readInvasionData(std::string_view text) {
    JsonToken answer;
    try {
        answer = Serialization::JsonSerializer::parse(text);
    } catch (const Serialization::JsonSerializationException&) {
        badEvent("is not JSON");
    }
    // Must come before the key lookups below, which need an object; valid JSON such as an array or
    // a bare number stops here.
    if (!answer.is_object()) badEvent("is not a JSON object");
    InvasionProtocol::GetInvasionResponse event;
    const auto list = answer.find("list");
    if (list == answer.end() || !list->is_array()) badEvent("has no \"list\" array");
    for (const JsonToken& each : *list) {
        // One unfit entry rejects the whole answer instead of being skipped. An empty list is
        // accepted and gives an event with no entries.
        const std::optional<std::int32_t> index = integerOf<std::int32_t>(each);
        if (!index) badEvent("has a \"list\" entry that is not a 32-bit integer");
        event.list.push_back(*index);
    }
    event.eventStartDate = requiredInteger<std::int64_t>(answer, "eventStartDate", "a 64-bit integer");
    event.eventEndDate = requiredInteger<std::int64_t>(answer, "eventEndDate", "a 64-bit integer");
    event.invasionIndex = requiredInteger<std::int32_t>(answer, "invasionIndex", "a 32-bit integer");
    return event;
}

std::int32_t InvasionService::readSubmittedScore(const JsonToken& result) {
    const auto score = result.is_object() ? result.find("score") : result.end();
    if (score == result.end()) throw LumEngine::InvalidOperationException("The score script's result has no \"score\"");
    const std::optional<std::int32_t> value = integerOf<std::int32_t>(*score);
    // The same 0 to 255 range that SubmitScore() sends; a result outside it is refused, not
    // clamped.
    if (!value || *value < 0 || *value > 255)
        throw LumEngine::InvalidOperationException("The score script's \"score\" is not an integer from 0 to 255");
    return *value;
}

InvasionService::Future<InvasionProtocol::GetInvasionResponse> InvasionService::GetInvasionData() const {
    // Falls back to the development mode when there is no DevMain, in line with the test
    // leaderboard chosen in that case.
    const ServiceMode mode = DevMain::instance() != nullptr ? DevMain::instance()->serviceMode : ServiceMode::Development;
    const Future<std::string> answer = LumHost::web::WebRequestClient::instance()->makeRequest(
        LumHost::web::HTTPRequest::POST, ServiceEndpoint::getEndpoint(mode) + kInvasionDataPath, {},
        ServiceEndpoint::token());
    return mapOrPass(answer, [](const std::string& text) { return readInvasionData(text); });
}

InvasionService::Future<std::int32_t> InvasionService::SubmitScore(std::int32_t score) const {
    // The score is clamped before sending: 300 goes out as 255 and -4 as 0, with no error to the
    // caller.
    const SubmitScoreRequest request{leaderboardID(), std::clamp(score, 0, 255)};
    return mapOrPass(PlayFabHelper::ExecuteCloudScript<JsonToken>(submitScoreFunctionName, request, true),
                     [](const JsonToken& result) { return readSubmittedScore(result); });
}

InvasionService::Future<std::vector<LeaderboardEntry>> InvasionService::GetLeaderboardPopulations(
    std::int32_t count) const {
    return mapOrPass(PlayFabHelper::GetLeaderboard(leaderboardID(), count), [](std::vector<LeaderboardEntry> entries) {
        // Entries are put in order of position, and the stable sort keeps equal positions in the
        // order they arrived. The shown scores are filled in afterwards and have no effect on the
        // order.
        std::ranges::stable_sort(entries, {}, &LeaderboardEntry::Position);
        std::ranges::transform(entries, entries.begin(), withShownScore);
        return entries;
    });
}

InvasionService::Future<LeaderboardEntry> InvasionService::GetPlayerRanking() const {
    // Uses the same conversion as the list, so the player's own score can be compared with the
    // scores there.
    return mapOrPass(PlayFabHelper::GetPlayerLeaderboardEntry(leaderboardID()), withShownScore);
}

}  // namespace Brask::Quarvel
