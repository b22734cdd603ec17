#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform::Store {

// How the store sells a product.
enum class ProductKind : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product the game asks the store to sell.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;

    friend bool operator==(const ProductDefinition&, const ProductDefinition&) = default;
};

// A product as the store sells it: its price as the store shows it and that
// price's ISO 4217 currency code.
struct Product {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    // The price as the store shows it ("$0.99") and as a decimal ("0.99").
    std::string priceText;
    std::string price;
    std::string isoCurrencyCode;
    std::string title;
    std::string description;

    friend bool operator==(const Product&, const Product&) = default;
};

// A paid purchase the store has not been told is finished. The receipt is
// outside text: whoever takes it checks it before trusting any of it.
struct Transaction {
    std::string productId;
    std::string transactionId;
    std::string receipt;

    friend bool operator==(const Transaction&, const Transaction&) = default;
};

enum class FailureReason { Cancelled, Failed, Unavailable, UnknownProduct };

[[nodiscard]] const char* nameOf(FailureReason reason) noexcept;

// What the store tells the game, always on the main thread. A missing member is skipped.
struct StoreListener {
    std::function<void(std::vector<Product>)> setUp;
    std::function<void(FailureReason)> setUpFailed;
    // A paid purchase: new, repeated, restored or re-reported at set-up. It
    // comes back at every set-up until `finishTransaction` of its id.
    std::function<void(Transaction)> completed;
    std::function<void(std::string productId, FailureReason)> failed;
};

// The device's in-app store. `initialize` once, with every product the game
// sells; then purchases open the store's own dialog, whose outcome comes to
// the listener. Main thread only.
class InAppStore {
public:
    virtual ~InAppStore() = default;

    // Set-up with the products; afterwards every unfinished transaction is
    // reported as completed. The listener replaces any earlier one.
    virtual void initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    virtual void purchase(const std::string& productId) = 0;
    // The game has kept what the transaction gave: the store forgets it.
    virtual void finishTransaction(const std::string& transactionId) = 0;
    // Reports earlier purchases again as completions.
    virtual void restore() = 0;
};

}  // namespace Platform::Store
