/*
 * Converts transactions, products and failure reasons to and from the JSON and text of the store
 * protocol. Reading treats its input as outside data: a wrong shape gives nullopt, and an unknown
 * reason falls back to Failed. Member names must stay the same in each writer and its reader.
 */
#include "platform/store/StoreProtocol.h"

#include <array>

namespace Platform::Store::protocol {

using Json = nlohmann::json;

namespace {
// A missing member and one of another type both give nullopt; calling get on a non-string would
// throw.
std::optional<std::string> text(const Json& json, const char* name) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}
// reasonFrom knows just the reasons listed here, so a new FailureReason left out of the list would
// be read back as Failed.
constexpr std::array kReasons{FailureReason::Cancelled, FailureReason::Failed, FailureReason::Unavailable,
                              FailureReason::UnknownProduct};
}  // namespace

Json toJson(const Transaction& transaction) {
    return Json{{"productId", transaction.productId},
                {"transactionId", transaction.transactionId},
                {"receipt", transaction.receipt}};
}

Json toJson(const Product& product) {
    return Json{{"id", product.id},
                {"kind", static_cast<int>(product.kind)},
                {"priceText", product.priceText},
                {"price", product.price},
                {"isoCurrencyCode", product.isoCurrencyCode},
                {"title", product.title},
                {"description", product.description}};
}

std::optional<Transaction> transactionFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    std::optional<std::string> productId = text(json, "productId");
    std::optional<std::string> transactionId = text(json, "transactionId");
    std::optional<std::string> receipt = text(json, "receipt");
    // An empty transaction id is refused, as finishTransaction goes by that id; an empty product
    // id or receipt passes.
    if (!productId || !transactionId || !receipt || transactionId->empty()) return std::nullopt;
    return Transaction{std::move(*productId), std::move(*transactionId), std::move(*receipt)};
}

std::optional<Product> productFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto kind = json.find("kind");
    std::optional<std::string> id = text(json, "id");
    std::optional<std::string> priceText = text(json, "priceText");
    std::optional<std::string> price = text(json, "price");
    std::optional<std::string> iso = text(json, "isoCurrencyCode");
    if (!id || !priceText || !price || !iso || kind == json.end() || !kind->is_number_integer()) return std::nullopt;
    const int kindValue = kind->get<int>();
    // The bounds follow ProductKind: 2 becomes Subscription, 3 is refused, and a new kind needs a
    // higher limit.
    if (kindValue < 0 || kindValue > 2) return std::nullopt;
    // A missing title or description becomes empty text and does not refuse the product.
    return Product{std::move(*id),    static_cast<ProductKind>(kindValue), std::move(*priceText), std::move(*price),
                   std::move(*iso),   text(json, "title").value_or(""),     text(json, "description").value_or("")};
}

std::string reasonText(FailureReason reason) { return nameOf(reason); }

FailureReason reasonFrom(const std::string& value) {
    for (const FailureReason reason : kReasons) {
        if (value == nameOf(reason)) return reason;
    }
    return FailureReason::Failed;
}

}  // namespace Platform::Store::protocol
