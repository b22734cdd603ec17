/*
 * Carries a purchase from product id to granted reward. BuyProductID picks the road by the row's
 * cost type: store rows go to IAPController, balance rows to BuyWithCurrency, and both roads end
 * in DeliverProduct. There each reward type is granted, and bundles are unpacked item by item
 * through DeliverBundle. Delivery reports no result to its caller, as failures are only logged, so
 * everything that can refuse a balance purchase has to be checked before the money is taken.
 */
#include "game/services/shop/ShopController.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonTraits.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/shop/IAPController.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/numbers/CurrencyHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

// Length of a subscription that comes inside a bundle; the item's itemCount plays no part in it.
constexpr double kBundleSubscriptionDays = 30.0;

// A later paid end is kept: the days count from it, not from now.
void extendSubscription(const std::string& productId, double days) {
    UserProfileController& profile = UserProfileController::instance();
    // The later of the stored end and now is the base. With 10 days left, 30 more end 40 days from
    // now; a subscription that lapsed 5 days ago ends 30 days from now, so the gap is not charged
    // to the player.
    const Platform::DateTime from = std::max(profile.GetSubscriptionEndTime(productId), SynchronizedTime::now());
    profile.UpdateSubscriptionEndTime(productId, from + Platform::TimeSpan::fromDays(days));
}

// A reward the table names wrongly (an unknown chest tier or currency) is
// logged and grants nothing; the rest of the purchase goes on.
bool dispatch(IAPRewardType type, const std::string& id, std::int32_t amount, bool enqueue) {
    try {
        return InventoryController::instance().dispatchReward(type, id, amount, enqueue);
    } catch (const LumEngine::LumException& refused) {
        Platform::Debug::logError("IAP Fail! " + id + ": " + refused.what());
        // True means "handled". A false here would make DeliverBundle pass the refused item on to
        // GiveNonConsumableBundleItem, which is meant for types the inventory does not take.
        return true;
    }
}

// Whether delivering the row gives the player anything. A row that would not
// is the table's fault (logged), and a price paid from the balance is not
// taken for it.
bool deliversSomething(const IapInfo& info) {
    // A dry run of DeliverProduct's cases: it looks up the same names but changes no balance,
    // inventory or quota. A reward type added there needs its case here too, or balance purchases
    // of it are refused.
    switch (info.rewardType) {
        case IAPRewardType::hardcurrency:
        case IAPRewardType::boost:
        case IAPRewardType::instantcash:
        case IAPRewardType::chest:
        case IAPRewardType::tower:
            // The reward is written out as text, for instance "boost(id, 3)" for a boost row with
            // amount 3, and put to the inventory's own check.
            if (InventoryController::checkedRewardString(fmt::format(
                    "{0}({1}, {2})", LumEngine::enumName(info.rewardType), info.itemId(), info.amount)))
                return true;
            break;
        case IAPRewardType::bundle:
            if (BundleInfoManager::instance()->containsKey(info.itemId())) return true;
            break;
        case IAPRewardType::dailyreward:
            if (Serialization::enumByName<DailyRewardType>(info.itemId())) return true;
            break;
        case IAPRewardType::subscription:
        case IAPRewardType::nonconsumable: return true;
        // Only a purchase count, and only when the row keeps one.
        case IAPRewardType::currency:
        case IAPRewardType::none:
            if (info.oneTimePurchase) return true;
            break;
    }
    // Reached by each case that breaks, which means its lookup failed or the row keeps no count.
    Platform::Debug::logError("IAP row " + info.productId + " grants nothing: it is not sold");
    return false;
}

bool showsReceivedItems(TzState state) {
    return state == TzState::Quarvel_Battle || state == TzState::Quarvel_Shop || state == TzState::Quarvel_Invasion;
}

}  // namespace

ShopController& ShopController::instance() {
    static ShopController controller;
    return controller;
}

void ShopController::BuyProductID(const std::string& productId) {
    const IapInfoManager::Row row = IapInfoManager::instance()->get(productId);
    if (!row) return;
    // Only a direct purchase is stopped while the subscription runs; a delivery that arrives
    // anyway still extends it.
    if (row->rewardType == IAPRewardType::subscription && UserProfileController::instance().IsSubscribing(productId))
        return;
    switch (row->costType) {
        case IAPCostType::HardCurrency:
        case IAPCostType::InvasionToken: BuyWithCurrency(*row); return;
        case IAPCostType::USD:
            // IAPController ignores a purchase while the store is not set up, so the player is
            // told here instead of seeing a button that does nothing.
            if (!IAPController::instance().IsInitialized()) {
                ConfirmationPopupUIPanel::instance()->tell("Message_ErrorIAPNotAvailable", "OK", ConfirmationAvatar::Quit);
                return;
            }
            IAPController::instance().BuyProductID(row->productId);
            return;
        case IAPCostType::None: break;
    }
    Platform::Debug::logError("IAP Cost Type not supported: " + LumEngine::enumName(row->costType));
}

void ShopController::BuyWithCurrency(const IapInfo& info) {
    // Refused (and logged) before any balance is read.
    const std::optional<CurrencyType> currency = CurrencyHelper::toCurrencyType(info.costType);
    if (!currency) return;
    // The cost is stored as text. One that does not parse ends the purchase with the balance
    // untouched, rather than passing as a price of 0.
    const std::optional<std::int32_t> price = InfoUtil::parseWholeNumber(info.cost);
    if (!price) {
        Platform::Debug::logError("IAP cost is not a price: " + info.productId + " costs " + info.cost);
        return;
    }
    // Must come before reduceMoney: DeliverProduct cannot report a failure, so there would be no
    // point at which to give the money back.
    if (!deliversSomething(info)) return;
    UserProfileController& profile = UserProfileController::instance();
    // A balance equal to the price is enough: 100 held against a cost of 100 buys the row and
    // leaves 0.
    if (profile.getCurrencyMoney(*currency) >= *price) {
        profile.reduceMoney(*currency, *price);
        AnalyticsController::instance().SendHardCurrencyPurchase(info);
        DeliverProduct(info);
        return;
    }
    const auto& popup = ConfirmationPopupUIPanel::instance();
    if (info.costType == IAPCostType::HardCurrency) {
        popup->inquire("Message_ErrorNotEnoughMoney", "GO", ConfirmationAvatar::NotEnough, false)
            .onComplete([](const LumEngine::concurrent::Validation<ConfirmationResponse>& answer) {
                // The answer may hold an exception instead of a value, so that is tested first.
                // Confirming only leads to the shop; the refused purchase is not tried again
                // afterwards.
                if (!answer.hasException() && answer.value() == ConfirmationResponse::Confirm)
                    DevStateMachine::instance().goToState(TzState::Quarvel_Shop);
            });
        return;
    }
    std::string message = LocalizationInfoManager::getString("Message_ErrorNotEnoughMoneyCustom");
    // Only the first "{0}" is filled, and 3 is its length. In "Need more {0}!" it starts at
    // position 10, so characters 10 to 12 give way to the currency's name. A text without the slot
    // is shown as it is.
    const std::string::size_type slot = message.find("{0}");
    if (slot != std::string::npos) message.replace(slot, 3, CurrencyHelper::localizedCurrencyType(*currency));
    popup->tellCustomMessage(message, "OK", ConfirmationAvatar::NotEnough);
}

// Checks neither payment nor earlier purchases; callers must have settled both. A grant that fails
// is logged, and the steps after the switch still run.
void ShopController::DeliverProduct(const IapInfo& info) {
    const auto& received = ConfirmReceiveInventoryPopupUIPanel::instance();
    switch (info.rewardType) {
        case IAPRewardType::hardcurrency:
        case IAPRewardType::boost:
        case IAPRewardType::instantcash:
        case IAPRewardType::chest:
        // The last argument asks the inventory to queue the reward for the received popup, where
        // the other cases queue it themselves. The result is dropped because there is no second
        // road for these types.
        case IAPRewardType::tower: (void)dispatch(info.rewardType, info.itemId(), info.amount, true); break;
        case IAPRewardType::bundle:
            if (const BundleInfoManager::Row bundle = BundleInfoManager::instance()->get(info.itemId())) {
                // The items are granted without being queued one by one, then the bundle is queued
                // as a single entry.
                DeliverBundle(*bundle);
                received->Enqueue(*bundle);
            }
            break;
        case IAPRewardType::subscription:
            // For a subscription row the amount counts days: 7 adds a week.
            extendSubscription(info.productId, info.amount);
            received->Enqueue(info);
            break;
        case IAPRewardType::nonconsumable: received->Enqueue(info); break;
        case IAPRewardType::dailyreward:
            // The item id must spell a DailyRewardType name, such as StandardDailyReward; the
            // amount is added to that track's quota.
            if (const std::optional<DailyRewardType> track = Serialization::enumByName<DailyRewardType>(info.itemId())) {
                DailyRewardController::instance().AddDailyRewardQuota(*track, info.amount);
                received->Enqueue(info);
            } else {
                Platform::Debug::logError("No daily-reward track is named " + info.itemId());
            }
            break;
        case IAPRewardType::currency:
        case IAPRewardType::none:
            Platform::Debug::logWarning("Shop Controller Not Supported for IAPRewardType:" +
                                        LumEngine::enumName(info.rewardType));
            break;
    }
    // Runs for every reward type, which is how a currency or none row with oneTimePurchase gets
    // its count despite the warning above.
    if (info.oneTimePurchase) UserProfileController::instance().BuyLimitedPurchaseIAP(info.productId);
    // Comes last so that the queue already holds everything this delivery added. In other states
    // the entries are not shown from here.
    if (showsReceivedItems(DevStateMachine::instance().currentState())) received->ShowQueueUnattended();
}

void ShopController::DeliverBundle(const BundleInfo& bundle) {
    for (const BundleItemInfo& item : bundle.list) {
        // False means the inventory does not handle the item's type, so the fallback takes it. A
        // refused item counts as handled, and the loop goes on to the next one.
        if (!dispatch(item.itemType, item.productId, item.itemCount, false)) GiveNonConsumableBundleItem(item);
    }
}

void ShopController::GiveNonConsumableBundleItem(const BundleItemInfo& item) {
    switch (item.itemType) {
        case IAPRewardType::subscription: extendSubscription(item.productId, kBundleSubscriptionDays); return;
        case IAPRewardType::nonconsumable:
        case IAPRewardType::none:
            // The two lasting multipliers are told apart by exact product id, and the flag is true
            // for the idle one. An item of type none always ends in the error below.
            if (item.itemType == IAPRewardType::nonconsumable && item.productId == "forever2xidleincome") {
                UserProfileController::instance().IncreasePlayerMultiplier(2, true);
            } else if (item.itemType == IAPRewardType::nonconsumable && item.productId == "forever2xincome") {
                UserProfileController::instance().IncreasePlayerMultiplier(2, false);
            } else {
                Platform::Debug::logError("IAP Fail! Item not implemented. ID: " + item.productId);
            }
            return;
        default:
            Platform::Debug::logError("IAP Fail! Item not implemented. Type: " + LumEngine::enumName(item.itemType));
            return;
    }
}

}  // namespace Brask::Quarvel
