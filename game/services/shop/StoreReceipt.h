#pragma once

#include <optional>
#include <string>

namespace Brask::Quarvel {

// A store receipt taken apart, not yet trusted: the signed purchase data as
// it stands, its signature, and what the data names.
struct SignedPurchase {
    std::string data;
    std::string signature;
    std::string productId;
    std::string transactionId;
};

// Reads {"Payload": text} whose text is {"json": data, "signature": text}
// and data {"productId", "transactionId", ...}; none for anything else
// (and for receipts over 64 KiB).
[[nodiscard]] std::optional<SignedPurchase> readStoreReceipt(const std::string& receipt);

}  // namespace Brask::Quarvel
