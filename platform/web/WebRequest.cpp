/*
 * Collects a request's settings in an exchange, hands that exchange to the network on send, and
 * reports what the transport wrote into it. Once sent, the settings are locked and the network's
 * pump drives the rest: sync() tells it whether the request has ended, then deliver() completes or
 * fails the operation. An abort only marks the exchange, so the handlers still run from the pump.
 */
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <utility>

#include "platform/EngineException.h"
#include "platform/web/Network.h"
#include "platform/web/WebTransport.h"

namespace Platform {

namespace {

// A NUL counts too. A line break inside a header would end its line and start another.
[[nodiscard]] bool hasLineBreak(const std::string& text) noexcept {
    return text.find_first_of("\r\n") != std::string::npos || text.find('\0') != std::string::npos;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::create(std::string url, std::string method) {
    // send() calls shared_from_this(), which needs a shared owner.
    return std::make_shared<WebRequest>(Token{}, std::move(url), std::move(method));
}

WebRequest::WebRequest(Token, std::string url, std::string method) : exchange_(std::make_shared<WebExchange>()) {
    exchange_->url = std::move(url);
    exchange_->method = std::move(method);
}

void WebRequest::requireUnsent() const {
    if (sent_) throw EngineException("A web request cannot change once sent");
}

void WebRequest::setRequestHeader(const std::string& name, const std::string& value) {
    requireUnsent();
    if (name.empty() || name.find(':') != std::string::npos || hasLineBreak(name) || hasLineBreak(value))
        throw EngineException("A header needs a name without ':' and no line breaks: " + name);
    auto& headers = exchange_->headers;
    const auto it = std::ranges::find_if(headers, [&name](const auto& h) { return equalsIgnoringCase(h.first, name); });
    if (it != headers.end()) {
        // Keeps the place and spelling of the first name: setting "accept" after "Accept" changes
        // only the value.
        it->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

std::optional<std::string> WebRequest::requestHeader(const std::string& name) const {
    return findHeader(exchange_->headers, name);
}

void WebRequest::setUploadData(std::vector<std::uint8_t> body) {
    requireUnsent();
    exchange_->body = std::move(body);
}

void WebRequest::setTimeout(std::chrono::milliseconds timeout) {
    requireUnsent();
    if (timeout.count() < 0) throw EngineException("A time-out cannot be negative");
    exchange_->timeout = timeout;
}

void WebRequest::send() {
    if (sent_) throw EngineException("A web request is sent once");
    transport_ = Network::begin(std::static_pointer_cast<WebRequest>(shared_from_this()));
    // Set last, so a request whose begin() threw still counts as unsent.
    sent_ = true;
}

void WebRequest::abort() {
    // An exchange that has finished but still waits for the pump keeps its own outcome.
    if (!sent_ || isDone() || exchange_->finished()) return;
    if (transport_) transport_->cancel(*exchange_);
    exchange_->finishFailed(WebRequestResult::ConnectionError, std::string(kRequestAborted));
}

void WebRequest::dispose() {
    abort();
    // Only the body goes; the status, headers and error stay readable.
    exchange_->data = {};
}

std::optional<std::string> WebRequest::responseHeader(const std::string& name) const {
    return findHeader(exchange_->responseHeaders, name);
}

float WebRequest::uploadProgress() const noexcept {
    if (isDone() || exchange_->body.empty()) return isSent() ? 1.0f : 0.0f;
    // The body is not empty here, so the divisor is above zero: 512 of 2048 bytes give 0.25.
    return std::min(1.0f, static_cast<float>(exchange_->uploadedBytes) / static_cast<float>(exchange_->body.size()));
}

bool WebRequest::sync() {
    if (isDone() || exchange_->finished()) return true;
    // Without an announced length the progress is left alone until the request ends.
    if (exchange_->expectedBytes > 0)
        setProgress(static_cast<float>(exchange_->data.size()) / static_cast<float>(exchange_->expectedBytes));
    return false;
}

void WebRequest::deliver() {
    if (transport_ && !exchange_->finished()) transport_->cancel(*exchange_);  // finished from outside
    transport_.reset();
    if (exchange_->result == WebRequestResult::Success) {
        complete();
    } else {
        fail(exchange_->error);
    }
}

}  // namespace Platform
