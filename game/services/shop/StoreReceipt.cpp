/*
 * Unpacks a store receipt by parsing JSON three times, because each layer is carried as text
 * inside the one around it: the receipt, its payload, then the signed purchase data. A layer that
 * fails to parse or lacks a text member ends the read, so a caller gets all four fields or none.
 */
#include "game/services/shop/StoreReceipt.h"

#include <nlohmann/json.hpp>

namespace Brask::Quarvel {

namespace {
constexpr std::size_t kMaxReceiptBytes = 64 * 1024;

std::optional<std::string> textMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return std::nullopt;
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

// With exceptions off, bad JSON gives a discarded value, which is no object, so textMember answers
// none for it.
nlohmann::json parsed(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }
}  // namespace

std::optional<SignedPurchase> readStoreReceipt(const std::string& receipt) {
    if (receipt.size() > kMaxReceiptBytes) return std::nullopt;
    const std::optional<std::string> payload = textMember(parsed(receipt), "Payload");
    if (!payload) return std::nullopt;
    const nlohmann::json signedPart = parsed(*payload);
    std::optional<std::string> data = textMember(signedPart, "json");
    std::optional<std::string> signature = textMember(signedPart, "signature");
    if (!data || !signature) return std::nullopt;
    const nlohmann::json purchase = parsed(*data);
    std::optional<std::string> productId = textMember(purchase, "productId");
    std::optional<std::string> transactionId = textMember(purchase, "transactionId");
    if (!productId || !transactionId) return std::nullopt;
    return SignedPurchase{std::move(*data), std::move(*signature), std::move(*productId), std::move(*transactionId)};
}

}  // namespace Brask::Quarvel
