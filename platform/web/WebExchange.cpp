/*
 * Turns what a transport received into the one outcome a request reports, and looks up headers by
 * name. The outcome is written once: both finishing methods return early when a result is already
 * set, so an abort is not overwritten by an answer that ends later. Call finishAnswered() after
 * responseCode is set, since the code decides between success and error.
 */
#include "platform/web/WebExchange.h"

#include <algorithm>
#include <charconv>

namespace Platform {

namespace {

[[nodiscard]] std::string_view reasonPhrase(std::int64_t code) noexcept {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 402: return "Payment Required";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 406: return "Not Acceptable";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 416: return "Range Not Satisfiable";
        case 422: return "Unprocessable Entity";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        default: return "Unknown Error";
    }
}

}  // namespace

// Folds only A to Z, whatever the locale; other bytes must match exactly, and names of different
// lengths are unequal.
bool equalsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::optional<std::string> findHeader(const WebHeaders& headers, std::string_view name) {
    const auto it = std::ranges::find_if(headers, [name](const auto& h) { return equalsIgnoringCase(h.first, name); });
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

void WebExchange::finishAnswered() {
    if (finished()) return;
    // Redirect codes count as success here: 302 gives Success, while 418, which has no phrase
    // above, gives "HTTP/1.1 418 Unknown Error".
    if (responseCode >= 400) {
        result = WebRequestResult::ProtocolError;
        error = "HTTP/1.1 " + std::to_string(responseCode) + " " + std::string(reasonPhrase(responseCode));
    } else {
        result = WebRequestResult::Success;
    }
}

void WebExchange::finishFailed(WebRequestResult failure, std::string text) {
    if (finished()) return;
    result = failure;
    error = std::move(text);
}

void WebExchange::readExpectedLength() {
    const auto length = findHeader(responseHeaders, "Content-Length");
    if (!length) return;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(length->data(), length->data() + length->size(), value);
    // The whole value must be a number that fits 64 bits: "1024" gives 1024, while "1024 bytes",
    // "-1" or an empty value leaves expectedBytes as it was.
    if (ec == std::errc() && end == length->data() + length->size()) expectedBytes = value;
}

}  // namespace Platform
