#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/KeyedSet.h"
#include "game/services/dailyreward/DailyRewardRecord.h"

namespace Brask::Quarvel {

// The two daily-reward tracks' records, their claims and quota, saved as
// "dailyReward.byte". Records are never changed in place: each change
// stores an edited copy. Lazily made; one per program. Main thread only.
class DailyRewardController {
public:
    static constexpr const char* saveName = "dailyReward.byte";
    using Records = LumEngine::observable::KeyedSet<DailyRewardType, DailyRewardRecord>;

    [[nodiscard]] static DailyRewardController& instance();
    // Test only: the next instance() holds no record.
    static void resetForTests();

    DailyRewardController();

    // The records by track (read only for callers).
    [[nodiscard]] std::shared_ptr<const Records> dailyRewardRecordMap() const { return records_; }

    // The track's record; none until the load makes the standard one or
    // quota is first added to the premium one.
    [[nodiscard]] std::optional<DailyRewardRecord> record(DailyRewardType type) const;
    // Calls listener with the track's record on each addition or update of
    // it, while the registration is held.
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr watchRecord(
        DailyRewardType type, std::function<void(const DailyRewardRecord&)> listener) const;
    // The number of days of the track's table row (0 without one).
    [[nodiscard]] static std::int32_t trackLength(DailyRewardType type);

    // The standard track always; the premium track while it has quota.
    [[nodiscard]] static bool HasQuota(const DailyRewardRecord& record);
    // The track has a record, and it has quota.
    [[nodiscard]] bool HasQuota(DailyRewardType type) const;
    // HasQuota, and not claimed on the synchronised today.
    [[nodiscard]] bool IsDailyRewardAvailable(DailyRewardType type) const;
    void ClaimDailyReward(DailyRewardType type);
    void AddDailyRewardQuota(DailyRewardType type, std::int32_t increment);
    // Restarts a finished track once it can be claimed again; true when it did.
    bool TryResetDailyRewardIndex(DailyRewardType type);
    void resetDailyRewardData();
    void saveDailyRewardDataToLocal() const;
    void loadDailyRewardDataFromLocal();
    // The save owner `SaveOwner::DailyRewards`.
    static void registerSaveOwner();

private:
    void store(DailyRewardType type, const std::function<void(DailyRewardRecord&)>& change);

    std::shared_ptr<Records> records_;
};

}  // namespace Brask::Quarvel
