#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/analytics/AnalyticsController.h"

namespace Brask::Quarvel {

// The store-purchase controller: sets the in-app store up with the product
// rows, starts store purchases, checks and delivers completed ones through
// `ShopController::DeliverProduct` and restores earlier ones. Lazily made;
// one per program. Main thread only.
class IAPController {
public:
    [[nodiscard]] static IAPController& instance();
    // Test only: the next instance() is a new, unconfigured controller.
    static void resetForTests();

    IAPController();
    ~IAPController();
    IAPController(const IAPController&) = delete;
    IAPController& operator=(const IAPController&) = delete;

    // The store is set up and the internet reachable.
    [[nodiscard]] bool IsInitialized() const;
    // Runs action at once when the store is set up, else once when it becomes so.
    void registerOnInitialized(std::function<void()> action);
    // Starts the store's purchase of productId; nothing while the store is not set up.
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

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Brask::Quarvel
