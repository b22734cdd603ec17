#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/InAppStore.h"

namespace Platform::Store {

// The in-app store over HTTP (the stand-in's protocol, see StoreStandIn).
// Requests run on a thread of its own, which also asks for news of the open
// dialog while the store is set up; every listener call is handed to the
// main thread through `post` (the engine's main-thread queue), never made
// on the store's thread. A request without an answer in time, or with an
// answer that is not the protocol's, fails what it was for: a set-up
// reports Unavailable, a purchase (also while its dialog is open) fails
// Unavailable; a paid purchase is never lost that way, the store reports it
// again at the next set-up. Destroying it stops and joins its thread; calls
// already handed to the main thread then do nothing.
class HttpInAppStore final : public InAppStore {
public:
    using Post = std::function<void(std::function<void()>)>;

    struct Options {
        std::chrono::milliseconds timeout{5000};
        std::chrono::milliseconds pollInterval{100};
    };

    HttpInAppStore(std::string host, Post post, Options options);
    HttpInAppStore(std::string host, Post post) : HttpInAppStore(std::move(host), std::move(post), Options{}) {}
    ~HttpInAppStore() override;
    HttpInAppStore(const HttpInAppStore&) = delete;
    HttpInAppStore& operator=(const HttpInAppStore&) = delete;

    void initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    void purchase(const std::string& productId) override;
    void finishTransaction(const std::string& transactionId) override;
    void restore() override;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Platform::Store
