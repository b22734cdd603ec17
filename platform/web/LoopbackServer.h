#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Platform::Web {

// An HTTP server on 127.0.0.1 at a free port for the service stand-ins:
// every POST goes to one handler on the server's own threads. It serves at
// once, stops (and joins) on destruction, and can be taken down and brought
// up again on the same port. Any thread.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        // The "Authorization" and "X-Authorization" values, "" for none.
        std::string authorization;
        std::string xAuthorization;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Reply(const Request&)>;

    // Throws std::runtime_error naming the service when it cannot bind.
    LoopbackServer(std::string serviceName, Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] int port() const noexcept;
    // "http://127.0.0.1:{port}".
    [[nodiscard]] std::string host() const;

    // Refuses connections (the port closed) until brought up again.
    void setDown(bool down);
    [[nodiscard]] bool down() const;

    // For a handler holding its answer back: waits for delay, or less when
    // the server stops meanwhile.
    void hold(std::chrono::milliseconds delay) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Web
