#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Platform::Store {

// The store's signing key (RSA-2048, signatures PKCS #1 v1.5 over SHA-256)
// and the receipts it signs:
//   {"Store": "StandIn", "TransactionID": id, "Payload": text}
// where the payload is the JSON text {"json": data, "signature": Base64}
// and data the JSON text {"productId", "transactionId", "purchaseTime" (Unix ms)}.
// Any thread; a signer is not shared between threads.
class ReceiptSigner {
public:
    static constexpr const char* kKeyFileName = "store-key.pem";

    // The key kept in folder, made and written there (owner-only) on first
    // use. Throws std::runtime_error when it cannot be read or written.
    [[nodiscard]] static ReceiptSigner openOrCreate(const std::filesystem::path& folder);
    // A new key kept nowhere.
    [[nodiscard]] static ReceiptSigner generate();

    ReceiptSigner(ReceiptSigner&&) noexcept;
    ReceiptSigner& operator=(ReceiptSigner&&) noexcept;
    ~ReceiptSigner();

    // The public half, PEM text ("-----BEGIN PUBLIC KEY-----").
    [[nodiscard]] const std::string& publicKeyPem() const noexcept { return publicKeyPem_; }
    // The Base64 signature of text.
    [[nodiscard]] std::string sign(const std::string& text) const;
    [[nodiscard]] std::string receipt(const std::string& productId, const std::string& transactionId,
                                      std::int64_t purchaseTimeMs) const;

private:
    struct Key;
    explicit ReceiptSigner(std::unique_ptr<Key> key);

    std::unique_ptr<Key> key_;
    std::string publicKeyPem_;
};

// Whether signatureBase64 is the signature of data by the key whose public
// half is publicKeyPem; false for any malformed input.
[[nodiscard]] bool verifySignature(const std::string& publicKeyPem, const std::string& data,
                                   const std::string& signatureBase64);

// The signed purchase data, and a receipt of given parts (the stand-in's
// forgeries are made so).
[[nodiscard]] std::string purchaseData(const std::string& productId, const std::string& transactionId,
                                       std::int64_t purchaseTimeMs);
[[nodiscard]] std::string assembleReceipt(const std::string& transactionId, const std::string& data,
                                          const std::string& signatureBase64);

}  // namespace Platform::Store
