#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// How a web request ended.
enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// Header lines in the order given; names match without regard to case.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Whether two ASCII names are equal in any letter case.
[[nodiscard]] bool equalsIgnoringCase(std::string_view a, std::string_view b) noexcept;

// The value of the first header named `name` (any case), or nothing.
[[nodiscard]] std::optional<std::string> findHeader(const WebHeaders& headers, std::string_view name);

// One request as a transport carries it: what to send (fixed once started)
// and what has come back. Transports write the answer on the main thread
// only, from their `pump`.
struct WebExchange {
    std::string method;
    std::string url;
    WebHeaders headers;
    std::vector<std::uint8_t> body;
    std::chrono::milliseconds timeout{0};  // 0: none

    std::int64_t responseCode = 0;
    WebHeaders responseHeaders;
    std::vector<std::uint8_t> data;
    std::uint64_t expectedBytes = 0;  // from the answer's length; 0 while unknown
    std::uint64_t uploadedBytes = 0;
    WebRequestResult result = WebRequestResult::InProgress;
    std::string error;

    [[nodiscard]] bool finished() const noexcept { return result != WebRequestResult::InProgress; }
    // Ends the exchange as answered with `responseCode`: a success below 400,
    // else a protocol error "HTTP/1.1 404 Not Found". Nothing once finished.
    void finishAnswered();
    // Ends the exchange with an error of the transport. Nothing once finished.
    void finishFailed(WebRequestResult failure, std::string text);
    // Takes the length of the answer from its "Content-Length" header, if any.
    void readExpectedLength();
};

// The error texts the transports share.
inline constexpr std::string_view kRequestAborted = "Request aborted";
inline constexpr std::string_view kRequestTimeout = "Request timeout";
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kCannotResolve = "Cannot resolve destination host";

}  // namespace Platform
