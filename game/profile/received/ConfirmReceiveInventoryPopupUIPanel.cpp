/*
 * Turns received rewards into display entries, queues them and shows them one at a time. The
 * public Enqueue forms and EnqueueCash all end in enqueue, which looks up names, sprites and rows
 * at once, so that showing an entry needs little more than the entry itself. ShowQueue opens a
 * promise and calls displayNext, which the two buttons then call again until the queue is empty
 * and the promise resolves. The entry on screen lives in current_, outside the queue, where
 * useItem reads it.
 */
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"

#include <fmt/format.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/inventory/CurrencyByName.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/profile/received/RewardTexts.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/PanelSingleton.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::enumName;

[[nodiscard]] std::string localized(const std::string& key) {
    return LumEngine::datastructure::LocalizationKey(key).localized();
}

void logNotSupported(IAPRewardType type) {
    Platform::Debug::logError("Confirm Receive Inventory Popup UI RewardType Not Supported: " + enumName(type));
}

// The product row's localised display name; empty without such a row.
[[nodiscard]] std::string productName(const std::string& productId) {
    IapInfoManager::Row row;
    if (!IapInfoManager::instance()->tryGetValue(productId, row) || !row) return {};
    return row->displayNameKey.localized();
}

}  // namespace

// Token is private to the class, so only its members and PanelSingleton can name it. Mounting is a
// separate step because it needs the shared pointer, which doesn't exist yet during construction.
ConfirmReceiveInventoryPopupUIPanel::ConfirmReceiveInventoryPopupUIPanel(Token) {}

const std::shared_ptr<ConfirmReceiveInventoryPopupUIPanel>& ConfirmReceiveInventoryPopupUIPanel::instance() {
    return PanelSingleton<ConfirmReceiveInventoryPopupUIPanel>::get();
}

void ConfirmReceiveInventoryPopupUIPanel::resetForTests() { PanelSingleton<ConfirmReceiveInventoryPopupUIPanel>::reset(); }

void ConfirmReceiveInventoryPopupUIPanel::mount(const std::shared_ptr<ConfirmReceiveInventoryPopupUIPanel>& self) {
    // The buttons are members of the popup, so handlers that held a shared pointer to it would
    // form a cycle and keep it alive for good.
    const std::weak_ptr<ConfirmReceiveInventoryPopupUIPanel> weak = self;
    confirm_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->displayNext();
    });
    use_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->useItem();
    });
    body_->setCurrentState(IAPRewardType::none);
    currency_->setCurrentState(CurrencyType::TotalCurrenyTypeNum);
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, animator_, std::string());
    (void)attachSubMap(self, use_, std::string("useButton"));
    (void)attachSubMap(self, confirm_, std::string("confirmButton"));
    (void)attachSubMap(self, body_, std::string("bodyController"));
    (void)attachSubMap(body_, currency_, std::string("currencyType"));
    (void)attachSubMap(body_, banner_, std::string("banner"));
    (void)attachSubMap(body_, icon_, std::string("icon"));
    (void)attachSubMap(body_, tower_, std::string("tower"));
    setEnabled(false);
}

void ConfirmReceiveInventoryPopupUIPanel::Enqueue(const std::string& id, IAPRewardType type, std::int32_t amount,
                                                  const std::string& spriteName,
                                                  const std::string& overrideDisplayName) {
    enqueue(id, type, amount, spriteName, overrideDisplayName, {});
}

void ConfirmReceiveInventoryPopupUIPanel::Enqueue(const IapInfo& product) {
    enqueue(product.productId, product.rewardType, product.amount, product.spriteName,
            product.displayNameKey.localized(), {});
}

void ConfirmReceiveInventoryPopupUIPanel::Enqueue(const BundleInfo& bundle) {
    // Looked up once for the whole bundle. A bundle without a product row gives an empty name, and
    // its entries then carry no bundle name.
    const std::string bundleName = productName(bundle.bundleId);
    for (const BundleItemInfo& item : bundle.list)
        enqueue(item.productId, item.itemType, item.itemCount, item.receiveItemSprite, {}, bundleName);
}

void ConfirmReceiveInventoryPopupUIPanel::EnqueueCash(std::int32_t amount, const std::string& bundleName) {
    // The id plays no part for hard currency: enqueue takes the name from a fixed key and
    // ShowReceivedItem uses a fixed sprite.
    enqueue("SUPER_CASH", IAPRewardType::hardcurrency, amount, {}, {}, bundleName);
}

void ConfirmReceiveInventoryPopupUIPanel::enqueue(const std::string& id, IAPRewardType type, std::int32_t amount,
                                                  const std::string& spriteName, const std::string& displayName,
                                                  const std::string& bundleName) {
    // The entry is filled in steps: first the caller's values, then whatever the kind adds. An
    // empty bundle name leaves the optional unset, which later shows as an empty text instead of a
    // lone colon.
    ReceivedItemData entry;
    entry.type = type;
    entry.count = amount;
    if (!bundleName.empty()) entry.bundleName = bundleName;
    entry.itemName = displayName;
    // A name given by the caller wins; the table or localised name only fills a gap. An entry with
    // a caller's name is therefore queued even when its row is not found.
    const auto nameIfNone = [&entry](const std::string& name) {
        if (entry.itemName.empty()) entry.itemName = name;
    };
    switch (type) {
        case IAPRewardType::hardcurrency: nameIfNone(localized("SUPER_CASH")); break;
        case IAPRewardType::boost:
            if (const auto row = BoostInfoManager::get(id)) {
                nameIfNone(RewardTexts::boostName(*row));
                entry.spriteName = BoostInfoManager::getSpriteName(row->boostMultiplier);
                entry.multiplier = RewardTexts::multiplier(*row);
                entry.duration = row->boostDurationDisplay;
                // The entry keeps the row itself, because useItem later takes the stack's id from
                // it.
                entry.info = *row;
            }
            break;
        case IAPRewardType::instantcash:
            if (const auto row = InstantCashInfoManager::get(id)) {
                nameIfNone(RewardTexts::instantCashName(*row));
                entry.instantCash = row->instantCashDurationDisplay;
                entry.info = *row;
            }
            break;
        case IAPRewardType::chest:
            nameIfNone(localized(id));
            // A chest's id serves both as its localisation key and as its sprite name.
            entry.spriteName = id;
            break;
        case IAPRewardType::subscription:
        case IAPRewardType::nonconsumable:
            nameIfNone(localized(id));
            entry.spriteName = spriteName;
            break;
        case IAPRewardType::tower: {
            TowerInfoManager::Row row;
            if (TowerInfoManager::instance()->tryGetValue(id, row) && row) {
                nameIfNone(row->displayName.localized());
                // For towers this field carries the model name, which ShowReceivedItem passes to
                // setModel.
                entry.spriteName = row->uiModelName;
            }
            break;
        }
        case IAPRewardType::currency: {
            const std::optional<CurrencyType> currency = currencyByName(id);
            if (currency == CurrencyType::GachaTicket) {
                // Unlike the other kinds, the two known currencies replace even a name the caller
                // gave.
                entry.itemName = localized("GACHA_TICKET");
            } else if (currency == CurrencyType::InvasionToken) {
                entry.itemName = localized("INVASION_TOKEN");
            } else {
                Platform::Debug::logError("Unhandled Currency Type: " + (currency ? enumName(*currency) : id));
            }
            if (currency) entry.info = *currency;
            break;
        }
        case IAPRewardType::dailyreward:
            nameIfNone(productName(id));
            entry.spriteName = spriteName;
            break;
        default: logNotSupported(type); break;
    }
    // The one place where entries are dropped: without a name there is nothing to announce.
    if (!entry.itemName.empty()) queue.push_back(std::move(entry));
}

LumEngine::concurrent::Future<bool> ConfirmReceiveInventoryPopupUIPanel::ShowQueue() {
    if (queue.empty() || GameForShell::instance().tutorialActive()) return LumEngine::concurrent::Futures::success(false);
    // A call during a walk finds the promise still open and shares it, and displayNext below then
    // moves on to the next entry.
    if (!promise || promise->isCompleted()) promise.emplace();
    // Taken before displayNext, which clears the promise member when it finds the queue empty.
    const auto future = promise->future();
    displayNext();
    return future;
}

// Runs for each step of the walk. With two entries queued, ShowQueue shows the first and leaves
// one waiting, the first confirm shows the second, and the second confirm finds the queue empty
// and resolves true.
void ConfirmReceiveInventoryPopupUIPanel::displayNext() {
    hidePanel();
    if (queue.empty()) {
        current_.reset();
        if (promise) {
            // The member is cleared before the promise resolves, so a cleanUp that follows returns
            // early and can't reject a walk that has ended.
            const auto walked = *promise;
            promise.reset();
            walked.resolve(true);
        }
        cleanUpAndHide();
        return;
    }
    // The entry moves out of the queue before it is shown, so queued() counts only those still
    // waiting.
    current_ = std::move(queue.front());
    queue.pop_front();
    ShowReceivedItem(*current_);
}

void ConfirmReceiveInventoryPopupUIPanel::ShowReceivedItem(const ReceivedItemData& entry) {
    body_->setCurrentState(entry.type);
    // The same elements serve every entry, so what only some kinds set is cleared first. Otherwise
    // a chest shown after a boost would keep the boost's multiplier and its use button.
    use_->setEnabled(false);
    icon_->set("multiplier", std::string());
    set("bundleName", entry.bundleName ? *entry.bundleName + ":" : std::string());
    set("itemName", entry.itemName);
    set("count", std::to_string(entry.count));
    switch (entry.type) {
        case IAPRewardType::hardcurrency: icon_->setSpriteName("super_cash_1"); break;
        case IAPRewardType::boost:
            icon_->set("multiplier", entry.multiplier);
            body_->set("duration", entry.duration);
            icon_->setSpriteName(entry.spriteName);
            use_->setEnabled(true);
            break;
        case IAPRewardType::instantcash:
            icon_->set("multiplier", entry.instantCash);
            icon_->setSpriteName(InstantCashInfoManager::getSpriteName());
            use_->setEnabled(true);
            break;
        case IAPRewardType::chest:
            body_->set("name", entry.itemName);
            icon_->setSpriteName(entry.spriteName);
            break;
        // These kinds show a banner, and their count reads 1 whatever amount was queued.
        case IAPRewardType::subscription:
        case IAPRewardType::nonconsumable:
        case IAPRewardType::dailyreward:
            body_->set("name", entry.itemName);
            banner_->setSpriteName(entry.spriteName);
            set("count", std::string("1"));
            break;
        case IAPRewardType::tower:
            tower_->setModel(entry.spriteName);
            tower_->playAnimation("idle", true);
            body_->set("towerName", entry.itemName);
            break;
        case IAPRewardType::currency:
            if (const auto* currency = std::get_if<CurrencyType>(&entry.info)) currency_->setCurrentState(*currency);
            break;
        default: break;
    }
    showPanel();
}

void ConfirmReceiveInventoryPopupUIPanel::useItem() {
    if (current_) {
        std::string stackId;
        InventoryItemType kind = InventoryItemType::BoostItem;
        // Only boosts and instant cash fill stackId. For other entries it stays empty, the loop
        // below doesn't run and the button only moves on.
        if (const auto* boost = std::get_if<BoostInfo>(&current_->info)) {
            stackId = boost->boostID;
        } else if (const auto* cash = std::get_if<InstantCashInfo>(&current_->info)) {
            stackId = cash->instantCashID;
            kind = InventoryItemType::InstantCash;
        }
        const auto& stacks = InventoryController::instance().boostInventoryItemSeq;
        for (std::int32_t i = 0; !stackId.empty() && i < stacks->count(); ++i) {
            const BoostInventoryItemPtr stack = stacks->get(i);
            // Kind and id must both match, so a boost and an instant cash with the same id are not
            // mixed up. The popup adds nothing to the inventory itself: the stack must already be
            // there, or nothing is used.
            if (stack->type() == kind && stack->id == stackId) {
                // Stops at the first match, so one press uses one unit. The useItem function must
                // be installed by now, since calling an empty std::function throws.
                ReceivedItemsNeighbours::instance().useItem(stack);
                break;
            }
        }
    }
    displayNext();
}

// Ends only the waiting: entries still in the queue stay there for the next ShowQueue. Without an
// open walk there is nothing to reject.
void ConfirmReceiveInventoryPopupUIPanel::cleanUp() {
    if (!promise) return;
    const auto dropped = *promise;
    promise.reset();
    dropped.reject("Forced Clean Up");
}

}  // namespace Brask::Quarvel
