/*
 * Runs store purchases from the request to the finished transaction. configure gives the store its
 * product list and listener; BuyProductID and RestorePurchase then start work whose result arrives
 * in onCompleted. There the receipt is checked, the product delivered, the transaction id recorded
 * and the game saved, and only after a successful save is the transaction finished. An unfinished
 * transaction is reported again by the store, and the recorded ids decide how such a repeat is
 * treated. All of this lives in a shared State that the callbacks hold weakly.
 */
#include "game/services/shop/IAPController.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/profile/UserProfileController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/shop/ShopController.h"
#include "game/services/shop/StoreReceipt.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Debug.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/web/Network.h"

namespace Brask::Quarvel {

using Platform::Store::FailureReason;
using Platform::Store::InAppStore;
using Platform::Store::Product;
using Platform::Store::ProductDefinition;
using Platform::Store::Transaction;

// Must be owned by a shared_ptr: weak_from_this() is empty otherwise, and the callbacks built from
// it would do nothing.
struct IAPController::State : std::enable_shared_from_this<State> {
    std::shared_ptr<InAppStore> store;
    std::string publicKeyPem;
    // True from the store's product list until the next configure; network loss does not change
    // it.
    bool setUp = false;
    // Set by BuyProductID and cleared by a completed or failed purchase or by configure.
    bool inProgress = false;
    std::map<std::string, Product> products;
    std::vector<std::function<void()>> onInitialized;
    // The ids in the order they were recorded, as saved; deliveredSet holds the same ids for
    // lookup, so both must change together.
    std::vector<std::string> delivered;
    std::set<std::string> deliveredSet;
    // Delivered but not yet known to be saved, and whether a save for it is on its way.
    std::map<std::string, bool> unsaved;

    void configure(std::shared_ptr<InAppStore> newStore, std::string key);
    void onSetUp(std::vector<Product> list);
    void onCompleted(const Transaction& transaction);
    void finishAfterSave(const std::string& transactionId);
    void refuse(const Transaction& transaction, const char* why);

    // Store callbacks reach a state that may have been replaced (a test reset): only a live one acts.
    template <class... Args, class F>
    auto guarded(F member) {
        // The locked pointer keeps the state alive for the whole member call, even if the
        // controller is reset during it.
        return [weak = weak_from_this(), member](Args... args) {
            if (const std::shared_ptr<State> self = weak.lock()) ((*self).*member)(std::move(args)...);
        };
    }
};

namespace {
std::optional<IAPController>& slot() {
    static std::optional<IAPController> controller;
    return controller;
}

bool reachable() { return Platform::Network::internetReachability() != Platform::NetworkReachability::NotReachable; }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. from must not be empty, as an empty match would never end the loop.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

// Starts over with a new store, but keeps the delivered ids, the unsaved entries and the waiting
// actions, which are still valid for it. A null store leaves the controller not set up.
void IAPController::State::configure(std::shared_ptr<InAppStore> newStore, std::string key) {
    store = std::move(newStore);
    publicKeyPem = std::move(key);
    setUp = false;
    inProgress = false;
    products.clear();
    if (!store) return;
    std::vector<ProductDefinition> definitions;
    // Without USD rows the store is still initialized, with an empty list.
    if (IapInfoManager::instance()->lookup().contains(IAPCostType::USD)) {
        for (const IapInfoManager::Row& row : IapInfoManager::instance()->lookup()[IAPCostType::USD])
            definitions.push_back(
                ProductDefinition{row->productId, static_cast<Platform::Store::ProductKind>(row->productType)});
    }
    Platform::Store::StoreListener listener;
    listener.setUp = guarded<std::vector<Product>>(&State::onSetUp);
    listener.setUpFailed = [](FailureReason reason) {
        Platform::Debug::logWarning(fmt::format("The store could not be set up: {0}", Platform::Store::nameOf(reason)));
    };
    listener.completed = guarded<Transaction>(&State::onCompleted);
    listener.failed = [weak = weak_from_this()](const std::string& productId, FailureReason reason) {
        const std::shared_ptr<State> self = weak.lock();
        if (!self) return;
        self->inProgress = false;
        Platform::Debug::log(fmt::format("Store purchase of {0} ended: {1}", productId, Platform::Store::nameOf(reason)));
    };
    store->initialize(std::move(definitions), std::move(listener));
}

void IAPController::State::onSetUp(std::vector<Product> list) {
    products.clear();
    // The key is copied before the product is moved. If an id comes twice, the first product
    // stays.
    for (Product& product : list) products.emplace(product.id, std::move(product));
    setUp = true;
    // setUp is already true here, so an action registered by one of these runs at once instead of
    // joining the list. Taking the list out first means each action runs once, even if the store
    // reports its set-up again.
    for (const std::function<void()>& action : std::exchange(onInitialized, {}))
        if (action) action();
}

namespace {
// A paid lasting product the profile no longer holds (a player reset cleared
// its purchase count): its restore gives it back. Only a product whose count
// the delivery raises can be told held; a consumable never is.
bool lastingProductLost(const std::string& productId) {
    IapInfoManager::Row row;
    return IapInfoManager::instance()->tryGetValue(productId, row) && row &&
           row->productType == ProductType::NonConsumable && row->oneTimePurchase &&
           UserProfileController::instance().GetIAPPurchasedTimes(productId) <= 0;
}
}  // namespace

// Handles new payments, restores and repeated reports alike. A recorded id is normally only
// finished; a new id, or a lasting product the profile has lost, goes through all receipt checks
// and is delivered.
void IAPController::State::onCompleted(const Transaction& transaction) {
    inProgress = false;
    const bool deliveredBefore = deliveredSet.contains(transaction.transactionId);
    if (deliveredBefore && !lastingProductLost(transaction.productId)) {
        // Delivered before: nothing again. Finished once its delivery is saved.
        const auto pending = unsaved.find(transaction.transactionId);
        // No entry means that the delivery is saved, or that the id came from a save file, so the
        // store can be told now. An entry with true has a save on its way, whose callback will
        // finish it; false means that save failed and another is started.
        if (pending == unsaved.end()) {
            store->finishTransaction(transaction.transactionId);
        } else if (!pending->second) {
            finishAfterSave(transaction.transactionId);
        }
        return;
    }
    const std::optional<SignedPurchase> purchase = readStoreReceipt(transaction.receipt);
    if (!purchase) return refuse(transaction, "unreadable receipt");
    if (!Platform::Store::verifySignature(publicKeyPem, purchase->data, purchase->signature))
        return refuse(transaction, "bad signature");
    // A correctly signed receipt can still belong to a different purchase, so both ids must match
    // the reported transaction.
    if (purchase->productId != transaction.productId || purchase->transactionId != transaction.transactionId)
        return refuse(transaction, "receipt of another purchase");
    IapInfoManager::Row row;
    if (!IapInfoManager::instance()->tryGetValue(transaction.productId, row) || !row ||
        row->costType != IAPCostType::USD)
        return refuse(transaction, "not a store product");

    const auto product = products.find(transaction.productId);
    StoreProduct analytics{transaction.productId, {}, {}, {}, {}, transaction.receipt};
    // A product missing from the store's list is still delivered; its analytics then carry only
    // the id and the receipt.
    if (product != products.end()) {
        analytics.localizedPriceText = product->second.price;
        analytics.isoCurrencyCode = product->second.isoCurrencyCode;
        analytics.localizedTitle = product->second.title;
        analytics.localizedDescription = product->second.description;
    }
    // A restore is no new purchase: counted once, when it was paid.
    if (!deliveredBefore) IAPController::RegisterAnalytics(analytics);
    // Delivery and recording both come before the save is requested, so that the goods and the id
    // can be saved together. A save with the goods but not the id would allow a second delivery
    // after a restart.
    ShopController::instance().DeliverProduct(*row);
    if (!deliveredBefore) {
        delivered.push_back(transaction.transactionId);
        deliveredSet.insert(transaction.transactionId);
    }
    finishAfterSave(transaction.transactionId);
}

// Finishing before the save would lose a paid product if the program ended in between, because the
// store would not report it again.
void IAPController::State::finishAfterSave(const std::string& transactionId) {
    unsaved[transactionId] = true;
    const auto saved = GameForShell::instance().save();
    saved.onSuccess([weak = weak_from_this(), transactionId](const LumEngine::Unit&) {
        const std::shared_ptr<State> self = weak.lock();
        // erase returns 0 when another save has already finished this transaction, so it is
        // finished once.
        if (!self || !self->unsaved.erase(transactionId) || !self->store) return;
        self->store->finishTransaction(transactionId);
    });
    // Not saved: left unfinished, so the store reports it again and it is tried again.
    saved.onFailure([weak = weak_from_this(), transactionId](const std::exception_ptr&) {
        const std::shared_ptr<State> self = weak.lock();
        if (!self) return;
        const auto pending = self->unsaved.find(transactionId);
        if (pending != self->unsaved.end()) pending->second = false;
    });
}

// Neither records nor finishes the transaction; the player only sees a general error.
void IAPController::State::refuse(const Transaction& transaction, const char* why) {
    // The receipt is outside text: never logged.
    Platform::Debug::logError(
        fmt::format("Store purchase of {0} not delivered: {1}", transaction.productId, why));
    ConfirmationPopupUIPanel::instance()->tell("Message_ServerErrorUnknown", "OK", ConfirmationPopupUIPanel::Avatar::Quit);
}

IAPController& IAPController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void IAPController::resetForTests() { slot().reset(); }

IAPController::IAPController() : state_(std::make_shared<State>()) {}
IAPController::~IAPController() = default;

void IAPController::configure(std::shared_ptr<InAppStore> store, std::string publicKeyPem) {
    state_->configure(std::move(store), std::move(publicKeyPem));
}

// Also asks for a network, so it can turn false again after set-up, while registerOnInitialized
// looks at set-up alone.
bool IAPController::IsInitialized() const { return state_->setUp && reachable(); }

// Runs the action during this call if set-up is done, otherwise once when it completes; an empty
// action is ignored.
void IAPController::registerOnInitialized(std::function<void()> action) {
    if (!action) return;
    if (state_->setUp) {
        action();
    } else {
        state_->onInitialized.push_back(std::move(action));
    }
}

void IAPController::BuyProductID(const std::string& productId) {
    if (!state_->setUp || !state_->store) return;
    // One store dialog at a time: a second tap must not start a second payment.
    if (state_->inProgress) {
        Platform::Debug::log(fmt::format("Store purchase of {0} refused: another purchase is in progress", productId));
        return;
    }
    // Set before the call: if the store answered during purchase(), setting it afterwards would
    // undo the clearing and block later purchases.
    state_->inProgress = true;
    state_->store->purchase(productId);
}

// Does not set inProgress; restored purchases pass through onCompleted like paid ones.
void IAPController::RestorePurchase() {
    if (state_->setUp && state_->store) state_->store->restore();
}

bool IAPController::purchaseInProgress() const { return state_->inProgress; }

// Prefers the store's own price text, with one currency sign replaced for JPY. Before set-up or
// for a product the store did not list, the table's cost is used: a cost of 4.99 gives "$4.99",
// and an unknown product gives just "$".
std::string IAPController::FetchProductLocalizedPrice(const std::string& productId) const {
    const auto product = state_->products.find(productId);
    if (state_->setUp && product != state_->products.end()) {
        return product->second.isoCurrencyCode == "JPY"
                   ? replaceAll(product->second.priceText, "\xEF\xBF\xA5", "\xC2\xA5")
                   : product->second.priceText;
    }
    IapInfoManager::Row row;
    return IapInfoManager::instance()->tryGetValue(productId, row) && row ? "$" + row->cost : std::string("$");
}

void IAPController::RegisterAnalytics(const StoreProduct& product) {
    AnalyticsController::instance().SendIAPPurchaseEvent(product);
}

const std::vector<std::string>& IAPController::deliveredTransactions() const { return state_->delivered; }

// The empty reset keeps the ids through a player reset, so an old consumable reported again is not
// delivered a second time.
void IAPController::registerSaveOwner() {
    SaveLoadHandler::registerOwner(
        SaveOwner::StoreTransactions,
        {.save = [] { SaveLoadHandler::writeSaveFile(kSaveName, instance().state_->delivered); },
         .load =
             [] {
                 // Merged, never replaced: an older save must not forget a delivery.
                 SaveLoadHandler::readSaveFileAs<std::vector<std::string>>(
                     kSaveName, [](const std::vector<std::string>& saved) {
                         State& state = *instance().state_;
                         for (const std::string& id : saved) {
                             // insert tells whether the id is new: with B and C in memory, a save
                             // holding A and B adds only A, giving B, C, A.
                             if (state.deliveredSet.insert(id).second) state.delivered.push_back(id);
                         }
                     });
             },
         .reset = {}});
}

}  // namespace Brask::Quarvel
