#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace LumTest {

// An HTTP server on 127.0.0.1 at a free port, answering from its own
// threads what the test scripts, and recording what it was asked. A HEAD
// request is answered from the GET route of its path, without the body.
// Stopped (and joined) on destruction; a delayed answer is cut short then.
class LoopbackHttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string path;
        Headers headers;
        std::string body;

        // The value of the header named name (any case), or "" when absent.
        [[nodiscard]] std::string header(std::string_view name) const;
        [[nodiscard]] bool hasHeader(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Waited on the server's thread before answering.
        std::chrono::milliseconds delay{0};
        // Further header lines ("Location" of a redirect).
        Headers headers{};
    };

    // Starts listening at once. Throws std::runtime_error when it cannot.
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Answers method ("GET", "POST", "PUT") on path with reply. Set routes
    // before the first request.
    void route(const std::string& method, const std::string& path, Reply reply);

    [[nodiscard]] int port() const noexcept;
    // "http://127.0.0.1:{port}" + path.
    [[nodiscard]] std::string url(std::string_view path) const;
    // Every request received so far, in order of arrival.
    [[nodiscard]] std::vector<Request> requests() const;

    // Runs step (one frame) until done holds, pausing a millisecond between
    // frames so the server's threads get time; false when limit of real
    // time passed first.
    template <class Step, class Done>
    static bool runUntil(Step step, Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace LumTest
