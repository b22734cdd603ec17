#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/web/WebExchange.h"

namespace Platform {

class WebTransport;

// One HTTP request (or a "file:///" read) with its whole answer buffered.
// It is its own asynchronous operation: progress is the download's (the
// share of the announced length received, 1 once done), and it finishes on
// the main thread in the frame loop, failed for a transport error, a time-out,
// an abort or an answer of 400 or above, with the error text in `error`.
// The network keeps a sent request alive until it finishes. Main thread only.
class WebRequest final : public AsyncOperation {
    struct Token {};

public:
    // A request of method (sent as given) to url; nothing is sent yet.
    [[nodiscard]] static std::shared_ptr<WebRequest> create(std::string url, std::string method = "GET");
    [[nodiscard]] static std::shared_ptr<WebRequest> get(std::string url) { return create(std::move(url), "GET"); }
    [[nodiscard]] static std::shared_ptr<WebRequest> head(std::string url) { return create(std::move(url), "HEAD"); }

    WebRequest(Token, std::string url, std::string method);

    [[nodiscard]] const std::string& url() const noexcept { return exchange_->url; }
    [[nodiscard]] const std::string& method() const noexcept { return exchange_->method; }

    // Sets a header, replacing one of the same name (any case). Throws
    // EngineException once sent, or for a name or value with a line break.
    void setRequestHeader(const std::string& name, const std::string& value);
    [[nodiscard]] std::optional<std::string> requestHeader(const std::string& name) const;
    [[nodiscard]] const WebHeaders& requestHeaders() const noexcept { return exchange_->headers; }
    // The bytes to send; none at first. Throws EngineException once sent.
    void setUploadData(std::vector<std::uint8_t> body);
    [[nodiscard]] const std::vector<std::uint8_t>& uploadData() const noexcept { return exchange_->body; }
    // Gives up with "Request timeout" after this much real time; 0 (the
    // default) waits for ever. Throws EngineException once sent or when negative.
    void setTimeout(std::chrono::milliseconds timeout);
    [[nodiscard]] std::chrono::milliseconds timeout() const noexcept { return exchange_->timeout; }

    // Sends it. Throws EngineException when sent before or without an engine.
    void send();
    [[nodiscard]] bool isSent() const noexcept { return sent_; }
    // Stops a request in flight: it finishes failed with "Request aborted" at
    // the next pump. Nothing before sending or once done.
    void abort();
    // Aborts it when in flight and lets go of the answer.
    void dispose();

    [[nodiscard]] WebRequestResult result() const noexcept { return isDone() ? exchange_->result : WebRequestResult::InProgress; }
    // A transport failure: no connection, a time-out, an abort, a broken answer.
    [[nodiscard]] bool isNetworkError() const noexcept {
        return result() == WebRequestResult::ConnectionError || result() == WebRequestResult::DataProcessingError;
    }
    // An answer of 400 or above.
    [[nodiscard]] bool isHttpError() const noexcept { return result() == WebRequestResult::ProtocolError; }
    // The answer's status; 0 until one came.
    [[nodiscard]] std::int64_t responseCode() const noexcept { return exchange_->responseCode; }
    [[nodiscard]] std::optional<std::string> responseHeader(const std::string& name) const;
    [[nodiscard]] const WebHeaders& responseHeaders() const noexcept { return exchange_->responseHeaders; }

    [[nodiscard]] float downloadProgress() const noexcept { return progress(); }
    // The share of the body sent: 0 before sending, 1 once sent without a
    // body or once done.
    [[nodiscard]] float uploadProgress() const noexcept;
    [[nodiscard]] std::uint64_t downloadedBytes() const noexcept { return exchange_->data.size(); }
    // The body received so far (of an error answer too).
    [[nodiscard]] const std::vector<std::uint8_t>& data() const noexcept { return exchange_->data; }
    [[nodiscard]] std::vector<std::uint8_t> takeData() noexcept { return std::move(exchange_->data); }
    [[nodiscard]] std::string text() const { return std::string(exchange_->data.begin(), exchange_->data.end()); }

private:
    friend class Network;

    void requireUnsent() const;
    // Takes in what the transport wrote; true once finished (completion not yet told).
    [[nodiscard]] bool sync();
    // Tells the completion handlers.
    void deliver();

    std::shared_ptr<WebExchange> exchange_;
    std::shared_ptr<WebTransport> transport_;
    bool sent_ = false;
};

}  // namespace Platform
