/*
 * Drives the web request client over real HTTP against a server on the loopback address. Each test
 * registers routes, starts requests, steps the engine until their futures complete, and then
 * compares the results with what the server recorded. The client's settings and its shared
 * instance are static, so the fixture resets and configures them before each test and resets them
 * again afterwards. The tests cover headers and bodies, error answers, time-outs, being offline,
 * and which addresses may receive credentials.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/web/WebRequestClient.h"
#include "framework/host/web/WebRequestException.h"
#include "platform/EngineLogCapture.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/web/Network.h"
#include "platform/web/WebLoader.h"
#include "platform/web/WebRequest.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace WebRequestClientFixture {

// Serves as both payload and typed answer. The macro's field list gives the JSON keys and their
// order, and its "Game.Ping" is the name that appears in the parse error checked further down.
struct Ping {
    std::string name;
    std::int32_t count = 0;
};
LUM_RECORD(Ping, "Game.Ping", "Game", name, count)

}  // namespace WebRequestClientFixture

namespace {

using namespace std::chrono_literals;
using LumHost::web::HTTPRequest;
using LumHost::web::WebClientSettings;
using LumHost::web::WebRequestClient;
using LumHost::web::WebRequestException;
using LumTest::LoopbackHttpServer;
using WebRequestClientFixture::Ping;

constexpr const char* kDefaultToken = "defaultTokenAbcde";
constexpr const char* kContentType = "application/json; charset=UTF-8";

// A client whose hook adds a header of its own and counts its calls.
class CustomClient : public WebRequestClient {
public:
    CustomClient() : WebRequestClient(Token{}) {}
    using WebRequestClient::mayCarryCredentials;

    int customized = 0;
    std::optional<std::string> lastAuth;

protected:
    // Records the caller's authorization value on each call, but adds its own header only when the
    // address may carry credentials. A hook has to ask for itself: the header is set here, outside
    // the client's own handling of Authorization.
    void customizeHttpRequest(Platform::WebRequest& request, const std::optional<std::string>& auth) override {
        ++customized;
        lastAuth = auth;
        if (mayCarryCredentials(request.url())) request.setRequestHeader("X-Authorization", authorizationToken());
    }
};

// The real client over libcurl against a loopback server.
class WebRequestClientTest : public HostTest::HostFixture {
protected:
    // The reset has to come before configure, or it could undo the settings just made. Both
    // precede the first use of the shared instance in a test.
    WebRequestClientTest() {
        Platform::Network::resetForTests();
        WebRequestClient::resetForTests();
        WebRequestClient::configure(settings());
    }
    ~WebRequestClientTest() override {
        Platform::Network::resetForTests();
        WebRequestClient::resetForTests();
    }

    static WebClientSettings settings() {
        WebClientSettings s;
        s.defaultAuthorization = kDefaultToken;
        // The loopback server speaks plain HTTP, so its host must be listed and plain HTTP
        // allowed; without both, no token would reach it and the header checks would fail.
        s.serviceHosts = {"127.0.0.1"};
        s.allowPlainHttp = true;
        s.timeout = 1500ms;  // short for the time-out test, long enough for a loaded machine
        return s;
    }

    template <class T>
    void await(const LumEngine::concurrent::Future<T>& future) {
        // Steps the engine in small frames until the future completes, since the request advances
        // with the frames. The assertion compiles only because this function returns void.
        ASSERT_TRUE(LoopbackHttpServer::runUntil([this] { engine.step(1.0f / 64); },
                                                 [&future] { return future.isCompleted(); }));
    }

    // Rethrows the stored exception to recover its concrete type, and returns a copy that outlives
    // the handler. The future must already have failed, because std::rethrow_exception may not be
    // given a null pointer. Another exception type marks the test as failed and returns an empty
    // exception, so the caller's checks can still run.
    template <class T>
    static WebRequestException failureOf(const LumEngine::concurrent::Future<T>& future) {
        try {
            std::rethrow_exception(future.exception());
        } catch (const WebRequestException& e) {
            return e;
        } catch (...) {
            ADD_FAILURE() << "not a WebRequestException: " << LumEngine::exceptionMessage(std::current_exception());
        }
        return WebRequestException("");
    }

    LoopbackHttpServer server;
    LumTest::LogCapture log;
    Platform::EngineLogCapture engineLog;
};

// Sends the same kind of payload twice, once taking the answer as raw text and once parsed into a
// Ping. The server's answer is fixed, so "pong" and 2 can only come from the response and not from
// an echo of the payload.
TEST_F(WebRequestClientTest, PostSendsThePayloadAsJsonWithBothHeadersAndGivesTheBody) {
    server.route("POST", "/echo", {200, R"({"name":"pong","count":2})", "application/json", 0ms});
    const auto& client = WebRequestClient::instance();

    const auto text = client->makeRequest(HTTPRequest::POST, server.url("/echo"), Ping{"ping", 1});
    await(text);
    const auto typed = client->makeRequest<Ping>(HTTPRequest::POST, server.url("/echo"), Ping{"again", 3});
    await(typed);

    ASSERT_TRUE(text.isSuccess());
    EXPECT_EQ(text.value(), R"({"name":"pong","count":2})");
    EXPECT_EQ(text.progress(), 1.0f);
    ASSERT_TRUE(typed.isSuccess());
    EXPECT_EQ(typed.value().name, "pong");
    EXPECT_EQ(typed.value().count, 2);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"name":"ping","count":1})");
    EXPECT_EQ(requests[0].header("Authorization"), kDefaultToken);
    EXPECT_EQ(requests[0].header("Content-Type"), kContentType);
    EXPECT_TRUE(engineLog.contains("POST"));
    // The log names the method, but the token that was just sent must not appear in the engine's
    // log or in the framework's.
    EXPECT_FALSE(engineLog.contains(kDefaultToken));
    EXPECT_FALSE(log.contains(kDefaultToken));
}

// A value given with the call wins over the client's token, but only for that call: the stored
// token is still "changedToken" afterwards. Resetting goes back to the default from the settings.
TEST_F(WebRequestClientTest, AuthorizationIsTheCallersValueOrTheClientsAndABodyOnlyWithAPayload) {
    server.route("GET", "/state", {200, "", "application/json", 0ms});
    const auto& client = WebRequestClient::instance();
    // The token is stored in the shared instance and applies to later requests as well, until it
    // is reset.
    client->setAuthorizationToken("changedToken");

    const auto plain = client->makeRequest(HTTPRequest::GET, server.url("/state"));
    await(plain);
    const auto own = client->makeRequestJson(HTTPRequest::GET, server.url("/state"), "", std::string("callerToken"));
    await(own);
    EXPECT_EQ(client->authorizationToken(), "changedToken");
    client->resetAuthorizationToken();
    // An explicit nullopt payload has to behave like leaving the payload out: no body is sent.
    const auto reset = client->makeRequest(HTTPRequest::GET, server.url("/state"), std::nullopt);
    await(reset);
    const auto head = client->makeRequest(HTTPRequest::HEAD, server.url("/state"));
    await(head);
    EXPECT_EQ(head.value(), "");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].header("Authorization"), "changedToken");
    EXPECT_EQ(requests[1].header("Authorization"), "callerToken");
    EXPECT_EQ(requests[2].header("Authorization"), kDefaultToken);
    EXPECT_EQ(requests[3].method, "HEAD");
    for (const auto& request : requests) {
        EXPECT_EQ(request.body, "");
        // The content type goes out even when the body is empty, as it is for all four requests
        // here.
        EXPECT_EQ(request.header("Content-Type"), kContentType);
    }
}

TEST_F(WebRequestClientTest, AnErrorAnswerFailsWithItsBodyInTheMessageAndItsObjectAsData) {
    server.route("GET", "/missing", {404, R"({"error":"x"})", "application/json", 0ms});
    server.route("GET", "/broken", {500, "<html>oops</html>", "text/html", 0ms});
    // The body is 10 characters of JSON before the text, 5000 times "e", and 2 after it: 5012
    // bytes, the number expected in the shortened message.
    server.route("GET", "/long", {400, R"({"error":")" + std::string(5000, 'e') + R"("})", "application/json", 0ms});
    const auto& client = WebRequestClient::instance();

    const auto missing = client->makeRequest(HTTPRequest::GET, server.url("/missing"));
    const auto broken = client->makeRequest(HTTPRequest::GET, server.url("/broken"));
    const auto longBody = client->makeRequest(HTTPRequest::GET, server.url("/long"));
    await(missing);
    await(broken);
    await(longBody);

    const auto notFound = failureOf(missing);
    // The message is the status line followed directly by the body, with no separator between
    // them.
    EXPECT_EQ(notFound.message(), R"(HTTP/1.1 404 Not Found{"error":"x"})");
    ASSERT_EQ(notFound.data().size(), 1u);
    EXPECT_EQ(notFound.data().at("error"), "x");

    const auto serverError = failureOf(broken);
    EXPECT_EQ(serverError.message(), "HTTP/1.1 500 Internal Server Error<html>oops</html>");
    // HTML cannot be read as a JSON object, so data stays empty while the message still shows the
    // body.
    EXPECT_TRUE(serverError.data().empty());

    const auto cut = failureOf(longBody);
    // Only the message is cut, and it ends with the full size. The data comes from the whole body,
    // which is why the error text still has all 5000 characters.
    EXPECT_LT(cut.message().size(), 1100u);
    EXPECT_TRUE(cut.message().ends_with("... (5012 bytes)"));
    EXPECT_EQ(cut.data().at("error").get<std::string>().size(), 5000u);
}

TEST_F(WebRequestClientTest, ASlowAnswerTimesOutAndAnAnswerOfTheWrongShapeFailsTheTypedCall) {
    // The answer comes after 5000 ms, well past the client's limit of 1500 ms, so the time-out has
    // to come first.
    server.route("GET", "/slow", {200, "{}", "application/json", 5000ms});
    server.route("GET", "/list", {200, "[1,2]", "application/json", 0ms});
    const auto& client = WebRequestClient::instance();

    const auto slow = client->makeRequest(HTTPRequest::GET, server.url("/slow"));
    const auto typed = client->makeRequest<Ping>(HTTPRequest::GET, server.url("/list"));
    await(slow);
    await(typed);
    const auto timeout = failureOf(slow);
    EXPECT_EQ(timeout.message(), "Request timeout");
    EXPECT_TRUE(timeout.data().empty());
    ASSERT_TRUE(typed.isFailure());
    // The request itself succeeded with status 200. It is the parsing that fails the future,
    // because an array stands where a Ping object is needed, so the text is read without assuming
    // a WebRequestException.
    EXPECT_EQ(LumEngine::exceptionMessage(typed.exception()), "Unexpected token StartArray when reading Game.Ping.");
}

TEST_F(WebRequestClientTest, OfflineCallsFailAtOnceWithoutARequestOrTheHook) {
    Platform::Network::setInternetReachability(Platform::NetworkReachability::NotReachable);
    CustomClient client;
    const auto json = client.makeRequestJson(HTTPRequest::POST, server.url("/echo"), "{}");
    const auto raw = client.download(HTTPRequest::GET, server.url("/echo"), "");
    // No frame has run yet, so both futures must have been returned already failed.
    ASSERT_TRUE(json.isFailure());
    ASSERT_TRUE(raw.isFailure());
    EXPECT_EQ(failureOf(json).message(), "No network connection");
    EXPECT_TRUE(failureOf(json).data().empty());
    EXPECT_EQ(client.customized, 0);
    // Gives a request started by mistake some frames to reach the server before the check that
    // none arrived.
    engine.runFrames(3);
    EXPECT_TRUE(server.requests().empty());

    // A mobile data connection counts as online too, and the same client works again without being
    // rebuilt.
    Platform::Network::setInternetReachability(Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    server.route("GET", "/echo", {200, "ok", "text/plain", 0ms});
    const auto online = client.download(HTTPRequest::GET, server.url("/echo"), "");
    await(online);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(online.value(), (std::vector<std::uint8_t>{'o', 'k'}));
    // The count is still one after three calls, because the two offline ones ended before the
    // hook.
    EXPECT_EQ(client.customized, 1);
}

TEST_F(WebRequestClientTest, CredentialsGoOnlyToTheServiceHostsAndOverHttpsUnlessAllowed) {
    server.route("GET", "/who", {200, "", "application/json", 0ms});
    CustomClient client;
    const auto sent = client.makeRequest(HTTPRequest::GET, server.url("/who"), {}, std::string("callerToken"));
    await(sent);
    EXPECT_EQ(client.lastAuth, "callerToken");

    WebClientSettings strict = settings();
    strict.allowPlainHttp = false;
    // The new settings also apply to the client that already exists, so the next request is judged
    // by them.
    WebRequestClient::configure(strict);
    const auto withheld = client.makeRequest(HTTPRequest::GET, server.url("/who"), {}, std::string("callerToken"));
    await(withheld);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Authorization"), "callerToken");
    EXPECT_EQ(requests[0].header("X-Authorization"), kDefaultToken);
    // The request is still sent and answered; just the two credential headers are left out, even
    // though the caller passed a token explicitly.
    EXPECT_FALSE(requests[1].hasHeader("Authorization"));
    EXPECT_FALSE(requests[1].hasHeader("X-Authorization"));
    EXPECT_EQ(requests[1].header("Content-Type"), kContentType);

    WebClientSettings remote = settings();
    remote.allowPlainHttp = false;
    // The capitals are deliberate: hosts have to match whatever their case, in the settings and in
    // the address alike.
    remote.serviceHosts = {"API.example.com"};
    WebRequestClient::configure(remote);
    struct Case {
        const char* url;
        bool carries;
    };
    for (const Case c : {Case{"https://api.example.com/x", true}, Case{"https://API.EXAMPLE.com:8443/x?y", true},
                         Case{"https://user:pw@api.example.com/x", true}, Case{"http://api.example.com/x", false},
                         Case{"https://api.example.com.evil.test/x", false},
                         Case{"https://evil.test/?host=api.example.com", false},
                         Case{"https://evil.test@api.example.com/", true}, Case{"api.example.com/x", false},
                         Case{"ftp://api.example.com/x", false}}) {
        EXPECT_EQ(CustomClient::mayCarryCredentials(c.url), c.carries) << c.url;
    }
}

TEST_F(WebRequestClientTest, ATextureThatCannotBeFetchedIsLoggedAndFailsWithTheErrorText) {
    // Nothing creates this file, so the load has to fail.
    const auto missing = engine.device().persistentDataPath() / "missing.png";
    const auto url = Platform::WebLoader::fileUrl(missing);
    const auto texture = WebRequestClient::instance()->getTexture(url);
    await(texture);
    ASSERT_TRUE(texture.isFailure());
    EXPECT_EQ(LumEngine::exceptionMessage(texture.exception()), "File not found: " + missing.string());
    // Two errors are expected in this order: the text that the future also carries, then the
    // address that was asked for.
    EXPECT_EQ(engineLog.errors(), (std::vector<std::string>{"File not found: " + missing.string(), url}));
    EXPECT_TRUE(engineLog.contains("webRequest getTexture " + url));
    // A file address is loaded from disk, so the HTTP server must see nothing.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
