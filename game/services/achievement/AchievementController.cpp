/*
 * Keeps one record per achievement type and turns progress into claimable tiers. Progress comes in
 * from the bound sources through incrementProgress and updateProgressIfHigher, and both end in
 * updateAchievementRecord, which puts an edited copy into the keyed set. A claim takes the tier
 * after the last claimed one, hands its reward to the inventory and moves the claim position on by
 * one. Records have to be loaded or created before the sources are bound, because progress for a
 * type without a record is dropped.
 */
#include "game/services/achievement/AchievementController.h"

#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/achievement/AchievementProgressSources.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {
// A function-local static is built on first use, whatever the order of static initialisation, and
// the optional lets the controller be dropped and made again.
std::optional<AchievementController>& slot() {
    static std::optional<AchievementController> controller;
    return controller;
}

AchievementRecord newRecord(AchievementType type) {
    AchievementRecord record;
    record.type = type;
    return record;
}
}  // namespace

AchievementController& AchievementController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void AchievementController::resetForTests() { slot().reset(); }

AchievementController::AchievementController()
    : achievementSet_(Records::create([](const AchievementRecord& record) { return record.type; })) {}

// Hands out a copy: editing it changes nothing in the set until it is stored again.
std::optional<AchievementRecord> AchievementController::record(AchievementType type) const {
    AchievementRecord found;
    if (!achievementSet_->tryGetValue(type, found)) return std::nullopt;
    return found;
}

// A missing row and a null row both give an empty list, which callers read as nothing to claim.
std::vector<AchievementInfo> AchievementController::tiersOf(AchievementType type) {
    AchievementInfoManager::Row row;
    if (!AchievementInfoManager::instance()->tryGetValue(type, row) || !row) return {};
    return row->Progress;
}

std::optional<AchievementInfo> AchievementController::nextTier(const AchievementRecord& record) {
    const std::vector<AchievementInfo> tiers = tiersOf(record.type);
    const std::int32_t next = record.lastClaimedIndex + 1;
    // With three tiers, a last claim of -1 gives tier 0 and 1 gives tier 2, while 2 gives index 3,
    // past the end. The check for a negative index has to come before the cast to size_t.
    if (next < 0 || next >= static_cast<std::int32_t>(tiers.size())) return std::nullopt;
    return tiers[static_cast<std::size_t>(next)];
}

float AchievementController::progressRatio(const BigIntFloat& progress, const mpz_class& threshold) {
    // A threshold of 0 would divide by zero and a negative one reads as never
    // reached; both are reached from the start.
    if (sgn(threshold) <= 0) return 1.0F;
    // Progress 30 against a threshold of 120 gives 0.25. Progress beyond the threshold stays at 1,
    // so callers test for 1.0F.
    return BigIntFloat::DivideToFloat01(progress, BigIntFloat(threshold));
}

std::int32_t AchievementController::unclaimedTierCount() const {
    std::int32_t count = 0;
    for (const auto& [type, each] : *achievementSet_) {
        const auto tiers = static_cast<std::int32_t>(tiersOf(type).size());
        // Four tiers with the last claim at 1 leave 4 - 2 = 2. The guard keeps a claim position
        // beyond the table's last tier from lowering the total.
        if (each.lastClaimedIndex + 1 < tiers) count += tiers - (each.lastClaimedIndex + 1);
    }
    return count;
}

void AchievementController::loadAchievementDataFromLocal() {
    SaveLoadHandler::readSaveFileAs<std::vector<AchievementRecord>>(
        saveName,
        [this](const std::vector<AchievementRecord>& stored) {
            for (const AchievementRecord& each : stored) achievementSet_->upsert(each);
        },
        [this] { CreateInitialSaveData(); });
}

void AchievementController::saveAchievementDataToLocal() const {
    std::vector<AchievementRecord> all;
    for (const auto& [type, each] : *achievementSet_) all.push_back(each);
    SaveLoadHandler::writeSaveFile(saveName, all);
}

void AchievementController::CreateInitialSaveData() {
    for (const AchievementType type : LumEngine::enumValues<AchievementType>()) achievementSet_->upsert(newRecord(type));
}

void AchievementController::resetAchievementData() {
    // The bindings end before the records go, so no source reports into a half-emptied set.
    // Clearing regs_ also lets registerProgressChanges bind again.
    if (regs_) regs_->unregister();
    regs_.reset();
    achievementSet_->removeAll();
}

void AchievementController::registerProgressChanges() {
    // A second binding would walk every source again, and the counting sources would add their
    // elements twice: 4 towers would read as 8.
    if (regs_) return;
    regs_ = LumEngine::concurrent::RegistrationGroup::create();
    bindProgressSources(*this, *regs_);
}

void AchievementController::processClaimReward(AchievementType type) {
    const std::optional<AchievementRecord> current = record(type);
    if (!current) return;
    const std::optional<AchievementInfo> tier = nextTier(*current);
    if (!tier) {
        Platform::Debug::logError("No tier left to claim for the achievement " + LumEngine::enumName(type));
        return;
    }
    // A row's snapshot may still say claimable after its tier was taken: the
    // tier paid now must be reached by the record as it stands.
    if (progressRatio(current->progressValue, tier->value) < 1.0F) return;
    // The tier was picked from the position as it stands, so the reward goes out before the
    // position moves.
    dispatchAcievementReward(*tier);
    updateAchievementRecord(type, [](AchievementRecord& claimed) { ++claimed.lastClaimedIndex; });
}

// A refusal shows up either as false or as a LumException. Both end in the log here, so the caller
// goes on to move the claim position.
void AchievementController::dispatchAcievementReward(const AchievementInfo& tier) {
    try {
        if (!InventoryController::instance().dispatchReward(tier.rewardType, tier.rewardID, tier.amount, true)) {
            Platform::Debug::logWarning("An achievement reward of the kind " + LumEngine::enumName(tier.rewardType) +
                                        " is not given");
        }
    } catch (const LumEngine::LumException& refused) {
        Platform::Debug::logError(std::string("An achievement reward grants nothing: ") + refused.what());
    }
}

void AchievementController::updateAchievementRecord(AchievementType type,
                                                    const std::function<void(AchievementRecord&)>& change) {
    std::optional<AchievementRecord> copy = record(type);
    if (!copy) return;
    change(*copy);
    // Storing the copy through the set is what tells its observers, such as the popup's rows, that
    // the record changed.
    achievementSet_->update(*copy);
}

void AchievementController::incrementProgress(AchievementType type) {
    updateAchievementRecord(type, [](AchievementRecord& counted) { ++counted.progressValue; });
}

void AchievementController::updateProgressIfHigher(AchievementType type, const BigIntFloat& value) {
    const std::optional<AchievementRecord> current = record(type);
    // An equal value is left out too, so a source repeating 12 over a stored 12 causes no store
    // and no rebuilt row.
    if (!current || !BigIntFloat::LargerThan(value, current->progressValue)) return;
    updateAchievementRecord(type, [&value](AchievementRecord& raised) { raised.progressValue = value; });
}

void AchievementController::registerSaveOwner() {
    // The callbacks look up instance() when they run instead of capturing a controller, so they
    // stay valid after resetForTests.
    SaveLoadHandler::registerOwner(SaveOwner::Achievements, {[] { instance().saveAchievementDataToLocal(); },
                                                             [] { instance().loadAchievementDataFromLocal(); },
                                                             [] { instance().resetAchievementData(); }});
}

}  // namespace Brask::Quarvel
