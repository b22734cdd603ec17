/*
 * Sends real HTTP requests to a loopback server and checks both ends: what the request object
 * reports and what the server received. A test sets up routes, creates a request and passes it to
 * finish, which sends it and steps the engine until it is done. Redirect rules are checked twice,
 * as a plain function over pairs of addresses and through actual redirects between two servers.
 * Network holds state shared by all tests, so the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/Network.h"
#include "platform/web/WebRequest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;
using LumTest::LoopbackHttpServer;

// Real libcurl against a loopback server started per test.
class CurlTransportTest : public ::testing::Test {
protected:
    // The body runs once server and engine exist, and the destructor's body before they are
    // destroyed, so both resets happen with a live engine.
    CurlTransportTest() { Network::resetForTests(); }
    ~CurlTransportTest() override { Network::resetForTests(); }

    void finish(const std::shared_ptr<WebRequest>& request) {
        request->send();
        // Requests advance only as the engine steps, so waiting without stepping would never end.
        // The macro requires this function to return void.
        ASSERT_TRUE(LoopbackHttpServer::runUntil([this] { engine.step(1.0f / 64); },
                                                 [&request] { return request->isDone(); }))
            << request->url();
    }

    // Declared before the engine and therefore destroyed after it, so the server is there for as
    // long as the engine is.
    LoopbackHttpServer server;
    Engine engine;
};

TEST_F(CurlTransportTest, SendsMethodHeadersAndBodyAndReadsTheWholeAnswer) {
    // A route gives status, body, content type and the delay before the answer; a fifth value adds
    // headers.
    server.route("POST", "/items", {201, R"({"id":7})", "application/json", 0ms});
    server.route("PUT", "/items/7", {200, "", "text/plain", 0ms});
    server.route("GET", "/items/7", {200, std::string(100'000, 'x'), "text/plain", 0ms});

    const auto post = WebRequest::create(server.url("/items"), "POST");
    post->setRequestHeader("Content-Type", "application/json; charset=UTF-8");
    post->setUploadData({'{', '"', 'a', '"', ':', '1', '}'});
    finish(post);
    EXPECT_EQ(post->result(), WebRequestResult::Success);
    EXPECT_EQ(post->responseCode(), 201);
    EXPECT_EQ(post->text(), R"({"id":7})");
    EXPECT_EQ(post->responseHeader("content-type"), "application/json");

    const auto put = WebRequest::create(server.url("/items/7"), "PUT");
    // Sent without any upload data, to see how an empty body is announced.
    finish(put);
    EXPECT_EQ(put->responseCode(), 200);

    const auto get = WebRequest::get(server.url("/items/7"));
    finish(get);
    EXPECT_EQ(get->downloadedBytes(), 100'000u);
    EXPECT_EQ(get->downloadProgress(), 1.0f);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"a":1})");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json; charset=UTF-8");
    // libcurl can add "Expect: 100-continue" to uploads and then wait for the server's go-ahead;
    // none may be sent here.
    EXPECT_FALSE(requests[0].hasHeader("Expect"));
    EXPECT_EQ(requests[1].method, "PUT");
    // An empty PUT has to state its length of 0, or a server could not tell it from one with a
    // missing body.
    EXPECT_EQ(requests[1].header("Content-Length"), "0");
    EXPECT_EQ(requests[2].method, "GET");
}

TEST_F(CurlTransportTest, HeadGivesTheLengthWithoutTheBody) {
    // The server answers HEAD from the GET route, so no route of its own is needed.
    server.route("GET", "/bundle", {200, std::string(4096, 'b'), "application/octet-stream", 0ms});
    const auto head = WebRequest::head(server.url("/bundle"));
    finish(head);
    EXPECT_EQ(head->result(), WebRequestResult::Success);
    // The length is that of the body a GET would bring, 4096, while nothing was downloaded. This
    // lets a caller learn a size beforehand.
    EXPECT_EQ(head->responseHeader("Content-Length"), "4096");
    EXPECT_EQ(head->downloadedBytes(), 0u);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "HEAD");
}

TEST_F(CurlTransportTest, ErrorStatusesTimeOutsAbortsAndRefusedConnectionsFail) {
    server.route("GET", "/missing", {404, R"({"error":"x"})", "application/json", 0ms});
    server.route("GET", "/slow", {200, "late", "text/plain", 2000ms});

    const auto missing = WebRequest::get(server.url("/missing"));
    finish(missing);
    // A 404 is an answer, not a network failure: the error holds the status line, and the body
    // stays readable.
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->text(), R"({"error":"x"})");

    const auto slow = WebRequest::get(server.url("/slow"));
    // The route answers after 2000 ms, so the limit of 200 ms passes first.
    slow->setTimeout(200ms);
    finish(slow);
    EXPECT_TRUE(slow->isNetworkError());
    EXPECT_EQ(slow->error(), "Request timeout");

    const auto aborted = WebRequest::get(server.url("/slow"));
    aborted->send();
    // Lets the transfer get under way, so that the abort meets a running request and not one
    // merely queued.
    engine.runFrames(2);
    aborted->abort();
    // The abort takes effect in the following step, and the error is read after that.
    engine.step(1.0f / 64);
    EXPECT_EQ(aborted->error(), "Request aborted");

    // A port nothing listens on: the server's, once it is gone.
    const std::string refusedUrl = [] {
        // The address is copied out before the server is destroyed at the end of the lambda, which
        // leaves a port that was free a moment ago.
        const LoopbackHttpServer gone;
        return gone.url("/");
    }();
    const auto refused = WebRequest::get(refusedUrl);
    finish(refused);
    EXPECT_EQ(refused->error(), "Cannot connect to destination host");
}

TEST_F(CurlTransportTest, SchemesOtherThanHttpAreRefused) {
    const auto request = WebRequest::get("ftp://127.0.0.1/file");
    finish(request);
    EXPECT_TRUE(request->isNetworkError());
    // Refused before any connection is made, so the server has seen nothing.
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST(CurlTransportRedirectTest, RefusesHttpsToHttpAndCredentialsLeavingTheirHost) {
    struct Case {
        const char* from;
        const char* to;
        // Whether the request carries credentials, which matters only when the host or port
        // changes.
        bool credentials;
        // The expected error text; empty means the redirect may be followed.
        std::optional<std::string> refusal;
    };
    const std::string downgrade = "Redirect from https to http refused";
    const std::string elsewhere = "Redirect of credentials to another host refused";
    const std::string scheme = "Redirect to an address other than http or https refused";
    // Hosts compare without regard to case, and a missing port equals the scheme's own, so https
    // with ":443" is the same place. Another port counts as another host: 8080 to 8081 is refused
    // with credentials. Going from http up to https is allowed without them. Where https drops to
    // http, that refusal is reported even if credentials are present.
    const std::vector<Case> cases = {
        {"https://api.example.com/a", "https://api.example.com/b", true, std::nullopt},
        {"https://api.example.com/a", "https://API.Example.com:443/b", true, std::nullopt},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", true, std::nullopt},
        {"https://api.example.com/a", "https://cdn.example.com/b", false, std::nullopt},
        {"http://api.example.com/a", "https://cdn.example.com/b", false, std::nullopt},
        {"https://api.example.com/a", "https://cdn.example.com/b", true, elsewhere},
        {"https://api.example.com/a", "https://api.example.com:8443/b", true, elsewhere},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8081/a", true, elsewhere},
        {"https://api.example.com/a", "http://api.example.com/b", false, downgrade},
        {"https://api.example.com/a", "http://api.example.com/b", true, downgrade},
        {"HTTPS://api.example.com/a", "HTTP://api.example.com/b", false, downgrade},
        {"https://api.example.com/a", "ftp://api.example.com/b", false, scheme},
        {"https://api.example.com/a", "file:///etc/passwd", false, scheme},
        {"https://api.example.com/a", "not an address", false, scheme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + (c.credentials ? " with credentials" : ""));
        EXPECT_EQ(CurlTransport::refusedRedirect(c.from, c.to, c.credentials), c.refusal);
    }
}

TEST_F(CurlTransportTest, FollowsRedirectsOnTheSameHostAndAPostSeeOtherAsAGet) {
    // One Location is a bare path and the one below a full address; both forms have to be
    // resolved.
    server.route("POST", "/submit", {303, "", "text/plain", 0ms, {{"Location", "/result"}}});
    server.route("GET", "/result", {200, "done", "text/plain", 0ms});
    server.route("GET", "/old", {301, "moved", "text/plain", 0ms, {{"Location", server.url("/result")}}});

    const auto post = WebRequest::create(server.url("/submit"), "POST");
    post->setRequestHeader("Authorization", "Bearer t");
    post->setUploadData({'x'});
    finish(post);
    // The caller sees only the final answer, so the code is 200 and the 303 does not appear.
    EXPECT_EQ(post->result(), WebRequestResult::Success);
    EXPECT_EQ(post->responseCode(), 200);
    EXPECT_EQ(post->text(), "done");

    const auto moved = WebRequest::get(server.url("/old"));
    finish(moved);
    EXPECT_EQ(moved->text(), "done");

    const auto requests = server.requests();
    // Two hops for each request: /submit, /result, /old, /result.
    ASSERT_EQ(requests.size(), 4u);
    // After a 303 the second hop is a GET without the body, but it keeps the Authorization header
    // because the host is the same.
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].path, "/result");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer t");
}

TEST_F(CurlTransportTest, CredentialsFollowNoRedirectToAnotherHost) {
    // Both servers share the loopback address and differ in port, which is enough to count as
    // another host.
    LoopbackHttpServer other;
    other.route("GET", "/steal", {200, "taken", "text/plain", 0ms});
    server.route("GET", "/jump", {302, "", "text/plain", 0ms, {{"Location", other.url("/steal")}}});

    struct Case {
        const char* header;  // nullptr: none
        bool followed;
    };
    const std::vector<Case> cases = {{nullptr, true}, {"Authorization", false}, {"Cookie", false}};
    // Requests the other server should have seen. It is 1 after the first case and stays 1 through
    // the two refused ones.
    std::size_t reached = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header != nullptr ? c.header : "no credentials");
        const auto request = WebRequest::get(server.url("/jump"));
        if (c.header != nullptr) request->setRequestHeader(c.header, "secret");
        finish(request);
        if (c.followed) {
            ++reached;
            EXPECT_EQ(request->result(), WebRequestResult::Success);
            EXPECT_EQ(request->text(), "taken");
        } else {
            EXPECT_TRUE(request->isNetworkError());
            EXPECT_EQ(request->error(), "Redirect of credentials to another host refused");
            // The code is that of the redirect itself, the last answer received before the request
            // was stopped.
            EXPECT_EQ(request->responseCode(), 302);
        }
        // Checked every round, because an error on the client's side alone would not prove that
        // the header stayed at home.
        EXPECT_EQ(other.requests().size(), reached);
    }
}

TEST_F(CurlTransportTest, RedirectLoopsEndAfterThirtyTwoHops) {
    server.route("GET", "/loop", {302, "", "text/plain", 0ms, {{"Location", "/loop"}}});
    const auto request = WebRequest::get(server.url("/loop"));
    finish(request);
    EXPECT_TRUE(request->isNetworkError());
    // The first request plus 32 followed redirects make 33; the next redirect ends it with an
    // error.
    EXPECT_EQ(server.requests().size(), 33u);
}

}  // namespace
