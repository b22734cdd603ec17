#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/json/JsonUtil.h"
#include "framework/host/web/HTTPRequest.h"
#include "framework/host/web/JsonPayload.h"
#include "framework/host/web/WebClientSettings.h"

namespace Platform {
class Texture2D;
class WebRequest;
}  // namespace Platform

namespace LumHost::web {

// Sends JSON requests and hands back the answer as a future with progress.
// Every request carries "Content-Type: application/json; charset=UTF-8" and
// an "Authorization" value (the caller's, else the client's), which goes
// only to the configured service hosts and over https unless the settings
// allow plain http; it gives up after the configured time-out (30 s) and
// never retries. While the device is offline a call fails at once with
// "No network connection". Failures are WebRequestException. Main thread
// only; futures complete on the main thread in the frame loop.
class WebRequestClient {
protected:
    struct Token {};

public:
    using Bytes = std::vector<std::uint8_t>;
    template <class T>
    using FutureWithProgress = LumEngine::concurrent::FutureWithProgress<T>;

    // The shared client, made on first use.
    [[nodiscard]] static const std::shared_ptr<WebRequestClient>& instance();
    // A client of its own (a subclass's instance keeps its own value).
    [[nodiscard]] static std::shared_ptr<WebRequestClient> create();

    // The settings every client reads; set at start-up from the settings
    // file, before the first request. The default value applies to clients
    // made afterwards and to `resetAuthorizationToken`.
    static void configure(WebClientSettings settings);
    [[nodiscard]] static const WebClientSettings& settings();
    // Drops the shared client and the settings.
    static void resetForTests();

    explicit WebRequestClient(Token);
    WebRequestClient(const WebRequestClient&) = delete;
    WebRequestClient& operator=(const WebRequestClient&) = delete;
    virtual ~WebRequestClient() = default;

    // The "Authorization" value of calls that give none.
    [[nodiscard]] const std::string& authorizationToken() const noexcept { return authorizationToken_; }
    void setAuthorizationToken(std::string token) { authorizationToken_ = std::move(token); }
    // Back to the configured default.
    void resetAuthorizationToken();

    // Sends payload's JSON (no body for none), as `makeRequestJson`.
    [[nodiscard]] FutureWithProgress<std::string> makeRequest(HTTPRequest method, const std::string& endpoint,
                                                              const JsonPayload& payload = {},
                                                              const std::optional<std::string>& auth = std::nullopt);

    // The same, with the answer read as a Result; an answer that does not
    // read as one fails the future with the reading error.
    template <class Result>
    [[nodiscard]] FutureWithProgress<Result> makeRequest(HTTPRequest method, const std::string& endpoint,
                                                         const JsonPayload& payload = {},
                                                         const std::optional<std::string>& auth = std::nullopt) {
        return makeRequest(method, endpoint, payload, auth).map([](const std::string& text) {
            return Brask::Quarvel::Serialization::JsonUtil::Deserialize<Result>(text);
        });
    }

    // Sends json (no body when empty) and gives the answer's body as text
    // (ill-formed UTF-8 replaced). Fails with WebRequestException on a
    // transport error, the time-out, or an answer of 400 or above. Throws
    // InvalidArgumentException for an auth value with a line break.
    [[nodiscard]] FutureWithProgress<std::string> makeRequestJson(HTTPRequest method, const std::string& endpoint,
                                                                  const std::string& json,
                                                                  const std::optional<std::string>& auth = std::nullopt);

    // The same with the client's own value, giving the raw body.
    [[nodiscard]] FutureWithProgress<Bytes> download(HTTPRequest method, const std::string& endpoint,
                                                     const std::string& json);

    // An image fetched from address and decoded, without "Authorization"
    // and without the network test. A failure is logged as an engine error
    // (the error text, then the address) and fails the future with the text.
    [[nodiscard]] FutureWithProgress<std::shared_ptr<Platform::Texture2D>> getTexture(const std::string& address);

protected:
    // Called with every prepared request just before it is sent, with the
    // caller's auth value (or none). Add credentials only where
    // `mayCarryCredentials` of the request's URL holds.
    virtual void customizeHttpRequest(Platform::WebRequest& request, const std::optional<std::string>& auth);

    // Whether credentials may go to url: a configured service host, over
    // https (or plain http when the settings allow it).
    [[nodiscard]] static bool mayCarryCredentials(const std::string& url);

private:
    [[nodiscard]] FutureWithProgress<Bytes> send(HTTPRequest method, const std::string& endpoint,
                                                 const std::string& json, const std::optional<std::string>& auth);

    std::string authorizationToken_;
};

}  // namespace LumHost::web
