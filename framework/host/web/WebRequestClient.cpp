/*
 * Turns a method, an endpoint and JSON text into a platform request and its completion into a
 * settled promise. The makeRequest forms and download all end in send, which picks the
 * credentials, attaches the body, runs the subclass hook and starts the transfer; getTexture takes
 * its own path through the platform loader. Settings and the shared client live in one static
 * record, while each client holds its own copy of the authorization value. Being offline or a
 * failed transfer shows up in the future, but a rejected header or a refused start is thrown from
 * the call itself.
 */
#include "framework/host/web/WebRequestClient.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/web/WebRequestException.h"
#include "platform/Debug.h"
#include "platform/EngineException.h"
#include "platform/Texture2D.h"
#include "platform/serialization/Utf8.h"
#include "platform/web/Network.h"
#include "platform/web/WebLoader.h"
#include "platform/web/WebRequest.h"

namespace LumHost::web {

namespace {

using LumEngine::makeException;
using LumEngine::concurrent::FuturesWithProgress;
using LumEngine::concurrent::PromiseWithProgress;

constexpr const char* kContentType = "application/json; charset=UTF-8";

struct Shared {
    WebClientSettings settings;
    std::shared_ptr<WebRequestClient> instance;
};

Shared& shared() {
    static Shared state;
    return state;
}

[[nodiscard]] std::string lowered(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative char values,
    // which bytes above 127 can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// The scheme and host of an absolute URL, both lower-cased; empty when
// there is none.
[[nodiscard]] UrlParts partsOf(const std::string& url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return {};
    const auto authorityStart = schemeEnd + 3;
    const auto authorityEnd = url.find_first_of("/?#", authorityStart);
    std::string authority = url.substr(authorityStart, authorityEnd == std::string::npos ? std::string::npos
                                                                                         : authorityEnd - authorityStart);
    // User information is dropped first, since it may itself hold a colon: "u:p@Host:8443" becomes
    // "Host:8443", then "Host", and is returned as "host".
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host;
    if (authority.starts_with('[')) {
        // An IPv6 literal keeps its brackets and loses its port, so "[::1]:80" gives "[::1]".
        // Without a closing bracket find returns npos, npos + 1 wraps to 0 and the host is empty,
        // which matches no service host.
        host = authority.substr(0, authority.find(']') + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    return {lowered(url.substr(0, schemeEnd)), lowered(host)};
}

[[nodiscard]] bool isOffline() {
    return Platform::Network::internetReachability() == Platform::NetworkReachability::NotReachable;
}

}  // namespace

// The reference is to the shared slot itself, so one held across resetForTests reads null until
// the next call fills the slot. Copy the pointer to keep a client alive.
const std::shared_ptr<WebRequestClient>& WebRequestClient::instance() {
    auto& client = shared().instance;
    if (!client) client = create();
    return client;
}

std::shared_ptr<WebRequestClient> WebRequestClient::create() { return std::make_shared<WebRequestClient>(Token{}); }

void WebRequestClient::configure(WebClientSettings settings) { shared().settings = std::move(settings); }

const WebClientSettings& WebRequestClient::settings() { return shared().settings; }

void WebRequestClient::resetForTests() { shared() = Shared{}; }

// The default is copied here, so a later configure leaves this client's value alone until
// resetAuthorizationToken.
WebRequestClient::WebRequestClient(Token) : authorizationToken_(settings().defaultAuthorization) {}

void WebRequestClient::resetAuthorizationToken() { authorizationToken_ = settings().defaultAuthorization; }

WebRequestClient::FutureWithProgress<std::string> WebRequestClient::makeRequest(
    HTTPRequest method, const std::string& endpoint, const JsonPayload& payload,
    const std::optional<std::string>& auth) {
    return makeRequestJson(method, endpoint, payload.text(), auth);
}

WebRequestClient::FutureWithProgress<std::string> WebRequestClient::makeRequestJson(
    HTTPRequest method, const std::string& endpoint, const std::string& json, const std::optional<std::string>& auth) {
    if (isOffline())
        return FuturesWithProgress::failure<std::string>(makeException(WebRequestException("No network connection")));
    return send(method, endpoint, json, auth).map([](const Bytes& body) {
        return Platform::Nrbf::replaceInvalidUtf8(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    });
}

WebRequestClient::FutureWithProgress<WebRequestClient::Bytes> WebRequestClient::download(HTTPRequest method,
                                                                                        const std::string& endpoint,
                                                                                        const std::string& json) {
    if (isOffline()) return FuturesWithProgress::failure<Bytes>(makeException(WebRequestException("No network connection")));
    // Passing no auth value makes send fall back to the client's own.
    return send(method, endpoint, json, std::nullopt);
}

WebRequestClient::FutureWithProgress<WebRequestClient::Bytes> WebRequestClient::send(
    HTTPRequest method, const std::string& endpoint, const std::string& json, const std::optional<std::string>& auth) {
    Platform::Debug::log(LumEngine::enumName(method));
    const auto request = Platform::WebRequest::create(endpoint, LumEngine::enumName(method));
    try {
        // An auth value that is present but empty still wins over the client's own, so passing ""
        // sends the request without the header.
        const std::string& authorization = auth ? *auth : authorizationToken_;
        if (!authorization.empty() && mayCarryCredentials(endpoint))
            request->setRequestHeader("Authorization", authorization);
        request->setRequestHeader("Content-Type", kContentType);
    } catch (const Platform::EngineException&) {
        throw LumEngine::InvalidArgumentException("A header value cannot hold a line break");
    }
    if (!json.empty()) request->setUploadData(Bytes(json.begin(), json.end()));
    // Read from the shared settings on each request, so a configure call also changes the time-out
    // of clients that already exist.
    request->setTimeout(settings().timeout);
    // Runs after the headers, body and time-out are set, so an override sees them and can still
    // change them before the transfer starts.
    customizeHttpRequest(*request, auth);

    const PromiseWithProgress<Bytes> promise;
    // The request's completion handler holds the promise, and the promise holds the progress
    // function. A strong pointer here would close that loop and could keep the request alive; once
    // the request is gone, progress reads 0.
    const std::weak_ptr<Platform::WebRequest> weak = request;
    promise.setProgressFn([weak] {
        const auto live = weak.lock();
        return live ? live->progress() : 0.0f;
    });
    // Attached before the request starts, so no completion can be missed. The error text or body
    // must be taken out of the request before dispose, which is why dispose comes last.
    request->addCompletedHandler([promise](Platform::AsyncOperation& operation) {
        auto& done = static_cast<Platform::WebRequest&>(operation);
        if (done.failed()) {
            promise.reject(makeException(WebRequestException(done)));
        } else {
            promise.resolve(done.takeData());
        }
        done.dispose();
    });
    try {
        request->send();
    } catch (const Platform::EngineException& e) {
        throw LumEngine::InvalidOperationException(e.what());
    }
    return promise.futureWithProgress();
}

WebRequestClient::FutureWithProgress<std::shared_ptr<Platform::Texture2D>> WebRequestClient::getTexture(
    const std::string& address) {
    Platform::Debug::log("webRequest getTexture " + address);
    const PromiseWithProgress<std::shared_ptr<Platform::Texture2D>> promise;
    const auto request = Platform::WebLoader::fetch(address);
    const std::weak_ptr<Platform::WebRequest> weak = request;
    promise.setProgressFn([weak] {
        const auto live = weak.lock();
        return live ? live->progress() : 0.0f;
    });
    request->addCompletedHandler([promise, address](Platform::AsyncOperation& operation) {
        auto& done = static_cast<Platform::WebRequest&>(operation);
        std::string error = done.error();
        // The 2 by 2 size is a placeholder, as loadImage resizes the texture to the decoded
        // picture.
        auto texture = Platform::Texture2D::create(2, 2);
        // A transport error takes precedence, and decoding is tried only without one. From here on
        // an empty error string means success.
        if (error.empty() && !texture->loadImage(done.data())) error = "Cannot decode image";
        done.dispose();
        if (error.empty()) return promise.resolve(std::move(texture));
        Platform::Debug::logError(error);
        Platform::Debug::logError(address);
        promise.reject(error);
    });
    return promise.futureWithProgress();
}

void WebRequestClient::customizeHttpRequest(Platform::WebRequest&, const std::optional<std::string>&) {}

bool WebRequestClient::mayCarryCredentials(const std::string& url) {
    const WebClientSettings& current = settings();
    const UrlParts parts = partsOf(url);
    if (parts.scheme != "https" && !(parts.scheme == "http" && current.allowPlainHttp)) return false;
    // The whole host must match, so a subdomain of a listed host does not qualify, and the port
    // plays no part. Empty entries are skipped because a URL without a host yields an empty string
    // too.
    return std::ranges::any_of(current.serviceHosts,
                               [&parts](const std::string& host) { return !host.empty() && lowered(host) == parts.host; });
}

}  // namespace LumHost::web
