/*
 * Checks the life of a web request against a scripted transport, so frames, progress and failures
 * are exact and need no real server. A test queues answers for a method and address, sends
 * requests and steps the engine, as requests progress and finish only during a step. File
 * addresses are served from the device and must not reach that transport. The last test goes
 * without the fixture to show what happens when no engine exists or the one a request was sent
 * under is gone. Network is shared state and is reset around every test that sends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/web/FakeWebTransport.h"
#include "platform/web/FileTransport.h"
#include "platform/web/Network.h"
#include "platform/web/WebLoader.h"
#include "platform/web/WebRequest.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;
using Response = FakeWebTransport::Response;

class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() {
        Network::resetForTests();
        // Installed after the reset, which would otherwise clear it again, and with the engine
        // already constructed.
        fake = FakeWebTransport::install();
    }
    ~WebRequestTest() override {
        Network::resetForTests();
        // Removing a folder that was never created is no error, so tests that write no file need
        // no special case.
        std::filesystem::remove_all(folder);
    }

    // Counts completions and remembers the frame of the first.
    struct Watch {
        int completions = 0;
        int frame = -1;
    };
    // The handler shares ownership of the Watch, so the counts remain valid even if the test lets
    // go of them first. Attach it before sending, so that no completion is missed.
    std::shared_ptr<Watch> watch(const std::shared_ptr<WebRequest>& request) {
        auto w = std::make_shared<Watch>();
        request->addCompletedHandler([w, this](AsyncOperation&) {
            // The increment yields the old value, so the frame is stored for the first completion
            // and later ones only raise the count.
            if (w->completions++ == 0) w->frame = engine.time().frameCount();
        });
        return w;
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the content is in
        // the file before the path is returned. Binary mode keeps the byte count exact.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    Engine engine;
    std::shared_ptr<FakeWebTransport> fake;
    // The process id keeps runs at the same time apart.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("web-request-test-" + std::to_string(::getpid()));
};

TEST_F(WebRequestTest, AnAnswerArrivesOverItsFramesWithRisingProgressAndFinishesOnce) {
    // The answer's fields are status, headers, body, the number of frames it takes, an optional
    // connection error, and whether it stays silent.
    fake->respond("POST", "https://svc.test/items",
                  Response{201, {{"X-Trace", "t-1"}}, "0123456789", 4, std::nullopt, false});
    const auto request = WebRequest::create("https://svc.test/items", "POST");
    request->setRequestHeader("Content-Type", "text/plain");
    // Header names match without regard to case, so this replaces the value set above. The first
    // spelling of the name is kept, as the check on the sent headers shows.
    request->setRequestHeader("content-type", "application/json");
    request->setUploadData({'{', '}'});
    request->setTimeout(5s);
    const auto w = watch(request);
    request->send();

    std::vector<float> progress;
    // One step more than the four frames of the answer, to prove that nothing moves or completes a
    // second time afterwards.
    for (int i = 0; i < 5; ++i) {
        engine.step(1.0f / 64);
        progress.push_back(request->downloadProgress());
    }
    // Whole bytes arrive: 10 bytes over 4 frames are 2, 5, 7 and then 10, which gives 0.2, 0.5,
    // 0.7 and 1.0.
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.5f, 0.7f, 1.0f, 1.0f}));
    EXPECT_EQ(w->completions, 1);
    // The fourth step runs as frame 3, as the first one counts as frame 0.
    EXPECT_EQ(w->frame, 3);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_FALSE(request->failed());
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_EQ(request->text(), "0123456789");
    EXPECT_EQ(request->responseHeader("x-trace"), "t-1");
    // The answer above names no length; it is filled in from the ten bytes of the body.
    EXPECT_EQ(request->responseHeader("content-length"), "10");
    EXPECT_EQ(request->uploadProgress(), 1.0f);

    ASSERT_EQ(fake->sent().size(), 1u);
    const auto& sent = fake->sent().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "{}");
    EXPECT_EQ(sent.timeout, 5s);
    EXPECT_EQ(sent.headers, (WebHeaders{{"Content-Type", "application/json"}}));
}

TEST_F(WebRequestTest, FailuresCarryTheirErrorTextAndKind) {
    fake->respond("GET", "https://svc.test/missing", Response{404, {}, R"({"error":"x"})", 1, std::nullopt, false});
    // The connection error outweighs the 200 beside it: the request ends with code 0 and no body.
    fake->respond("GET", "https://svc.test/reset", Response{200, {}, "", 2, std::string("Connection reset"), false});
    struct Case {
        std::string url;
        WebRequestResult result;
        std::string error;
        std::int64_t code;
        std::string body;
    };
    // The third address has no answer queued, and the fake treats that like a host that cannot be
    // reached.
    for (const Case& c : {Case{"https://svc.test/missing", WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found", 404,
                               R"({"error":"x"})"},
                          Case{"https://svc.test/reset", WebRequestResult::ConnectionError, "Connection reset", 0, ""},
                          Case{"https://nobody.test/", WebRequestResult::ConnectionError,
                               "Cannot connect to destination host", 0, ""}}) {
        const auto request = WebRequest::get(c.url);
        request->send();
        // Three frames cover the slowest of these answers, which takes two.
        engine.runFrames(3);
        ASSERT_TRUE(request->isDone()) << c.url;
        EXPECT_TRUE(request->failed()) << c.url;
        EXPECT_EQ(request->result(), c.result) << c.url;
        // The two kinds exclude each other: an error status is a protocol error, a missing answer
        // a connection error.
        EXPECT_EQ(request->isHttpError(), c.result == WebRequestResult::ProtocolError) << c.url;
        EXPECT_EQ(request->isNetworkError(), c.result == WebRequestResult::ConnectionError) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        EXPECT_EQ(request->responseCode(), c.code) << c.url;
        EXPECT_EQ(request->text(), c.body) << c.url;
    }
}

TEST_F(WebRequestTest, AQueuedSequenceOfAnswersIsTakenInTurnAndTheLastOneRepeats) {
    fake->respond("GET", "https://svc.test/flaky", Response{503, {}, "busy", 1, std::nullopt, false});
    // A second answer for the same method and address joins the queue and does not replace the
    // first.
    fake->respond("GET", "https://svc.test/flaky", Response{200, {}, "ok", 1, std::nullopt, false});
    std::vector<std::int64_t> codes;
    for (int i = 0; i < 3; ++i) {
        const auto request = WebRequest::get("https://svc.test/flaky");
        request->send();
        engine.step(1.0f / 64);
        codes.push_back(request->responseCode());
    }
    EXPECT_EQ(codes, (std::vector<std::int64_t>{503, 200, 200}));
}

TEST_F(WebRequestTest, ASilentPeerTimesOutOnTheUnscaledClockAndAnAbortEndsARequestAtTheNextFrame) {
    // The last field makes the peer silent: the request stays open until a timeout or an abort
    // ends it.
    fake->respond("GET", "https://svc.test/silent", Response{200, {}, "", 1, std::nullopt, true});
    engine.time().setTimeScale(0.0f);  // a paused game still times requests out
    const auto timed = WebRequest::get("https://svc.test/silent");
    timed->setTimeout(100ms);
    timed->send();
    const auto aborted = WebRequest::get("https://svc.test/silent");
    const auto w = watch(aborted);
    aborted->send();

    // 0.05 s is short of the limit of 0.1 s. With the 1/64 s and 0.1 s stepped further down, the
    // total is about 0.166 s, which is past it.
    engine.runFor(0.05f);
    EXPECT_FALSE(timed->isDone());
    aborted->abort();
    // abort() only marks the request. It completes in the next step, so handlers do not run inside
    // the caller's abort().
    EXPECT_FALSE(aborted->isDone());
    engine.step(1.0f / 64);
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_TRUE(aborted->isNetworkError());
    // Aborting a finished request does nothing, which the single completion below confirms.
    aborted->abort();
    engine.runFor(0.1f);
    EXPECT_EQ(timed->error(), "Request timeout");
    EXPECT_EQ(w->completions, 1);
    // Requests that timed out or were aborted must also leave the transport, or they would pile up
    // there.
    EXPECT_EQ(fake->inFlight(), 0u);
}

TEST_F(WebRequestTest, ASentRequestIsKeptAliveUntilItFinishesAndCanBeSentOnlyOnce) {
    fake->respond("GET", "https://svc.test/a", Response{200, {}, "a", 2, std::nullopt, false});
    int completions = 0;
    {
        const auto request = WebRequest::get("https://svc.test/a");
        request->addCompletedHandler([&completions](AsyncOperation&) { ++completions; });
        request->send();
        // Once sent, a request can be neither sent again nor changed.
        EXPECT_THROW(request->send(), EngineException);
        EXPECT_THROW(request->setRequestHeader("X", "y"), EngineException);
        EXPECT_THROW(request->setTimeout(1s), EngineException);
    }
    // The block above dropped the caller's only pointer. The completion still arrives, so the
    // request is kept alive elsewhere while it is under way.
    engine.runFrames(2);
    EXPECT_EQ(completions, 1);

    const auto unsent = WebRequest::get("https://svc.test/a");
    // A line break in a value would begin a header line of its own, and a colon in a name would
    // shift where the value starts; both are refused when set.
    EXPECT_THROW(unsent->setRequestHeader("X-Bad", "a\r\nInjected: yes"), EngineException);
    EXPECT_THROW(unsent->setRequestHeader("Bad:Name", "v"), EngineException);
    // A negative limit has no meaning and is refused, not taken as no limit.
    EXPECT_THROW(unsent->setTimeout(-1ms), EngineException);
    unsent->abort();  // nothing before sending
    EXPECT_FALSE(unsent->isDone());
}

TEST_F(WebRequestTest, FileUrlsAreReadFromTheDeviceWithoutTheTransport) {
    // The space and the percent sign both need escaping, so the file is found only if the address
    // is encoded and decoded in step.
    const auto path = writeFile("a b%.txt", "file body");
    const auto get = WebLoader::fetch(WebLoader::fileUrl(path));
    // fetch also takes a plain path, where the percent sign stands for itself and must not be
    // decoded.
    const auto plainPath = WebLoader::fetch(path.string());
    const auto head = WebRequest::head(WebLoader::fileUrl(path));
    head->send();
    const auto missing = WebLoader::fetch((folder / "missing.txt").string());
    const auto post = WebRequest::create(WebLoader::fileUrl(path), "POST");
    post->send();
    engine.step(1.0f / 64);

    // The last 12 characters are the escaped file name: the space becomes %20 and the percent sign
    // %25.
    EXPECT_EQ(WebLoader::fileUrl(path).substr(WebLoader::fileUrl(path).size() - 12), "a%20b%25.txt");
    for (const auto& read : {get, plainPath}) {
        ASSERT_TRUE(read->isDone());
        EXPECT_EQ(read->error(), "");
        EXPECT_EQ(read->responseCode(), 200);
        EXPECT_EQ(read->text(), "file body");
    }
    EXPECT_EQ(head->text(), "");
    // The length of "file body", given although a HEAD returns no text.
    EXPECT_EQ(head->responseHeader("Content-Length"), "9");
    EXPECT_TRUE(missing->isNetworkError());
    // The message names the path on the device, not the address.
    EXPECT_EQ(missing->error(), "File not found: " + (folder / "missing.txt").string());
    // Files can only be read, so a POST to one fails.
    EXPECT_TRUE(post->failed());
    EXPECT_TRUE(fake->sent().empty());
}

TEST(FileTransportTest, PathsDecodeEscapesAndRefuseOtherHostsAndNulBytes) {
    EXPECT_EQ(FileTransport::pathOf("file:///tmp/a%20b"), std::filesystem::path("/tmp/a b"));
    // "localhost" and an empty host both mean this device, and the scheme matches in any case.
    EXPECT_EQ(FileTransport::pathOf("FILE://localhost/tmp/x"), std::filesystem::path("/tmp/x"));
    EXPECT_EQ(FileTransport::pathOf("file://server/share/x"), std::nullopt);
    // An escaped NUL is refused because it would cut the path short where it is handed on as a C
    // string.
    EXPECT_EQ(FileTransport::pathOf("file:///tmp/a%00b"), std::nullopt);
    // An escape needs two hex digits, and "%2" ends after one.
    EXPECT_EQ(FileTransport::pathOf("file:///tmp/a%2"), std::nullopt);
    EXPECT_EQ(FileTransport::pathOf("https://svc.test/x"), std::nullopt);
}

TEST(WebRequestWithoutEngineTest, SendingNeedsAnEngineAndRequestsOfAGoneEngineAreForgotten) {
    Network::resetForTests();
    // No Engine exists at this point, which is why this test cannot use the fixture.
    EXPECT_THROW(WebRequest::get("https://svc.test/")->send(), EngineException);
    std::shared_ptr<WebRequest> orphan;
    {
        Engine first;
        const auto fake = FakeWebTransport::install();
        // A silent answer keeps the request open, so it is still under way when the engine goes
        // out of scope.
        fake->respond("GET", "https://svc.test/slow", Response{200, {}, "", 1, std::nullopt, true});
        orphan = WebRequest::get("https://svc.test/slow");
        orphan->send();
        first.runFrames(2);
    }
    Engine second;
    // The new engine gets its own transport, with nothing queued from before.
    const auto fake = FakeWebTransport::install();
    fake->respond("GET", "https://svc.test/ok", Response{});
    const auto next = WebRequest::get("https://svc.test/ok");
    next->send();
    second.runFrames(1);
    EXPECT_TRUE(next->isDone());
    // Neither completed nor failed: a request whose engine is gone is dropped, and the next engine
    // does not take it over.
    EXPECT_FALSE(orphan->isDone());
    // Done by hand, since no fixture destructor clears the shared state here.
    Network::resetForTests();
}

}  // namespace
