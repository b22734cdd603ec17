/*
 * Keeps the profile's daily limits and its purchase record. A daily limit is stored as what
 * remains, so use counts it down, and bought expansions raise its ceiling through the same counts
 * that limited products use. Purchase changes go through UpdatePurchaseRecord, which edits a new
 * record and then stores it, while reads go through purchase(), which is null before the first
 * one. Subscription collection relies on two marker values of lastCollected: maxValue while
 * nothing was ever collected, minValue when items are due at once.
 */
#include <algorithm>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {
namespace {
constexpr std::string_view kBountyTicketExpansion = "bountyticketexpansion";
constexpr std::int32_t kTicketsPerExpansion = 2;
}  // namespace

// Daily limits.

std::int32_t UserProfileController::GetBuffedDailyLimit(DailyLimitType type) const {
    std::shared_ptr<const DailyLimitInfo> row;
    if (!DailyLimitInfoManager::instance()->tryGetValue(type, row)) {
        // isDailyLimitMaxed and addDailyLimit call this method, so they throw for a type without a
        // row too.
        throw LumEngine::KeyNotFoundException("no daily limit for " + LumEngine::enumName(type));
    }
    std::int32_t limit = row->dailyLimit;
    // With a base of 3 and two expansions bought, the limit is 3 + 2 * 2 = 7.
    if (type == DailyLimitType::BountyMission_tickets) {
        limit += kTicketsPerExpansion * GetIAPPurchasedTimes(std::string(kBountyTicketExpansion));
    }
    return limit;
}

// Compares what remains, so maxed means that nothing is used up, not that the limit is spent.
bool UserProfileController::isDailyLimitMaxed(DailyLimitType type) const {
    return getDailyLimitRemaining(type) >= GetBuffedDailyLimit(type);
}

void UserProfileController::useDailyLimit(DailyLimitType type) {
    dailyLimitMap->set(type, std::max(getDailyLimitRemaining(type) - 1, 0));
}

// Keeps the result between 0 and the buffed limit: with 4 left and a limit of 5, adding 3 stores 5
// and adding -6 stores 0.
void UserProfileController::addDailyLimit(DailyLimitType type, std::int32_t value) {
    dailyLimitMap->set(type, std::min(std::max(getDailyLimitRemaining(type) + value, 0), GetBuffedDailyLimit(type)));
}

void UserProfileController::resetAllDailyLimit() {
    for (const auto& row : DailyLimitInfoManager::instance()->allValues()) {
        dailyLimitMap->set(row->type, GetBuffedDailyLimit(row->type));
    }
}

// Purchases.

const PurchaseRecord* UserProfileController::purchase() const {
    // The sequence owns the record, so don't hold this pointer across UpdatePurchaseRecord, which
    // replaces the content.
    return purchaseRecordSeq->count() > 0 ? purchaseRecordSeq->content().get() : nullptr;
}

void UserProfileController::UpdatePurchaseRecord(const std::function<void(PurchaseRecord&)>& action) {
    const PurchaseRecord* current = purchase();
    auto copy = current ? std::make_shared<PurchaseRecord>(*current) : std::make_shared<PurchaseRecord>();
    // If the action throws, setContent is not reached and the current record stays in place.
    action(*copy);
    purchaseRecordSeq->setContent(std::move(copy));
}

void UserProfileController::IncreasePlayerMultiplier(std::int32_t ratio, bool idle) {
    UpdatePurchaseRecord([&](PurchaseRecord& record) { (idle ? record.idleCashMultiplier : record.incomeMultiplier) += ratio; });
}

std::int32_t UserProfileController::GetIAPPurchasedTimes(const std::string& productID) const {
    const PurchaseRecord* record = purchase();
    if (!record) return 0;
    const auto found = record->singlePurchaseItemsBought.find(productID);
    return found == record->singlePurchaseItemsBought.end() ? 0 : found->second;
}

void UserProfileController::BuyLimitedPurchaseIAP(const std::string& productID) {
    UpdatePurchaseRecord([&](PurchaseRecord& record) { ++record.singlePurchaseItemsBought[productID]; });
}

void UserProfileController::UpdateSubscriptionEndTime(const std::string& id, Platform::DateTime endTime) {
    const Platform::DateTime now = SynchronizedTime::now();
    UpdatePurchaseRecord([&](PurchaseRecord& record) {
        record.UpdateSubscription(id, [&](SubscriptionData& data) {
            data.endTime = endTime;
            // Never collected: the first day's items are due at once.
            if (data.activeSubscription(now) && data.lastCollected == Platform::DateTime::maxValue()) {
                data.lastCollected = Platform::DateTime::minValue();
            }
        });
    });
}

bool UserProfileController::IsSubscribing(const std::string& id) const {
    const PurchaseRecord* record = purchase();
    if (!record) return false;
    const auto found = record->subscriptionDictionary.find(id);
    return found != record->subscriptionDictionary.end() && found->second->activeSubscription(SynchronizedTime::now());
}

Platform::DateTime UserProfileController::GetSubscriptionEndTime(const std::string& id) const {
    if (!IsSubscribing(id)) return Platform::DateTime::minValue();
    // IsSubscribing has just shown that the record and the id exist, so neither lookup needs its
    // own check.
    return purchase()->subscriptionDictionary.at(id)->endTime;
}

// A collection after the end puts the maxValue marker back, so the next renewal makes items due at
// once again.
void UserProfileController::SetSubscriptionLastCollectTime(const std::string& id, Platform::DateTime collectTime) {
    const Platform::DateTime now = SynchronizedTime::now();
    UpdatePurchaseRecord([&](PurchaseRecord& record) {
        record.UpdateSubscription(id, [&](SubscriptionData& data) {
            data.lastCollected = data.activeSubscription(now) ? collectTime : Platform::DateTime::maxValue();
        });
    });
}

bool UserProfileController::NeedToGiveDailySubscriptionItems(const std::string& id) const {
    if (!IsSubscribing(id)) return false;
    // Compares whole days: collected yesterday at 23:50, items are due from midnight; collected
    // today at 00:05, the two dates are equal and nothing is due. The maxValue marker is never
    // earlier than today, so it gives false.
    return SynchronizedTime::startOfDay() > purchase()->subscriptionDictionary.at(id)->lastCollected.date();
}

}  // namespace Brask::Quarvel
