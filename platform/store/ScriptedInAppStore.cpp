/*
 * Plays the store in memory, with hooks that answer for the user or send bad receipts. initialize
 * leads to answerSetUp, which offers the priced products and then reports unfinished transactions
 * again; purchase only opens a dialog, and pay, cancel or fail settles it. A paid transaction goes
 * into both unfinished_ and completedAll_: finishTransaction removes it from the first, while
 * restore replays the second. Completions of every kind reach the listener through complete.
 */
#include "platform/store/ScriptedInAppStore.h"

#include <algorithm>
#include <utility>

namespace Platform::Store {

namespace {
// Key making is slow: one honest and one forging key serve every test of the process.
const ReceiptSigner& processSigner() {
    static const ReceiptSigner signer = ReceiptSigner::generate();
    return signer;
}
// A different key from processSigner's, so its signatures do not verify against publicKeyPem().
const ReceiptSigner& forgingSigner() {
    static const ReceiptSigner signer = ReceiptSigner::generate();
    return signer;
}
constexpr std::int64_t kPurchaseTimeMs = 1'700'000'000'000;
}  // namespace

ScriptedInAppStore::ScriptedInAppStore(std::map<std::string, Price> prices) : prices_(std::move(prices)) {}

const std::string& ScriptedInAppStore::publicKeyPem() const { return processSigner().publicKeyPem(); }

void ScriptedInAppStore::initialize(std::vector<ProductDefinition> products, StoreListener listener) {
    definitions_ = std::move(products);
    listener_ = std::move(listener);
    setUp_ = false;
    dialog_.reset();
    ++initializeCount_;
    if (!holdSetUp_) answerSetUp();
}

void ScriptedInAppStore::answerSetUp() {
    if (failSetUp_) {
        if (listener_.setUpFailed) listener_.setUpFailed(FailureReason::Unavailable);
        return;
    }
    std::vector<Product> products;
    for (const ProductDefinition& definition : definitions_) {
        const auto price = prices_.find(definition.id);
        if (price == prices_.end()) continue;
        products.push_back(Product{definition.id, definition.kind, price->second.priceText, price->second.price,
                                   price->second.isoCurrencyCode, definition.id, definition.id});
    }
    // Set before the callbacks, so a listener may already call purchase from inside setUp.
    setUp_ = true;
    if (listener_.setUp) listener_.setUp(std::move(products));
    // A copy: the listener may finish transactions while they are reported.
    for (const Transaction& transaction : std::vector<Transaction>(unfinished_)) complete(transaction);
}

void ScriptedInAppStore::purchase(const std::string& productId) {
    purchases_.push_back(productId);
    const bool known = std::ranges::any_of(definitions_, [&](const ProductDefinition& d) { return d.id == productId; });
    if (!setUp_ || !known || !prices_.contains(productId)) {
        if (listener_.failed)
            listener_.failed(productId, setUp_ ? FailureReason::UnknownProduct : FailureReason::Unavailable);
        return;
    }
    dialog_ = productId;
}

void ScriptedInAppStore::finishTransaction(const std::string& transactionId) {
    finished_.push_back(transactionId);
    std::erase_if(unfinished_, [&](const Transaction& t) { return t.transactionId == transactionId; });
}

void ScriptedInAppStore::restore() {
    for (const Transaction& transaction : std::vector<Transaction>(completedAll_)) complete(transaction);
}

void ScriptedInAppStore::pay() {
    if (!dialog_) return;
    // Cleared before the listener hears of it, so a purchase made from inside the callback opens a
    // dialog that stays open.
    const std::string productId = *std::exchange(dialog_, std::nullopt);
    const std::string id = "scripted-" + std::to_string(nextTransaction_++);
    const Transaction transaction{productId, id, processSigner().receipt(productId, id, kPurchaseTimeMs)};
    // Recorded before it is reported: a listener that finishes the transaction at once must find
    // it in unfinished_, or it would come back at the next set-up.
    unfinished_.push_back(transaction);
    completedAll_.push_back(transaction);
    last_ = transaction;
    complete(transaction);
}

void ScriptedInAppStore::cancel() { answerDialog(FailureReason::Cancelled); }
void ScriptedInAppStore::fail() { answerDialog(FailureReason::Failed); }

void ScriptedInAppStore::answerDialog(FailureReason reason) {
    if (!dialog_) return;
    const std::string productId = *std::exchange(dialog_, std::nullopt);
    if (listener_.failed) listener_.failed(productId, reason);
}

void ScriptedInAppStore::repeatLast() {
    // last_ is set by pay alone, so forged, garbage and test-written completions are not repeated,
    // while a transaction already finished still is.
    if (last_) complete(*last_);
}

void ScriptedInAppStore::forgeSignature(const std::string& productId) {
    // The counter is shared with pay, so numbers are not reused: a first pay gives "scripted-1", a
    // forgery after it "forged-2". The forgery is not kept in unfinished_ or completedAll_, so
    // neither set-up nor restore reports it.
    const std::string id = "forged-" + std::to_string(nextTransaction_++);
    complete(Transaction{productId, id, forgingSigner().receipt(productId, id, kPurchaseTimeMs)});
}

void ScriptedInAppStore::forgeProduct(const std::string& productId, const std::string& signedProductId) {
    const std::string id = "forged-" + std::to_string(nextTransaction_++);
    // The signature verifies and the transaction ids agree; what gives it away is the product in
    // the signed data, when signedProductId differs from productId.
    complete(Transaction{productId, id, processSigner().receipt(signedProductId, id, kPurchaseTimeMs)});
}

void ScriptedInAppStore::sendGarbage(const std::string& productId) {
    const std::string id = "garbage-" + std::to_string(nextTransaction_++);
    complete(Transaction{productId, id, "{\"Payload\": 12, not json"});
}

std::string ScriptedInAppStore::sign(const std::string& text) const { return processSigner().sign(text); }

std::vector<Transaction> ScriptedInAppStore::unfinished() const { return unfinished_; }

void ScriptedInAppStore::complete(const Transaction& transaction) {
    if (listener_.completed) listener_.completed(transaction);
}

}  // namespace Platform::Store
