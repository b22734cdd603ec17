/*
 * Plays scripted answers to web exchanges without a network. `respond` fills a queue per method
 * and URL, `start` records the request and takes its answer from there, and each `pump` moves
 * every flight one step on until `advance` reports its end. Pumps count the progress of an answer,
 * while the engine's clock decides time-outs.
 */
#include "platform/web/FakeWebTransport.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/web/Network.h"

namespace Platform {

namespace {

// Without an engine the time stands at 0, so time-outs do not come due.
[[nodiscard]] double unscaledNow() {
    const Engine* engine = Engine::tryCurrent();
    return engine != nullptr ? engine->time().unscaledTimeAsDouble() : 0.0;
}

}  // namespace

std::shared_ptr<FakeWebTransport> FakeWebTransport::install() {
    auto fake = std::make_shared<FakeWebTransport>();
    Network::setTransport(fake);
    return fake;
}

void FakeWebTransport::respond(const std::string& method, const std::string& url, Response response) {
    // A length given by the test is kept, even one that differs from the body's.
    if (!findHeader(response.headers, "Content-Length"))
        response.headers.emplace_back("Content-Length", std::to_string(response.body.size()));
    // `advance` divides by this number, so 0 or less becomes 1.
    response.frames = std::max(response.frames, 1);
    scripts_[{method, url}].push_back(std::move(response));
}

// With answers A and B queued, three requests get A, B and B: the front is copied and removed only
// while another follows it.
FakeWebTransport::Response FakeWebTransport::take(const std::string& method, const std::string& url) {
    const auto it = scripts_.find({method, url});
    if (it == scripts_.end() || it->second.empty()) {
        Response none;
        none.transportError = std::string(kCannotConnect);
        return none;
    }
    Response response = it->second.front();
    if (it->second.size() > 1) it->second.pop_front();
    return response;
}

void FakeWebTransport::start(std::shared_ptr<WebExchange> exchange) {
    sent_.push_back({exchange->method, exchange->url, exchange->headers,
                     std::string(exchange->body.begin(), exchange->body.end()), exchange->timeout});
    Response response = take(exchange->method, exchange->url);
    // The answer is fixed at the start; scripting more later does not alter this flight.
    flights_.push_back({std::move(exchange), std::move(response), unscaledNow(), 0});
}

void FakeWebTransport::cancel(const WebExchange& exchange) {
    std::erase_if(flights_, [&exchange](const Flight& f) { return f.exchange.get() == &exchange; });
}

void FakeWebTransport::pump() {
    const double now = unscaledNow();
    // An exchange's end may start another request; it joins at the next pump.
    std::vector<Flight> flights = std::exchange(flights_, {});
    std::vector<Flight> going;
    for (auto& flight : flights) {
        if (!advance(flight, now)) going.push_back(std::move(flight));
    }
    // Older flights stay ahead of those started during this pump.
    going.insert(going.end(), std::make_move_iterator(flights_.begin()), std::make_move_iterator(flights_.end()));
    flights_ = std::move(going);
}

bool FakeWebTransport::advance(Flight& flight, double now) {
    WebExchange& exchange = *flight.exchange;
    const Response& response = flight.response;
    // Checked first, so a time-out wins over an answer due in the same pump. With 500 ms and a
    // start at 2.0, the first pump at 2.5 or later ends the flight; a time-out of 0 sets no limit.
    if (exchange.timeout.count() > 0 && (now - flight.startTime) * 1000.0 >= static_cast<double>(exchange.timeout.count())) {
        exchange.finishFailed(WebRequestResult::ConnectionError, std::string(kRequestTimeout));
        return true;
    }
    if (response.silent) return false;
    ++flight.pumps;
    if (response.transportError) {
        if (flight.pumps < response.frames) return false;
        exchange.finishFailed(WebRequestResult::ConnectionError, *response.transportError);
        return true;
    }
    exchange.responseCode = response.status;
    exchange.responseHeaders = response.headers;
    exchange.readExpectedLength();
    exchange.uploadedBytes = exchange.body.size();
    if (exchange.method != "HEAD") {
        // Multiplying before dividing spreads the rounding: 10 bytes over 3 frames give 3, then 6,
        // then all 10. Each pump writes the whole part due so far, not just the new bytes.
        const std::size_t due = response.body.size() * static_cast<std::size_t>(std::min(flight.pumps, response.frames)) /
                                static_cast<std::size_t>(response.frames);
        exchange.data.assign(response.body.begin(), response.body.begin() + static_cast<std::ptrdiff_t>(due));
    }
    if (flight.pumps < response.frames) return false;
    exchange.finishAnswered();
    return true;
}

}  // namespace Platform
