#pragma once

#include <memory>

#include "platform/web/WebTransport.h"

namespace Platform {

// Carries http and https requests through one libcurl multi handle that
// `pump` drives without blocking, so answers arrive on the main thread in
// the frame loop. Peers' certificates are verified; redirects are followed
// (up to 32, http and https only); other schemes are refused.
class CurlTransport final : public WebTransport {
public:
    // Throws EngineException when libcurl cannot start.
    CurlTransport();
    ~CurlTransport() override;

    void start(std::shared_ptr<WebExchange> exchange) override;
    void cancel(const WebExchange& exchange) override;
    void pump() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
