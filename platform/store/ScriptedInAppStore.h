#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/InAppStore.h"
#include "platform/store/ReceiptSigner.h"

namespace Platform::Store {

// An in-process store for tests: it sells the products it was given prices
// for, answers set-up at once (unless held or failing), and keeps a purchase
// dialog open until a hook answers it. Every listener call happens inside
// the call that caused it, on the test's (main) thread. Its receipts are
// signed with one key made once per process; the controller under test is
// given `publicKeyPem()`. Unfinished transactions outlive a new
// `initialize` (a restarted game), as the real store's do.
class ScriptedInAppStore final : public InAppStore {
public:
    struct Price {
        std::string priceText;
        std::string price;
        std::string isoCurrencyCode = "USD";
    };

    explicit ScriptedInAppStore(std::map<std::string, Price> prices);

    void initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    void purchase(const std::string& productId) override;
    void finishTransaction(const std::string& transactionId) override;
    void restore() override;

    [[nodiscard]] const std::string& publicKeyPem() const;

    // Set-up: held until `answerSetUp`, or failing.
    void holdSetUp(bool hold) { holdSetUp_ = hold; }
    void failSetUp(bool fail) { failSetUp_ = fail; }
    void answerSetUp();

    // The dialog's product, none when no dialog is open.
    [[nodiscard]] const std::optional<std::string>& dialog() const noexcept { return dialog_; }
    // Answers the open dialog (nothing when none is): pay completes it with a
    // new transaction, the others fail it.
    void pay();
    void cancel();
    void fail();
    // Reports the last completion again; nothing before the first.
    void repeatLast();
    // A completion of productId whose receipt is signed by another key, or
    // signed rightly for signedProductId, or not a receipt at all.
    void forgeSignature(const std::string& productId);
    void forgeProduct(const std::string& productId, const std::string& signedProductId);
    void sendGarbage(const std::string& productId);
    // A completion exactly as given, and the signature this store's key
    // gives any text: for receipts a test writes itself.
    void report(const Transaction& transaction) { complete(transaction); }
    [[nodiscard]] std::string sign(const std::string& text) const;

    [[nodiscard]] std::vector<Transaction> unfinished() const;
    [[nodiscard]] const std::vector<std::string>& finished() const noexcept { return finished_; }
    [[nodiscard]] const std::vector<std::string>& purchases() const noexcept { return purchases_; }
    [[nodiscard]] std::int32_t initializeCount() const noexcept { return initializeCount_; }
    [[nodiscard]] const std::vector<ProductDefinition>& definitions() const noexcept { return definitions_; }

private:
    void answerDialog(FailureReason reason);
    void complete(const Transaction& transaction);

    std::map<std::string, Price> prices_;
    std::vector<ProductDefinition> definitions_;
    StoreListener listener_;
    std::optional<std::string> dialog_;
    std::optional<Transaction> last_;
    std::vector<Transaction> unfinished_;
    std::vector<Transaction> completedAll_;
    std::vector<std::string> finished_;
    std::vector<std::string> purchases_;
    std::int32_t nextTransaction_ = 1;
    std::int32_t initializeCount_ = 0;
    bool setUp_ = false;
    bool holdSetUp_ = false;
    bool failSetUp_ = false;
};

}  // namespace Platform::Store
