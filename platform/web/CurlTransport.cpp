/*
 * Sends web exchanges over HTTP with one libcurl multi handle and writes what comes back into each
 * exchange. `start` sets up an easy handle and adds it to the multi handle; `pump` lets libcurl
 * work, during which the callbacks fill in headers, body and upload progress, and then settles the
 * transfers that are done. A redirect goes through `follow`, which sends the same easy handle out
 * again; other outcomes end the exchange and drop its transfer. The transfer list owns the easy
 * handles, so a handle has to leave the multi handle before its transfer is destroyed.
 */
#include "platform/web/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/EngineException.h"

namespace Platform {

namespace {

// The result is a view into `text` and lives no longer than that does. Line ends are cut at the
// back because libcurl hands header lines over with them.
[[nodiscard]] std::string_view trimmed(std::string_view text) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Counted per exchange: the 32nd redirect can still be followed, the 33rd fails.
constexpr int kMaxRedirects = 32;

// One exchange in flight: its easy handle, the header list it sends and
// where its redirects have led it.
struct Transfer {
    // Keeps the exchange alive while libcurl holds the raw pointers to it that `start` sets for
    // the callbacks.
    std::shared_ptr<WebExchange> exchange;
    CURL* easy = nullptr;
    // libcurl keeps this pointer and makes no copy, so the list has to last as long as the easy
    // handle uses it.
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // The address of the current hop; redirects leave the exchange's own `url` as it was.
    std::string url;
    int redirects = 0;
    // Worked out once from the first request and kept for every hop.
    bool credentials = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// The body comes in pieces, so each is appended. Returning anything but the full byte count would
// make libcurl fail the transfer with a write error.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<WebExchange*>(user);
    exchange.data.insert(exchange.data.end(), data, data + size * count);
    return size * count;
}

// Gets one header line at a time, not null-terminated. "Content-Length: 12" becomes the pair
// "Content-Length" and "12"; the blank line that closes the headers has no colon and is passed
// over.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<WebExchange*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        exchange.responseHeaders.clear();  // a new answer: after a redirect or "100 Continue"
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        exchange.responseHeaders.emplace_back(std::string(trimmed(line.substr(0, colon))),
                                              std::string(trimmed(line.substr(colon + 1))));
        exchange.readExpectedLength();
    }
    return size * count;
}

// A nonzero return would abort the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    static_cast<WebExchange*>(user)->uploadedBytes = static_cast<std::uint64_t>(uploaded);
    return 0;
}

struct UrlFree {
    void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};

// What decides where an address leads, as libcurl reads it.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool user = false;
};

// Yields nothing for text libcurl cannot parse, an address without a scheme included. Using
// libcurl's own parser keeps the redirect check in line with where the request would go.
[[nodiscard]] std::optional<Origin> originOf(std::string_view url) {
    const std::unique_ptr<CURLU, UrlFree> handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&handle](CURLUPart which, unsigned int flags) -> std::optional<std::string> {
        char* value = nullptr;
        if (curl_url_get(handle.get(), which, &value, flags) != CURLUE_OK) return std::nullopt;
        std::string text(value);
        curl_free(value);
        return text;
    };
    Origin origin;
    origin.scheme = part(CURLUPART_SCHEME, 0).value_or("");
    origin.host = part(CURLUPART_HOST, 0).value_or("");
    // The scheme's default port is filled in, so an https address without a port and one that
    // names 443 compare equal.
    origin.port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("");
    origin.user = part(CURLUPART_USER, 0).has_value();
    return origin;
}

// An address that does not parse counts as having no user; the headers are still looked at.
[[nodiscard]] bool carriesCredentials(const WebExchange& exchange) {
    const auto origin = originOf(exchange.url);
    return (origin && origin->user) || std::ranges::any_of(exchange.headers, [](const auto& header) {
               return equalsIgnoringCase(header.first, "Authorization") ||
                      equalsIgnoringCase(header.first, "Proxy-Authorization") ||
                      equalsIgnoringCase(header.first, "Cookie");
           });
}

// Other 3xx codes, such as 304, end the exchange as ordinary answers.
[[nodiscard]] bool isRedirect(long code) noexcept {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// A plain GET sets nothing, as it is libcurl's default. HEAD needs NOBODY, since with a mere
// custom name libcurl would wait for a body. Setting POSTFIELDS turns the request into a POST, so
// a PUT with 5 bytes sets the size 5, the bytes, and then the name "PUT" over it.
void setMethod(CURL* easy, const WebExchange& ex) {
    if (ex.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (!ex.body.empty() || ex.method == "POST" || ex.method == "PUT") {
        // The explicit size lets a body contain zero bytes; libcurl would otherwise measure it as
        // a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ex.body.size()));
        // The bytes are not copied, so `ex.body` must stay unchanged until the transfer ends. An
        // empty body passes "" because a null pointer would make libcurl ask its read callback for
        // data.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, ex.body.empty() ? "" : reinterpret_cast<const char*>(ex.body.data()));
        if (ex.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, ex.method.c_str());
    } else if (ex.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, ex.method.c_str());
    }
}

// Where the answer sends the request on, if it is a redirect.
[[nodiscard]] std::optional<std::string> redirectTarget(CURL* easy, long code) {
    if (!isRedirect(code)) return std::nullopt;
    char* location = nullptr;
    // libcurl has already resolved a relative Location against the current address. Without that
    // header the pointer is null, and the redirect code is treated as an ordinary answer.
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr)
        return std::nullopt;
    return std::string(location);
}

// `detail` is the transfer's error buffer, empty when libcurl had nothing to add; the general text
// for the code then takes its place. Trouble with handling received data is told apart from
// trouble with the connection.
[[nodiscard]] std::pair<WebRequestResult, std::string> failureOf(CURLcode code, const char* detail) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return {WebRequestResult::ConnectionError, std::string(kRequestTimeout)};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return {WebRequestResult::ConnectionError, std::string(kCannotResolve)};
        case CURLE_COULDNT_CONNECT: return {WebRequestResult::ConnectionError, std::string(kCannotConnect)};
        case CURLE_WRITE_ERROR:
        case CURLE_OUT_OF_MEMORY:
        case CURLE_BAD_CONTENT_ENCODING: return {WebRequestResult::DataProcessingError, curl_easy_strerror(code)};
        default: return {WebRequestResult::ConnectionError, detail[0] != '\0' ? detail : curl_easy_strerror(code)};
    }
}

}  // namespace

struct CurlTransport::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    // The order matters: erasing destroys the transfer, which cleans up the easy handle, and
    // libcurl wants that handle out of the multi handle first.
    void remove(std::vector<std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(multi, (*it)->easy);
        transfers.erase(it);
    }

    // Sends the transfer on to location; the reason when it may not go.
    [[nodiscard]] std::optional<std::string> follow(Transfer& transfer, long code, std::string location) {
        if (transfer.redirects == kMaxRedirects) return curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
        if (auto refusal = refusedRedirect(transfer.url, location, transfer.credentials)) return refusal;
        WebExchange& ex = *transfer.exchange;
        CURL* easy = transfer.easy;
        // A finished easy handle runs again only after being removed and added anew; its options
        // are changed in between.
        curl_multi_remove_handle(multi, easy);
        ++transfer.redirects;
        transfer.url = std::move(location);
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        // A PUT answered with 303 becomes a GET, while a PUT answered with 302, or a POST with
        // 307, keeps its method and body. HEAD stays HEAD throughout.
        if (ex.method != "HEAD" && (code == 303 || ((code == 301 || code == 302) && ex.method == "POST"))) {
            // Drops a custom name such as "PUT", which would otherwise be sent in place of GET.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        // What the redirect itself delivered is thrown away, or its body would stand in front of
        // the final one.
        ex.data.clear();
        ex.responseHeaders.clear();
        ex.expectedBytes = 0;
        ex.uploadedBytes = 0;
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) return "libcurl could not send the request";
        return std::nullopt;
    }
};

std::optional<std::string> CurlTransport::refusedRedirect(std::string_view from, std::string_view to,
                                                         bool credentials) {
    const auto source = originOf(from);
    const auto target = originOf(to);
    const auto isScheme = [](const Origin& origin, std::string_view scheme) {
        return equalsIgnoringCase(origin.scheme, scheme);
    };
    if (!source || !target || !(isScheme(*target, "http") || isScheme(*target, "https")))
        return "Redirect to an address other than http or https refused";
    if (isScheme(*source, "https") && isScheme(*target, "http")) return "Redirect from https to http refused";
    // The port counts too: with credentials, going from http to https on the same host is refused,
    // since 80 and 443 differ.
    if (credentials && !(equalsIgnoringCase(target->host, source->host) && target->port == source->port))
        return "Redirect of credentials to another host refused";
    return std::nullopt;
}

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
    // Runs once per process; a failure is remembered, so later constructions throw as well.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) throw EngineException("libcurl could not start");
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) throw EngineException("libcurl could not start");
}

// Transfers still running are dropped without finishing their exchanges, and the multi handle goes
// last.
CurlTransport::~CurlTransport() {
    while (!impl_->transfers.empty()) impl_->remove(impl_->transfers.begin());
    curl_multi_cleanup(impl_->multi);
}

// Only prepares the transfer; the network work is done by `pump`. If a handle cannot be made or
// added, the exchange fails before this returns.
void CurlTransport::start(std::shared_ptr<WebExchange> exchange) {
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = std::move(exchange);
    WebExchange& ex = *transfer->exchange;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr)
        return ex.finishFailed(WebRequestResult::ConnectionError, "libcurl could not make a request");
    CURL* easy = transfer->easy;

    for (const auto& [name, value] : ex.headers) {
        // "Name;" is how libcurl sends a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // An empty "Expect" stops libcurl from adding "Expect: 100-continue" and waiting for the
    // server before it sends a larger body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    transfer->url = ex.url;
    transfer->credentials = carriesCredentials(ex);
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Each hop is checked in pump: libcurl would follow to any host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // Zero means no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ex.timeout.count()));
    // libcurl writes to this address later. It stays valid as the list grows, because only the
    // owning pointer moves, not the transfer.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &ex);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &ex);
    // Progress calls are off by default; without this `onProgress` would not run.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    setMethod(easy, ex);

    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK)
        return ex.finishFailed(WebRequestResult::ConnectionError, "libcurl could not send the request");
    impl_->transfers.push_back(std::move(transfer));
}

// Finds the exchange by identity, not by content; an unknown one changes nothing. The exchange is
// not told of its end here.
void CurlTransport::cancel(const WebExchange& exchange) {
    const auto it = std::ranges::find_if(impl_->transfers,
                                         [&exchange](const auto& t) { return t->exchange.get() == &exchange; });
    if (it != impl_->transfers.end()) impl_->remove(it);
}

void CurlTransport::pump() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    // Does what can be done now without waiting; the callbacks run inside this call.
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::ranges::find_if(impl_->transfers,
                                             [message](const auto& t) { return t->easy == message->easy_handle; });
        if (it == impl_->transfers.end()) continue;
        Transfer& transfer = **it;
        WebExchange& ex = *transfer.exchange;
        long code = 0;
        // Gives 0 when no answer arrived, as after a failed connection.
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
        ex.responseCode = code;
        if (message->data.result == CURLE_OK) {
            if (auto location = redirectTarget(transfer.easy, code)) {
                auto refusal = impl_->follow(transfer, code, std::move(*location));
                // The transfer is under way again and stays in the list. `message` must not be
                // read from here on, since removing the handle in `follow` made it invalid.
                if (!refusal) continue;
                ex.finishFailed(WebRequestResult::ConnectionError, std::move(*refusal));
            } else {
                ex.finishAnswered();
            }
        } else {
            auto [failure, text] = failureOf(message->data.result, (*it)->errorText);
            ex.finishFailed(failure, std::move(text));
        }
        impl_->remove(it);
    }
}

}  // namespace Platform
