#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/modes/invasion/InvasionProtocol.h"
#include "game/modes/invasion/InvasionRecords.h"
#include "platform/DateTime.h"
#include "platform/Guid.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

class TowerItem;
using TowerItemPtr = std::shared_ptr<const TowerItem>;

// The invasion event: the server's event record with the wave, the invaded
// regions that assigned towers wear down (also for the time the game was
// closed), their rewards, the score submission and the leaderboard. Every
// change is made on a copy that is then published. Saves as
// "invasion.byte". Lives for the program. Main thread only.
class InvasionController {
public:
    static constexpr float HP_CALCULATION_INTERVAL = 10.0f;
    static constexpr std::int32_t RefreshLeaderboardInterval = 20;  // minutes
    static constexpr std::int32_t HEAVY_INVASION_COUNT = 3;
    static constexpr std::int32_t SMALL_INVASION_COUNT = 8;
    // The most regions an event invades: the first ones of its list.
    static constexpr std::size_t kInvadedRegions = HEAVY_INVASION_COUNT + SMALL_INVASION_COUNT;
    static constexpr const char* saveName = "invasion.byte";

    using LeaderboardLine = LumEngine::datastructure::Pair<std::string, std::int32_t>;
    using RankLine = LumEngine::datastructure::Pair<std::int32_t, std::int32_t>;
    using Regions = LumEngine::observable::KeyedSet<std::int32_t, RegionRecord>;
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;

    [[nodiscard]] static InvasionController& instance();
    // Test only: the next instance() starts from a new record.
    static void resetForTests();

    InvasionController();
    // Cancels the damage task.
    ~InvasionController();
    InvasionController(const InvasionController&) = delete;
    InvasionController& operator=(const InvasionController&) = delete;

    // (display name, score) of the top lines, in leaderboard order.
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSeq<LeaderboardLine>>& leaderboardSeq() const {
        return leaderboardSeq_;
    }
    // (rank from 1, score) of the player; (-1, 1) until read.
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSingleSeq<RankLine>>& userRank() const {
        return userRank_;
    }
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSingleSeq<InvasionRecord>>& invasionRecordSeq()
        const {
        return invasionRecordSeq_;
    }
    [[nodiscard]] InvasionRecord invasionRecord() const;
    // The invaded regions by index (read only for callers).
    [[nodiscard]] std::shared_ptr<const Regions> regionRecordMap() const { return regionRecordSet_; }

    // At least one region, and every region cleared.
    [[nodiscard]] bool clearedWave() const;
    // How many of the regions are cleared.
    [[nodiscard]] std::int32_t clearedRegionCount() const;
    // Start < now < end on the synchronised clock.
    [[nodiscard]] bool activeInvasion() const;

    // The tables and, unless the stored event is valid and running, the
    // event: true when a newer event replaced the stored one. Fails, changing
    // nothing, on a failed call or an answer that does not check.
    [[nodiscard]] Future<bool> RefreshInvasionData();
    // The two tables: false when both were filled already, true when loaded
    // now. Fails, filling neither, when a table does not check.
    [[nodiscard]] Future<bool> FetchInfo();
    // The top 100 and the player's line; unless forced, at most every 20
    // minutes of the device clock.
    void RefreshLeaderboard(bool force);

    void GenerateNewInvasion();
    // The regions a list gives at a wave's row: the first 11 entries, the
    // first three heavy. Throws KeyNotFoundException for a region the table lacks.
    [[nodiscard]] static std::vector<RegionRecord> regionsOf(const std::vector<std::int32_t>& list,
                                                             const InvasionMultiplierInfo& row);
    void ResetInvasion();
    void DealMonsterDamage(std::int32_t regionIndex);
    void AllRegionDealMonsterDamage();
    // towers none: recomputes the damage rate of the assigned towers only.
    // Towers no longer owned are skipped and leave the region; the projected
    // clear past 100 days is never (the latest date).
    void UpdateTowers(std::int32_t regionIndex, const std::optional<std::vector<TowerItemPtr>>& towers);
    // Charges the time so far at the old rate, then assigns the towers.
    void RegionSelectTower(std::int32_t regionIndex, const std::vector<TowerItemPtr>& towers);
    template <class Change>
    void UpdateRegionRecord(std::int32_t regionIndex, Change change);
    template <class Change>
    void UpdateInvasionRecord(Change change);
    void GiveClearRegionReward(std::int32_t regionIndex);
    // 1, 2 or 4 by the two purchases.
    [[nodiscard]] std::int32_t GetRewardMultiplier() const;
    void CheckClearInvasion();
    void RestartDamageSchedule();
    void CancelDamageSchedule();
    // To the start, to the end, or to the end + 12 hours.
    [[nodiscard]] Platform::TimeSpan GetCountDownDate() const;

    void saveInvasionDataToLocal();
    void loadInvasionDataFromLocal();
    void resetInvasionData();
    // Whether the run is a debug one, whose log may hold the player's wave
    // and the services' answers.
    [[nodiscard]] static bool debugLogging();

    // The save hooks of `SaveOwner::Invasion` (call after SaveLoadHandler::configure).
    static void registerSaveOwner();

private:
    // Logs the error text followed by the index.
    static void logInactive(const char* what, std::int32_t regionIndex);
    void publishRegion(RegionRecord record);
    void publishRecord(InvasionRecord record);
    // Every record upserted, every other region removed.
    void replaceRegions(const std::vector<RegionRecord>& records);
    // The response step of the refresh, on an answer that checked: settles
    // the old event when this one is newer; true then. Throws
    // InvalidArgumentException, changing nothing, when a row it reads is
    // missing or makes a region that cannot be cleared.
    bool applyInvasionData(const InvasionProtocol::GetInvasionResponse& response);
    [[nodiscard]] std::optional<std::string> applyProblem(const InvasionProtocol::GetInvasionResponse& response,
                                                          bool newer) const;
    // An active event without regions gets them.
    void generateWhenActiveWithout();

    std::shared_ptr<LumEngine::observable::MutableSeq<LeaderboardLine>> leaderboardSeq_;
    std::shared_ptr<LumEngine::observable::MutableSingleSeq<RankLine>> userRank_;
    std::shared_ptr<LumEngine::observable::MutableSingleSeq<InvasionRecord>> invasionRecordSeq_;
    std::shared_ptr<Regions> regionRecordSet_;
    std::optional<LumEngine::scheduler::TaskCancelAction> scheduledDamageTask_;
    Platform::DateTime LastRefreshLeaderboard_ = Platform::DateTime::minValue();
};

template <class Change>
void InvasionController::UpdateRegionRecord(std::int32_t regionIndex, Change change) {
    RegionRecord record;
    if (!regionRecordSet_->tryGetValue(regionIndex, record)) {
        logInactive("Updating Inactive Invasion Region: ", regionIndex);
        return;
    }
    change(record);
    publishRegion(std::move(record));
}

template <class Change>
void InvasionController::UpdateInvasionRecord(Change change) {
    InvasionRecord record = invasionRecord();
    change(record);
    publishRecord(std::move(record));
}

}  // namespace Brask::Quarvel

// The live sequences of the controller's region set are instantiated once,
// in InvasionRegionSeqs.cpp.
namespace LumEngine::observable {

extern template class LiveSequences<std::int32_t, Brask::Quarvel::RegionRecord>;
extern template class MutableSeq<Brask::Quarvel::RegionRecord>;
extern template class MutableSeq<datastructure::Pair<std::int32_t, Brask::Quarvel::RegionRecord>>;

}  // namespace LumEngine::observable
