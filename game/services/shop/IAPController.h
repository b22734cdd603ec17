#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/AnalyticsController.h"
#include "platform/store/InAppStore.h"

namespace Brask::Quarvel {

// The store-purchase controller: sets the in-app store up with the product
// rows, starts store purchases, checks and delivers completed ones through
// `ShopController::DeliverProduct` and restores earlier ones. A completion is
// delivered only when its receipt is signed by the store's key, names the
// reported product (a store row of the table) and its transaction id was
// never delivered, or it gives back a lasting (non-consumable, counted)
// product the profile no longer holds, as after a player reset; the id is
// then recorded and saved, and the store is told
// the transaction is finished only once that save has completed. Lazily
// made; one per program. Main thread only.
class IAPController {
public:
    // The save entry of the delivered transaction ids.
    static constexpr const char* kSaveName = "storeTransactions.byte";

    [[nodiscard]] static IAPController& instance();
    // Test only: the next instance() is a new, unconfigured controller.
    static void resetForTests();

    IAPController();
    ~IAPController();
    IAPController(const IAPController&) = delete;
    IAPController& operator=(const IAPController&) = delete;

    // The store and the public key (PEM) its receipts are checked with; the
    // store's set-up starts at once with every store row of "IAPShopInfo"
    // (the table and the save must have loaded). Replaces an earlier store;
    // none leaves the game without a store.
    void configure(std::shared_ptr<Platform::Store::InAppStore> store, std::string publicKeyPem);

    // The store is set up and the internet reachable.
    [[nodiscard]] bool IsInitialized() const;
    // Runs action at once when the store is set up, else once when it becomes so.
    void registerOnInitialized(std::function<void()> action);
    // Starts the store's purchase of productId; nothing while the store is
    // not set up or another purchase is in progress.
    void BuyProductID(const std::string& productId);
    // Asks the store to report earlier purchases again.
    void RestorePurchase();
    // A store purchase is between its start and the handling of its completion.
    [[nodiscard]] bool purchaseInProgress() const;

    // The price shown for a store product: "$" and the row's cost while the
    // store is not set up, else the store's price text (for "JPY" with "¥"
    // in place of the full-width sign).
    [[nodiscard]] std::string FetchProductLocalizedPrice(const std::string& productId) const;
    // Forwards a completed store purchase to the analytics.
    static void RegisterAnalytics(const StoreProduct& product);

    // The transaction ids delivered so far, in delivery order.
    [[nodiscard]] const std::vector<std::string>& deliveredTransactions() const;
    // The save owner of the delivered ids; a player reset keeps them, so a
    // consumable purchase is never delivered twice.
    static void registerSaveOwner();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Brask::Quarvel
