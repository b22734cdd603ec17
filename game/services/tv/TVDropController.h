#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/observable/KeyedSet.h"
#include "game/services/tv/TVRecord.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// The TV drops of every world: every 600 s of scheduler time each unlocked
// world without a TV becomes ready, the next kill there drops a TV that
// stands for 8 minutes, and watching its ad pays a timed boost (the very
// first one ever "10xboost10m"). Rebuilt after every load, never saved.
// Lazily made; one per program. Main thread only.
class TVDropController {
public:
    using Records = LumEngine::observable::KeyedSet<std::string, TVRecord>;
    static constexpr float TVCheckInterval = 600.0f;
    static constexpr double SameSessionOffFocusTimeInSecond = 90.0;
    static constexpr const char* kFirstBoost = "10xboost10m";
    [[nodiscard]] static Platform::TimeSpan TVIconExistTime() { return Platform::TimeSpan::fromMinutes(8.0); }

    [[nodiscard]] static TVDropController& instance();
    // Test only: the next instance() holds no record and runs no timer.
    static void resetForTests();

    TVDropController();
    ~TVDropController();
    TVDropController(const TVDropController&) = delete;
    TVDropController& operator=(const TVDropController&) = delete;

    // Replaces the reward draws' source (tests); the game draws from its
    // own generator seeded by the clock.
    void setGenerator(UniformDraw draw) { rng_ = std::move(draw); }

    // The records by world id (read only for callers).
    [[nodiscard]] std::shared_ptr<const Records> tvMap() const { return tvSet_; }
    [[nodiscard]] std::optional<TVRecord> record(const std::string& mapID) const;
    // Calls listener with the world id on each addition or update of a
    // record, while the registration is held.
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr watchRecords(
        std::function<void(const std::string& mapID)> listener) const;

    // One idle record per world of the profile, locked ones too, each with a
    // drawn boost; the readiness timer starts anew.
    void initAfterLoad();
    // The world's record is ready to drop and shows no TV.
    [[nodiscard]] bool NextDropIsTV(const std::string& mapId) const;
    // A dropped TV landed: shown for 8 minutes, with a new boost drawn.
    void MonsterDropedTV(const std::string& mapID);
    // Pays the world's TV boost (the first ever: "10xboost10m") and takes
    // the TV off screen; in the mine screen the received items show, then
    // the rating offer. Nothing for a world without a record; a boost the
    // inventory refuses (logged) leaves the first-boost flag and the TV as
    // they were.
    void WatchedAdandGiveBoost(const std::string& mapID);
    // Every TV cleared, the boosts kept, the timer restarted.
    void Reset();
    // Away 90 s or more: Reset; otherwise a stopped timer starts again.
    void CheckNewSession(Platform::TimeSpan timeAway);
    // Every unlocked world without a TV becomes ready to drop.
    void ReadyTV();
    void StopAndStartTimer();
    void StopTheTimer();
    [[nodiscard]] bool timerRunning() const noexcept { return timerRunning_; }

private:
    [[nodiscard]] std::vector<std::string> worldIds() const;
    void store(const std::string& mapID, const std::function<void(TVRecord&)>& change);

    std::shared_ptr<Records> tvSet_;
    bool timerRunning_ = false;
    std::optional<LumEngine::scheduler::TaskCancelAction> scheduledAction_;
    UniformDraw rng_;
};

}  // namespace Brask::Quarvel

// The TV records' set is instantiated once, in TVRecordSet.cpp.
namespace LumEngine::observable {
extern template class KeyedSet<std::string, Brask::Quarvel::TVRecord>;
extern template class LiveSequences<std::string, Brask::Quarvel::TVRecord>;
}  // namespace LumEngine::observable
