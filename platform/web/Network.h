#pragma once

#include <memory>

#include "platform/web/NetworkReachability.h"
#include "platform/web/WebTransport.h"

namespace Platform {

class WebRequest;

// The device's network: its reachability and the transport that carries
// web requests. Requests in flight are pumped once a frame, inside the
// engine's frame loop (where it advances operations), and finish there on
// the main thread. Requests of an engine that has gone are forgotten when
// the next one is sent. Main thread only.
class Network {
public:
    Network() = delete;

    // Reachable through a local network until set.
    [[nodiscard]] static NetworkReachability internetReachability() noexcept;
    static void setInternetReachability(NetworkReachability reachability) noexcept;

    // The transport of http and https requests sent from now on; nothing
    // puts libcurl's back. Requests already sent stay on theirs. "file:"
    // URLs are always read from the device.
    static void setTransport(std::shared_ptr<WebTransport> transport);

    // Cancels every request in flight without finishing it, and puts
    // libcurl and local-network reachability back.
    static void resetForTests();

private:
    friend class WebRequest;

    // Starts the request on its transport and keeps it until it finishes.
    // Throws EngineException without an engine.
    static std::shared_ptr<WebTransport> begin(const std::shared_ptr<WebRequest>& request);
    // Once a frame: moves the transports on and finishes what has ended.
    static void pump();
    // Makes sure a pump runs in the coming frame.
    static void arm();
    // Cancels and forgets every request in flight, unfinished.
    static void forgetAll();
};

}  // namespace Platform
