#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/host/web/WebRequestClient.h"
#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/display/GuiRawImageBinder.h"
#include "framework/ui/input/GuiAudioManager.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/audio/BGMController.h"
#include "game/shell/audio/VOController.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/PowerSavingUIPanel.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sprites/SpriteAtlasEvents.h"
#include "tests/game/shell/ShellSingletons.h"
#include "tests/support/LogCapture.h"

namespace ShellTest {

// A fresh engine, a fixed clock (UTC, no zone offset) and fresh game-shell
// and framework singletons per test; the engine log is captured.
class ShellFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kStartTicks = 638'000'000'000'000'000;  // a day in 2022

    ShellFixture() {
        resetAll();
        Platform::LocalTimeZone::setFixedOffset(std::chrono::seconds(0));
        Platform::SystemClock::setFixedUtcNow(Platform::DateTime(kStartTicks, Platform::DateTimeKind::Utc));
        holdStartup();
    }

    // The start-up states and the battle stub stay where a test puts them:
    // their loads never complete.
    static void holdStartup() {
        auto& steps = Brask::Quarvel::StartupSteps::instance();
        const auto pending = [] { return LumEngine::concurrent::PromiseWithProgress<bool>().futureWithProgress(); };
        for (auto* load : {&steps.loadLocalUIs, &steps.loadTables, &steps.initManifest, &steps.initBundles,
                           &steps.loadAtlases, &steps.loadPanels, &steps.loadBattleScene, &steps.loadTutorialPanel}) {
            *load = pending;
        }
        steps.openEmptyMine = false;
    }
    ~ShellFixture() override {
        resetAll();
        LumEngine::LogUtil::resetToDefaults();
        Platform::SystemClock::setFixedUtcNow(std::nullopt);
        Platform::LocalTimeZone::setFixedOffset(std::nullopt);
    }

    static void resetAll() { resetShellSingletons(); }

    // The device clock moved on by seconds.
    void advanceClock(double seconds) {
        clockTicks_ += static_cast<std::int64_t>(seconds * 10'000'000.0);
        Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks_, Platform::DateTimeKind::Utc));
    }

    void writeSettings(const std::string& json) {
        std::ofstream(engine.device().readOnlyAssetsPath() / "settings.json") << json;
    }

    // The scheduler and the state machine with its 36 states, as the root makes them.
    static void initMachine() {
        LumHost::scheduler::installSchedulerFactory();
        Brask::Quarvel::DevStateMachine::instance().init();
    }
    static void goTo(Brask::Quarvel::TzState state) { Brask::Quarvel::DevStateMachine::instance().goToState(state); }
    static Brask::Quarvel::TzState current() { return Brask::Quarvel::DevStateMachine::instance().currentState(); }
    static Brask::Quarvel::GameForShell& shellGame() { return Brask::Quarvel::GameForShell::instance(); }

    void frame() { engine.step(Platform::Engine::kDefaultFrameTime); }
    // Frames a real millisecond apart (so threads' answers arrive) until done
    // holds; false after 10 s of real time.
    template <class Done>
    bool runUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    template <class T>
    bool settle(const LumEngine::concurrent::Future<T>& future) {
        return runUntil([&future] { return future.isCompleted(); });
    }

    Platform::Engine engine;
    Platform::EngineLogCapture log{engine.log()};
    // The framework's log lines (until a root points them at the engine log).
    LumTest::LogCapture lumLog;
    // What the seams were called with, in order.
    std::vector<std::string> calls;

private:
    std::int64_t clockTicks_ = kStartTicks;
};

}  // namespace ShellTest
