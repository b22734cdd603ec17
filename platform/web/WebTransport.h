#pragma once

#include <memory>

#include "platform/web/WebExchange.h"

namespace Platform {

// What carries web requests: libcurl for the program, a scripted fake in
// tests. Main thread only; it writes answers into the exchanges only from
// `pump`, which the network runs once a frame while requests are in flight.
class WebTransport {
public:
    WebTransport() = default;
    WebTransport(const WebTransport&) = delete;
    WebTransport& operator=(const WebTransport&) = delete;
    virtual ~WebTransport() = default;

    // Begins carrying the exchange.
    virtual void start(std::shared_ptr<WebExchange> exchange) = 0;
    // Stops carrying it; nothing more is written into it.
    virtual void cancel(const WebExchange& exchange) = 0;
    // Moves every exchange on; finished ones are forgotten.
    virtual void pump() = 0;
};

}  // namespace Platform
