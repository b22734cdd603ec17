/*
 * Gives download tests a fake web transport, a log capture and file helpers on top of the host
 * engine. A test scripts responses by URL, asks a storage for a file, steps frames until the
 * future completes, and then inspects the bytes, the log or the files on disk. No request needs a
 * real server.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/host/storage/IAssetStorage.h"
#include "platform/web/FakeWebTransport.h"
#include "platform/web/Network.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace HostTest {

// The scripted web transport and helpers for the download cache storages.
class CacheFixture : public HostFixture {
protected:
    // This body runs before the members are destroyed, so the network is reset while the fake
    // transport still exists.
    ~CacheFixture() override { Platform::Network::resetForTests(); }

    // Answers GETs of url with body over the given number of frames.
    void serve(const std::string& url, const std::string& body, int frames = 1, std::int64_t status = 200) const {
        // With frames = 4 the answer takes four frames to arrive, which leaves a test time to look
        // at slots and queues while the download runs.
        Platform::FakeWebTransport::Response response;
        response.status = status;
        response.body = body;
        response.frames = frames;
        fake->respond("GET", url, response);
    }

    template <class F>
    void runUntil(const F& future, int frames = 100) {
        // Stops quietly at the limit, so a future may still be pending here; check it before
        // taking its value.
        for (int i = 0; i < frames && !future.isCompleted(); ++i) engine.step(Platform::Engine::kDefaultFrameTime);
    }

    template <class F>
    [[nodiscard]] static std::string failureOf(const F& future) {
        return future.isFailure() ? LumEngine::exceptionMessage(future.exception()) : std::string("(no failure)");
    }

    [[nodiscard]] static LumEngine::IO::Bytes bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
    [[nodiscard]] static std::string textOf(const LumEngine::IO::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
    [[nodiscard]] static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // Installed while the fixture is constructed, before the members of derived fixtures, so
    // storages created there already find the fake in place.
    std::shared_ptr<Platform::FakeWebTransport> fake = Platform::FakeWebTransport::install();
    const std::filesystem::path data = engine.device().persistentDataPath();
    LumTest::LogCapture log;
};

}  // namespace HostTest
