#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/observable/KeyedSet.h"
#include "game/services/achievement/AchievementRecord.h"
#include "game/shell/data/rows/AchievementTypeInfo.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// The achievements' records and rules: one record per type, saved as
// "achievements.byte" with only the claim position; the progress follows the
// live game data through the sources `registerProgressChanges` binds.
// Records are never changed in place: each change stores an edited copy.
// Lazily made; one per program. Main thread only.
class AchievementController {
public:
    static constexpr const char* saveName = "achievements.byte";
    using Records = LumEngine::observable::KeyedSet<AchievementType, AchievementRecord>;

    [[nodiscard]] static AchievementController& instance();
    // Test only: the next instance() holds no record and no binding.
    static void resetForTests();

    AchievementController();

    // The records by type (read only for callers).
    [[nodiscard]] std::shared_ptr<const Records> achievementMap() const { return achievementSet_; }
    [[nodiscard]] std::optional<AchievementRecord> record(AchievementType type) const;

    // The type's tiers in claim order; none without a table row.
    [[nodiscard]] static std::vector<AchievementInfo> tiersOf(AchievementType type);
    // The tier after the record's last claim; none once every tier is claimed.
    [[nodiscard]] static std::optional<AchievementInfo> nextTier(const AchievementRecord& record);
    // The progress over the tier's threshold held to 0..1; a threshold of 0
    // or less counts as reached.
    [[nodiscard]] static float progressRatio(const BigIntFloat& progress, const mpz_class& threshold);
    // Tiers not yet claimed over all records.
    [[nodiscard]] std::int32_t unclaimedTierCount() const;

    // The saved records, or one fresh record per type when the entry is absent.
    void loadAchievementDataFromLocal();
    void saveAchievementDataToLocal() const;
    // One record per type, in value order, nothing claimed, no progress.
    void CreateInitialSaveData();
    // Ends the progress bindings and removes every record.
    void resetAchievementData();
    // Binds every type to its data source, each first walking the data there
    // is now; nothing while bound already.
    void registerProgressChanges();
    [[nodiscard]] bool progressBound() const noexcept { return regs_ != nullptr; }

    // Grants the next tier of the type and counts it claimed; nothing when
    // that tier is not reached, every tier is claimed or the type has no record.
    void processClaimReward(AchievementType type);
    // The tier's reward through the inventory, queued for the received-items
    // popup. A reward the inventory cannot give is logged and not given.
    static void dispatchAcievementReward(const AchievementInfo& tier);
    // Stores an edited copy of the type's record; nothing without one.
    void updateAchievementRecord(AchievementType type, const std::function<void(AchievementRecord&)>& change);
    void incrementProgress(AchievementType type);
    // Raises the progress to value when it is larger (at 6 decimals).
    void updateProgressIfHigher(AchievementType type, const BigIntFloat& value);

    // The save owner `SaveOwner::Achievements`.
    static void registerSaveOwner();

private:
    std::shared_ptr<Records> achievementSet_;
    std::shared_ptr<LumEngine::concurrent::RegistrationGroup> regs_;
};

}  // namespace Brask::Quarvel

// The live sequences of the records' set are instantiated once, in
// AchievementRecordSeqs.cpp, apart from the rules.
namespace LumEngine::observable {

extern template class LiveSequences<Brask::Quarvel::AchievementType, Brask::Quarvel::AchievementRecord>;
extern template class MutableSeq<Brask::Quarvel::AchievementType>;
extern template class MutableSeq<Brask::Quarvel::AchievementRecord>;
extern template class MutableSeq<
    datastructure::Pair<Brask::Quarvel::AchievementType, Brask::Quarvel::AchievementRecord>>;

}  // namespace LumEngine::observable
