/*
 * Keeps one record per daily-reward track in an observable keyed set and works out from it whether
 * today's reward can be claimed. Claims, quota and restarts go through store(), which upserts an
 * edited copy so that watchers of the set hear of it. A claim checks nothing itself, so callers
 * test availability first, then restart a finished track, then claim. Saving, loading and
 * resetting act on the same set through the registered callbacks.
 */
#include "game/services/dailyreward/DailyRewardController.h"

#include <vector>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/profile/save/SaveLoadHandler.h"

namespace Brask::Quarvel {

namespace {
std::optional<DailyRewardController>& slot() {
    static std::optional<DailyRewardController> controller;
    return controller;
}

// The first version that saves both tracks' records.
constexpr VersionCode kRecordListVersion{1, 4, 0};

DailyRewardRecord newRecord(DailyRewardType type) {
    DailyRewardRecord record;
    record.type = type;
    return record;
}
}  // namespace

DailyRewardController& DailyRewardController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void DailyRewardController::resetForTests() { slot().reset(); }

DailyRewardController::DailyRewardController()
    : records_(Records::create([](const DailyRewardRecord& record) { return record.type; })) {}

std::optional<DailyRewardRecord> DailyRewardController::record(DailyRewardType type) const {
    DailyRewardRecord found;
    if (!records_->tryGetValue(type, found)) return std::nullopt;
    return found;
}

LumEngine::concurrent::RegistrationPtr DailyRewardController::watchRecord(
    DailyRewardType type, std::function<void(const DailyRewardRecord&)> listener) const {
    using namespace LumEngine::observable;
    // The set reports changes of both tracks, so other keys are filtered out here.
    return BulkChangeExtension::registerNewValue(
        *records_, UpdatedProcedure<DailyRewardType, DailyRewardRecord>(
                       [type, listener = std::move(listener)](DailyRewardType key, const DailyRewardRecord& value,
                                                              const DailyRewardRecord&) {
                           if (key == type) listener(value);
                       }));
}

std::int32_t DailyRewardController::trackLength(DailyRewardType type) {
    DailyRewardInfoManager::Row row;
    if (!DailyRewardInfoManager::instance()->tryGetValue(type, row) || !row) return 0;
    return static_cast<std::int32_t>(row->list.size());
}

bool DailyRewardController::HasQuota(const DailyRewardRecord& record) {
    return record.type == DailyRewardType::StandardDailyReward || record.availableQuota > 0;
}

bool DailyRewardController::HasQuota(DailyRewardType type) const {
    const std::optional<DailyRewardRecord> found = record(type);
    return found && HasQuota(*found);
}

bool DailyRewardController::IsDailyRewardAvailable(DailyRewardType type) const {
    const std::optional<DailyRewardRecord> found = record(type);
    // Whole dates are compared, so after a claim at 23:50 the next one is due at midnight, not 24
    // hours later. A new record carries the minimum date and passes at once; a last claim dated
    // today or later does not.
    return found && HasQuota(*found) && SynchronizedTime::startOfDay() > found->lastTimeStamp.date();
}

void DailyRewardController::store(DailyRewardType type, const std::function<void(DailyRewardRecord&)>& change) {
    DailyRewardRecord copy = record(type).value_or(newRecord(type));
    change(copy);
    records_->upsert(copy);
}

void DailyRewardController::ClaimDailyReward(DailyRewardType type) {
    store(type, [](DailyRewardRecord& claimed) {
        // The index counts the days claimed and is also the zero-based index of the next day: at
        // 2, days 1 and 2 are taken, and this claim of day 3 makes it 3.
        ++claimed.lastRewardIndex;
        claimed.lastTimeStamp = SynchronizedTime::now();
        // The standard track can be claimed with a quota of 0, so the guard keeps the count from
        // going negative.
        if (claimed.availableQuota > 0) --claimed.availableQuota;
    });
}

void DailyRewardController::AddDailyRewardQuota(DailyRewardType type, std::int32_t increment) {
    store(type, [increment](DailyRewardRecord& bought) { bought.availableQuota += increment; });
}

bool DailyRewardController::TryResetDailyRewardIndex(DailyRewardType type) {
    // The availability test must come first: it proves that a record exists, which the dereference
    // after it relies on. On a track of 7 days an index of 7 goes back to 0 only once the next
    // claim is due; until then the track stays finished.
    if (!IsDailyRewardAvailable(type) || record(type)->lastRewardIndex < trackLength(type)) return false;
    store(type, [](DailyRewardRecord& restarted) { restarted.lastRewardIndex = 0; });
    return true;
}

void DailyRewardController::resetDailyRewardData() { records_->removeAll(); }

void DailyRewardController::saveDailyRewardDataToLocal() const {
    std::vector<DailyRewardRecord> all;
    for (const auto& [type, each] : *records_) all.push_back(each);
    SaveLoadHandler::writeSaveFile(saveName, all);
}

void DailyRewardController::loadDailyRewardDataFromLocal() {
    const auto standardIfAbsent = [this] { records_->upsert(newRecord(DailyRewardType::StandardDailyReward)); };
    // The save's version decides how the file is parsed: a list of records from this version on, a
    // single record before it.
    if (SaveLoadHandler::version() >= kRecordListVersion) {
        SaveLoadHandler::readSaveFileAs<std::vector<DailyRewardRecord>>(
            saveName,
            [this](const std::vector<DailyRewardRecord>& stored) {
                // Records are keyed by type, so a stored record replaces the one held for its
                // track, and tracks missing from the file are left as they are.
                for (const DailyRewardRecord& each : stored) records_->upsert(each);
            },
            standardIfAbsent);
        return;
    }
    SaveLoadHandler::readSaveFileAs<DailyRewardRecord>(
        saveName,
        [this](DailyRewardRecord stored) {
            // A single-record save can only mean the standard track, so the type that was read is
            // overwritten.
            stored.type = DailyRewardType::StandardDailyReward;
            records_->upsert(stored);
        },
        standardIfAbsent);
}

void DailyRewardController::registerSaveOwner() {
    // Each callback looks up instance() when it runs, so the registration stays usable after the
    // controller is reset.
    SaveLoadHandler::registerOwner(SaveOwner::DailyRewards, {[] { instance().saveDailyRewardDataToLocal(); },
                                                             [] { instance().loadDailyRewardDataFromLocal(); },
                                                             [] { instance().resetDailyRewardData(); }});
}

}  // namespace Brask::Quarvel
