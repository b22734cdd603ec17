// Fuzz target for what the store hands the game: a receipt as the purchase
// controller takes it apart and checks its signature, and the store's
// answers as its client reads products and transactions from them. Any
// bytes are either read or refused; nothing throws, nothing is trusted
// that the key did not sign.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "game/services/shop/StoreReceipt.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/StoreProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once per process: no key is kept in the repository.
    static const Platform::Store::ReceiptSigner signer = Platform::Store::ReceiptSigner::generate();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto purchase = Brask::Quarvel::readStoreReceipt(text)) {
        if (Platform::Store::verifySignature(signer.publicKeyPem(), purchase->data, purchase->signature)) __builtin_trap();
    }
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_object()) {
        for (const char* list : {"products", "unfinished", "transactions", "events"}) {
            const auto member = answer.find(list);
            if (member == answer.end() || !member->is_array()) continue;
            for (const nlohmann::json& entry : *member) {
                (void)Platform::Store::protocol::productFrom(entry);
                (void)Platform::Store::protocol::transactionFrom(entry);
            }
        }
    }
    return 0;
}
