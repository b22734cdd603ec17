#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/WebTransport.h"

namespace Platform {

// Carries http and https requests through one libcurl multi handle that
// `pump` drives without blocking, so answers arrive on the main thread in
// the frame loop. Peers' certificates are verified; other schemes are
// refused. Redirects are followed here, not by libcurl, up to 32 of them and
// only where `refusedRedirect` allows; a refused one fails the request. A
// 303, and a 301 or 302 of a POST, go on as a GET without the body.
class CurlTransport final : public WebTransport {
public:
    // Throws EngineException when libcurl cannot start.
    CurlTransport();
    ~CurlTransport() override;

    // Why a redirect from the address `from` to `to` is not followed, or
    // nothing when it may be: `to` must be an http or https address, never
    // http after https, and with `credentials` (the request carries an
    // authorization, a cookie or a user in its address) on the same host and
    // port, since the check of where credentials may go saw only the first.
    [[nodiscard]] static std::optional<std::string> refusedRedirect(std::string_view from, std::string_view to,
                                                                    bool credentials);

    void start(std::shared_ptr<WebExchange> exchange) override;
    void cancel(const WebExchange& exchange) override;
    void pump() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
