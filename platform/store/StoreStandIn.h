#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/InAppStore.h"

namespace Platform::Store {

// The stand-in for the device's in-app store: an HTTP server on 127.0.0.1 at
// a free port, on threads of its own, speaking the protocol of
// `HttpInAppStore` (POST, JSON bodies):
//   "/store/setUp"    {"products": [{"id", "kind"}]} -> {"products": [...], "unfinished": [transaction...]}
//   "/store/purchase" {"productId"}                  -> {"dialog": true} | {"failed": reason}
//   "/store/poll"     {}                             -> {"events": [{"completed": transaction} | {"failed": {"productId", "reason"}}]}
//   "/store/finish"   {"transactionId"}              -> {}
//   "/store/restore"  {}                             -> {"transactions": [transaction...]}
// It keeps its state in a folder: its signing key (made on first use) and
// every transaction it completed, unfinished ones reported again at every
// set-up until finished, also after a restart on the same folder. A
// purchase opens its dialog, which waits for a hook to answer it. It stops
// (and joins) on destruction. Its hooks may be used from any thread.
class StoreStandIn {
public:
    static constexpr const char* kStateFileName = "transactions.json";

    // Throws std::runtime_error when it cannot bind or use the folder.
    StoreStandIn(std::filesystem::path folder, std::vector<Product> catalogue);
    ~StoreStandIn();
    StoreStandIn(const StoreStandIn&) = delete;
    StoreStandIn& operator=(const StoreStandIn&) = delete;

    // "http://127.0.0.1:{port}".
    [[nodiscard]] std::string host() const;
    // The public half of its signing key, PEM text: the game's setting.
    [[nodiscard]] std::string publicKeyPem() const;

    // The open dialog's product; none when no dialog is open.
    [[nodiscard]] std::optional<std::string> dialog() const;
    // Answer the open dialog; false when none is open. Pay completes the
    // purchase with a new transaction and a signed receipt.
    bool pay();
    bool cancel();
    bool fail();

    // No answer: requests are held past any client's patience and dropped.
    void setSilent(bool silent);
    // Answers that are not JSON.
    void setGarbage(bool garbage);
    // Refuses connections until brought up again on the same port.
    void setDown(bool down);

    // The last completion reported again; false before the first.
    bool repeatLast();
    // A completion of productId signed by a key not its own, or rightly
    // signed for signedProductId.
    void forgeSignature(const std::string& productId);
    void forgeProduct(const std::string& productId, const std::string& signedProductId);

    [[nodiscard]] std::vector<Transaction> unfinished() const;
    // The requests' paths and bodies, polls left out.
    struct Request {
        std::string path;
        std::string body;
    };
    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Store
