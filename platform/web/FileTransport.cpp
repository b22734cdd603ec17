/*
 * Answers exchanges for file URLs from the local disk. `start` only queues an exchange; the next
 * `pump` turns its URL into a path with `pathOf`, reads the file in one go and finishes the
 * exchange as answered or failed.
 */
#include "platform/web/FileTransport.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace Platform {

namespace fs = std::filesystem;

namespace {

[[nodiscard]] bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) noexcept {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

[[nodiscard]] int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void answer(WebExchange& exchange) {
    const auto path = FileTransport::pathOf(exchange.url);
    if (!path) return exchange.finishFailed(WebRequestResult::ConnectionError, "Not a local file URL: " + exchange.url);
    if (exchange.method != "GET" && exchange.method != "HEAD")
        return exchange.finishFailed(WebRequestResult::ConnectionError, "A file URL takes GET and HEAD only");
    std::error_code error;
    // The `error_code` overloads report trouble without throwing; a missing file or a directory
    // ends here.
    if (!fs::is_regular_file(*path, error))
        return exchange.finishFailed(WebRequestResult::ConnectionError, "File not found: " + path->string());
    const auto size = fs::file_size(*path, error);
    if (error) return exchange.finishFailed(WebRequestResult::ConnectionError, "Cannot read file: " + path->string());
    exchange.responseHeaders = {{"Content-Length", std::to_string(size)}};
    exchange.expectedBytes = size;
    if (exchange.method == "GET") {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        std::ifstream in(*path, std::ios::binary);
        // A file that cannot be opened, or has shrunk since its size was taken, fails here instead
        // of giving a partial body.
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            return exchange.finishFailed(WebRequestResult::ConnectionError, "Cannot read file: " + path->string());
        exchange.data = std::move(bytes);
    }
    exchange.responseCode = 200;
    exchange.finishAnswered();
}

}  // namespace

// Wider than `pathOf`: "file:x" counts as a file URL but has no path, so its request fails.
bool FileTransport::isFileUrl(std::string_view url) noexcept { return startsWithIgnoreCase(url, "file:"); }

std::optional<fs::path> FileTransport::pathOf(std::string_view url) {
    if (!startsWithIgnoreCase(url, "file://")) return std::nullopt;
    std::string_view rest = url.substr(7);
    // Ten characters are matched but nine removed, which keeps the slash that starts the path. Any
    // other host fails the next check.
    if (startsWithIgnoreCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    std::string decoded;
    decoded.reserve(rest.size());
    // Decodes in a single pass: "/a%20b" becomes "/a b", and "%2541" becomes "%41", which is not
    // decoded again.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            decoded.push_back(rest[i]);
            continue;
        }
        // Both digits must be there; a text ending in "%2" is refused.
        if (i + 2 >= rest.size()) return std::nullopt;
        const int high = hexValue(rest[i + 1]);
        const int low = hexValue(rest[i + 2]);
        // "%00" is refused because a zero byte would cut the path short in system calls.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return fs::path(decoded);
}

void FileTransport::start(std::shared_ptr<WebExchange> exchange) { waiting_.push_back(std::move(exchange)); }

void FileTransport::cancel(const WebExchange& exchange) {
    std::erase_if(waiting_, [&exchange](const auto& waiting) { return waiting.get() == &exchange; });
}

void FileTransport::pump() {
    // The queue is emptied before the first answer, so an exchange started meanwhile waits for the
    // next pump and does not disturb this loop.
    for (const auto& exchange : std::exchange(waiting_, {})) answer(*exchange);
}

}  // namespace Platform
