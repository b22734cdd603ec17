/*
 * Keeps the local event, wave and tables in step with the server. A refresh makes sure both tables
 * are filled, asks for the event only when the stored one is invalid or over, and checks the
 * answer in full before it settles the old event and rewrites the record. Regions are generated
 * last, from the record just written. Apart from that, a cleared wave is submitted, and the
 * server's reply refreshes the leaderboard and bounds the local wave.
 */
#include "game/modes/invasion/InvasionController.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/json/JsonUtil.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionChecks.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "platform/Debug.h"
#include "platform/SystemClock.h"

namespace Brask::Quarvel {

namespace {

constexpr const char* kWavesKey = "InvasionMultiplierInfo";
constexpr const char* kRegionsKey = "InvasionRegionInfo";
constexpr std::int32_t kLeaderboardLines = 100;

// Clamps instead of wrapping: 300 becomes 255 and -4 becomes 0.
std::int32_t toByte(std::int32_t value) { return std::clamp(value, 0, 255); }

// The wave an applied event leaves: never past its index + 1.
std::int32_t cappedWave(std::int32_t wave, const InvasionProtocol::GetInvasionResponse& event) {
    // With event index 4, a wave of 7 drops to 5 while a wave of 3 stays 3.
    return toByte(std::min(wave, event.invasionIndex + 1));
}

// An event that has not started yet passes too, since only its end is compared with the clock. A
// record just loaded fails, because its start is the latest date.
bool validAndRunning(const InvasionRecord& record) {
    return record.isValid() && SynchronizedTime::now() < record.currentInvasionEndDate;
}

// The reference points into `answer` and must not outlive it.
const std::string& tableText(const std::map<std::string, std::string>& answer, const std::string& key) {
    const auto found = answer.find(key);
    if (found == answer.end()) throw LumEngine::KeyNotFoundException("The title data lacks \"" + key + "\"");
    return found->second;
}

// The error's text can carry the answer's body (names, scores): only a debug run logs it.
void logFailure(const char* what, const std::exception_ptr& failure) {
    if (!InvasionController::debugLogging()) {
        Platform::Debug::logWarning(what);
        return;
    }
    // An exception_ptr gives no access to its text, so it is rethrown here to reach what().
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Platform::Debug::logWarning(fmt::format("{0}: {1}", what, error.what()));
    } catch (...) {
        Platform::Debug::logWarning(what);
    }
}

}  // namespace

// Yields false without a request when both tables are filled, and true when this call filled them.
// If either is missing, both are fetched and replaced together, because they are checked against
// each other.
InvasionController::Future<bool> InvasionController::FetchInfo() {
    if (InvasionMultiplierInfoManager::instance().isInitialized() &&
        InvasionRegionInfoManager::instance().isInitialized()) {
        return LumEngine::concurrent::Futures::success(false);
    }
    return InvasionBackend::instance()
        .getTitleData({kWavesKey, kRegionsKey})
        .map([](const std::map<std::string, std::string>& answer) {
            // Both read and checked before either table changes.
            const auto waves =
                Serialization::JsonUtil::Deserialize<InvasionMultiplierInfoManager::Rows>(tableText(answer, kWavesKey));
            const auto regions =
                Serialization::JsonUtil::Deserialize<InvasionRegionInfoManager::Rows>(tableText(answer, kRegionsKey));
            if (const auto problem = InvasionChecks::tablesProblem(waves, regions)) {
                throw LumEngine::InvalidArgumentException(*problem);
            }
            InvasionMultiplierInfoManager::instance().UpdateDictionary(waves);
            InvasionRegionInfoManager::instance().UpdateDictionary(regions);
            return true;
        });
}

InvasionController::Future<bool> InvasionController::RefreshInvasionData() {
    if (validAndRunning(invasionRecord())) {
        // The event is not asked for again, but its start may have passed since the last refresh,
        // so missing regions are still generated. The tables come first because building regions
        // reads them.
        return FetchInfo().map([this](const bool&) {
            generateWhenActiveWithout();
            return false;
        });
    }
    return FetchInfo()
        .flatmap([](const bool&) { return InvasionBackend::instance().getInvasionData(); })
        .map([this](const InvasionProtocol::GetInvasionResponse& response) {
            if (const auto problem = InvasionChecks::eventProblem(response)) {
                throw LumEngine::InvalidArgumentException(*problem);
            }
            return applyInvasionData(response);
        });
}

// A dry run of applyInvasionData that changes nothing: it collects each wave the settlement could
// leave and checks the new list's regions at each. With 20 rows and a stored wave of 5, a newer
// event is checked at 5, 6 and 4, each capped by the event's index. Without a settlement only the
// stored wave counts.
std::optional<std::string> InvasionController::applyProblem(const InvasionProtocol::GetInvasionResponse& response,
                                                            bool newer) const {
    const std::int32_t score = invasionRecord().score;
    std::vector<std::int32_t> waves{score};
    if (newer && regionRecordSet_->count() > 0) {
        // Settling charges the old regions, whose clearing pays from the stored wave's row.
        if (!InvasionMultiplierInfoManager::instance().waveRow(score - 1)) {
            return fmt::format("The wave table has no row for the wave {0}", score);
        }
        // The settlement can raise the wave or lower it by one.
        waves.push_back(std::min(score + 1, InvasionMultiplierInfoManager::instance().Count()));
        if (score > 1) waves.push_back(score - 1);
    }
    // The new list's regions are built at whichever wave the event leaves, now or once it starts.
    for (const std::int32_t wave : waves) {
        if (auto problem = InvasionChecks::regionsProblem(cappedWave(wave, response), response.list)) return problem;
    }
    return std::nullopt;
}

// Returns true only when the answer replaced an older event. An answer that is not newer still
// rewrites index, list and dates, but settles nothing and keeps the regions.
bool InvasionController::applyInvasionData(const InvasionProtocol::GetInvasionResponse& response) {
    const Platform::DateTime start = SynchronizedTime::parseUnixTimestampToLocalTime(response.eventStartDate);
    const Platform::DateTime end = SynchronizedTime::parseUnixTimestampToLocalTime(response.eventEndDate);
    const InvasionRecord stored = invasionRecord();
    // A later end alone is enough while no positive index is stored. After that the index must
    // rise as well, so a running event whose end is merely extended is not settled early.
    const bool newer =
        end > stored.currentInvasionEndDate && (stored.index <= 0 || stored.index < response.invasionIndex);
    // Every row the step reads is checked first: a half-applied answer would fail every later refresh.
    if (auto problem = applyProblem(response, newer)) throw LumEngine::InvalidArgumentException(*problem);
    std::optional<std::int32_t> settled;
    if (newer) {
        // Damage is charged before the counts and the wave are read, so regions cleared by this
        // last charge still count.
        AllRegionDealMonsterDamage();
        const std::int32_t cleared = clearedRegionCount();
        const std::int32_t regions = regionRecordSet_->count();
        std::int32_t score = invasionRecord().score;
        // All cleared is tested first: a short event wholly cleared still raises the wave.
        if (regions > 0 && cleared >= regions) {
            // At wave 5, 12 of 12 regions cleared gives 6, 10 or 11 of 12 keeps 5, and 9 of 12
            // gives 4. The rise stops at the wave table's row count, and wave 1 cannot drop.
            score = toByte(std::min(score + 1, InvasionMultiplierInfoManager::instance().Count()));
        } else if (regions > 0 && cleared <= 9 && score > 1) {
            score = score - 1;
        }
        // Carried past ResetInvasion in a local, so the update below does not depend on the wave
        // the reset leaves.
        settled = score;
        ResetInvasion();
    }
    UpdateInvasionRecord([&](InvasionRecord& record) {
        record.index = response.invasionIndex;
        record.score = cappedWave(settled.value_or(record.score), response);
        record.list = response.list;
        record.currentInvasionStartDate = start;
        record.currentInvasionEndDate = end;
    });
    generateWhenActiveWithout();
    return newer;
}

// An event can be published before it starts, so each refresh tries again. Once regions exist, a
// further call does nothing.
void InvasionController::generateWhenActiveWithout() {
    if (regionRecordSet_->count() == 0 && activeInvasion()) GenerateNewInvasion();
}

// Sends two independent requests. Only a successful read of the top lines renews the time stamp,
// so after a failure the next unforced call is not held back by it.
void InvasionController::RefreshLeaderboard(bool force) {
    if (!force && Platform::SystemClock::now() - LastRefreshLeaderboard_ <
                      Platform::TimeSpan::fromMinutes(RefreshLeaderboardInterval)) {
        return;
    }
    auto& seams = InvasionBackend::instance();
    const auto top = seams.getLeaderboardPopulations(kLeaderboardLines);
    top.onSuccess([this](const std::vector<InvasionLeaderboardEntry>& entries) {
        std::vector<LeaderboardLine> lines;
        lines.reserve(entries.size());
        for (const InvasionLeaderboardEntry& entry : entries) {
            lines.emplace_back(entry.DisplayName, toByte(entry.score));
        }
        leaderboardSeq_->replaceWith(lines);
        LastRefreshLeaderboard_ = Platform::SystemClock::now();
    });
    top.onFailure(
        [](const std::exception_ptr& failure) { logFailure("The invasion leaderboard was not read", failure); });
    const auto own = seams.getPlayerRanking();
    own.onSuccess([this](const InvasionLeaderboardEntry& entry) {
        // Position counts from 0 and the shown rank from 1, so Position 0 becomes rank 1.
        userRank_->setContent(RankLine(entry.Position + 1, toByte(entry.score)));
    });
    // A player without a submitted wave has no entry yet: the own line keeps "???", which is no fault.
    own.onFailure([](const std::exception_ptr&) {});
}

void InvasionController::CheckClearInvasion() {
    if (!clearedWave()) return;
    const auto submitted = InvasionBackend::instance().submitScore(toByte(invasionRecord().score));
    // Cancelled without waiting for the server, so the schedule ends even if the submission fails.
    CancelDamageSchedule();
    // `held` is the score the server answers with. If it is 5, a local wave of 5 or 6 stays, 8
    // becomes 6 and 3 becomes 5.
    submitted.onSuccess([this](const std::int32_t& held) {
        RefreshLeaderboard(true);
        // The client's own wave, never past what the server will accept next.
        UpdateInvasionRecord(
            [held](InvasionRecord& record) { record.score = toByte(std::clamp(record.score, held, held + 1)); });
    });
    submitted.onFailure(
        [](const std::exception_ptr& failure) { logFailure("The invasion score was not submitted", failure); });
}

}  // namespace Brask::Quarvel
