#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/ThreadUtil.h"
#include "framework/host/web/WebRequestClient.h"
#include "game/services/backend/PlayFabHelper.h"
#include "platform/backend/BackendStandIn.h"
#include "platform/web/Network.h"
#include "tests/game/services/FailureText.h"
#include "tests/game/services/ServicesSingletons.h"
#include "tests/game/shell/ShellFixture.h"

namespace ServicesTest {

inline constexpr const char* kTitleId = "A1B2C";

// The scheduler, the main-thread executor and the web client as the root
// sets them up, for services on 127.0.0.1 (plain http, 1.5 s time-out).
inline void configureLoopbackWeb() {
    LumHost::scheduler::installSchedulerFactory();
    LumHost::MainThreadExecutor::create();
    LumHost::web::WebClientSettings web;
    web.defaultAuthorization = "5b0f8fad-d9cb-469f-a165-70867728950e";
    web.serviceHosts = {"127.0.0.1"};
    web.allowPlainHttp = true;
    web.timeout = std::chrono::milliseconds(1500);
    LumHost::web::WebRequestClient::configure(web);
}

// The shell's fixture with the scheduler, the main-thread executor and the
// web client as the root sets them up, plus the backend stand-in on a free
// loopback port, which the backend client is configured for.
class ServicesFixture : public ShellTest::ShellFixture {
protected:
    ServicesFixture() {
        resetServicesSingletons();
        Platform::Network::resetForTests();
        configureLoopbackWeb();
        Brask::Quarvel::PlayFabHelper::configure({backend->host(), kTitleId});
    }
    ~ServicesFixture() override {
        resetServicesSingletons();
        Platform::Network::resetForTests();
        LumHost::ThreadUtil::joinAll();
    }

    // Scheduler time on by seconds, in half-second frames a real millisecond
    // apart, so the network's answers arrive meanwhile.
    void runFor(double seconds) {
        for (double run = 0.0; run < seconds; run += 0.5) {
            engine.step(0.5f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // count frames, a real millisecond apart.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    template <class T>
    static std::string failureOf(const LumEngine::concurrent::Future<T>& future) {
        return ServicesTest::failureOf(future);
    }

    std::unique_ptr<Platform::Backend::BackendStandIn> backend =
        std::make_unique<Platform::Backend::BackendStandIn>(kTitleId);
};

}  // namespace ServicesTest
