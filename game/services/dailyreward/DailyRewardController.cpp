#include "game/services/dailyreward/DailyRewardController.h"

#include <optional>

namespace Brask::Quarvel {

namespace {
std::optional<DailyRewardController>& slot() {
    static std::optional<DailyRewardController> controller;
    return controller;
}
}  // namespace

DailyRewardController& DailyRewardController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void DailyRewardController::resetForTests() { slot().reset(); }

DailyRewardController::DailyRewardController()
    : records_(Records::create([](const DailyRewardRecord& record) { return record.type; })) {}

bool DailyRewardController::HasQuota(const DailyRewardRecord&) { return false; }
bool DailyRewardController::HasQuota(DailyRewardType) const { return false; }
bool DailyRewardController::IsDailyRewardAvailable(DailyRewardType) const { return false; }
void DailyRewardController::ClaimDailyReward(DailyRewardType) {}
void DailyRewardController::AddDailyRewardQuota(DailyRewardType, std::int32_t) {}
bool DailyRewardController::TryResetDailyRewardIndex(DailyRewardType) { return false; }
void DailyRewardController::resetDailyRewardData() {}
void DailyRewardController::saveDailyRewardDataToLocal() const {}
void DailyRewardController::loadDailyRewardDataFromLocal() {}
void DailyRewardController::registerSaveOwner() {}

}  // namespace Brask::Quarvel
