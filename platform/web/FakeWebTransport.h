#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/web/WebTransport.h"

namespace Platform {

// A scripted transport for tests: answers are given per method and URL,
// requests are recorded, and time runs on the engine's unscaled clock, so
// every outcome is deterministic. Main thread only.
class FakeWebTransport final : public WebTransport {
public:
    struct Response {
        std::int64_t status = 200;
        // "Content-Length" of the body is added unless given.
        WebHeaders headers;
        std::string body;
        // Pumps (frames) until the answer is whole, at least 1; the body
        // arrives in equal parts over them.
        int frames = 1;
        // Fails as a connection error with this text instead of answering.
        std::optional<std::string> transportError;
        // Never answers: the request ends only by its time-out or an abort.
        bool silent = false;
    };

    struct Sent {
        std::string method;
        std::string url;
        WebHeaders headers;
        std::string body;
        std::chrono::milliseconds timeout;
    };

    // A new fake, installed as the network's transport.
    [[nodiscard]] static std::shared_ptr<FakeWebTransport> install();

    // Queues an answer for requests with this method and URL; they take the
    // queued answers in turn, and the last one answers every later request.
    // A request nothing answers fails with "Cannot connect to destination host".
    void respond(const std::string& method, const std::string& url, Response response);

    // Every request started, in order.
    [[nodiscard]] const std::vector<Sent>& sent() const noexcept { return sent_; }
    // Requests started and not yet finished or cancelled.
    [[nodiscard]] std::size_t inFlight() const noexcept { return flights_.size(); }

    void start(std::shared_ptr<WebExchange> exchange) override;
    void cancel(const WebExchange& exchange) override;
    void pump() override;

private:
    struct Flight {
        std::shared_ptr<WebExchange> exchange;
        Response response;
        double startTime = 0.0;
        int pumps = 0;
    };

    [[nodiscard]] Response take(const std::string& method, const std::string& url);
    // Whether the flight has ended.
    [[nodiscard]] bool advance(Flight& flight, double now);

    std::map<std::pair<std::string, std::string>, std::deque<Response>> scripts_;
    std::vector<Sent> sent_;
    std::vector<Flight> flights_;
};

}  // namespace Platform
