/*
 * Drives AutoSaveController against real files in a temporary folder and checks when a save is
 * written, refused or repeated. A save is started by a direct call, by the timer in onUpdate or by
 * pause, and passes through the static SaveLoadHandler to a SaveFileLayer. When a write fails, the
 * controller asks through the error popup, and the answer decides whether it tries again. Because
 * SaveLoadHandler and the MainThreadExecutor are global, each test has to configure them before
 * use and put them back afterwards.
 */
#include "game/profile/save/AutoSaveController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;

class AutoSaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture that run side by
        // side do not delete each other's files.
        folder = fs::temp_directory_path() /
                 ("autosave_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
    }
    void TearDown() override {
        // The controller stops first. Its thread could otherwise still be writing while the
        // handler is redirected and the folder is deleted.
        controller.terminate();
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        fs::remove_all(folder);
    }

    // Polls for at most 500 times 10 ms, about five seconds. A save that never finishes gives
    // false and a failed assertion instead of a hanging run.
    static bool waitFor(const LumEngine::concurrent::Future<bool>& future) {
        for (int i = 0; i < 500 && !future.isCompleted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return future.isCompleted();
    }

    fs::path folder;
    AutoSaveController controller;
};

TEST_F(AutoSaveControllerTest, PeriodIsPinned) { EXPECT_EQ(AutoSaveController::AUTOSAVE_PERIOD, 90000); }

TEST_F(AutoSaveControllerTest, SaveThreadWritesALocalSave) {
    controller.init(false);
    const auto saved = controller.Save();
    ASSERT_TRUE(waitFor(saved));
    EXPECT_TRUE(saved.isSuccess());
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
}

TEST_F(AutoSaveControllerTest, TimerSavesWhenItRunsOutAndSaveResetsIt) {
    controller.init(false);
    controller.onUpdate(100.0F);
    // 90000 less 100 leaves 89900; the explicit save below must bring the full period back.
    EXPECT_FLOAT_EQ(controller.timer(), AutoSaveController::AUTOSAVE_PERIOD - 100.0F);
    ASSERT_TRUE(waitFor(controller.Save()));
    EXPECT_FLOAT_EQ(controller.timer(), AutoSaveController::AUTOSAVE_PERIOD);
    // The earlier save left a file behind. With it gone, its return can only come from the save
    // that the timer starts.
    fs::remove(SaveLoadHandler::localDataPath());
    // One step as long as the whole period runs the timer out. The timer is checked right after
    // the call, so it must restart within onUpdate without waiting for the write.
    controller.onUpdate(static_cast<float>(AutoSaveController::AUTOSAVE_PERIOD));
    EXPECT_FLOAT_EQ(controller.timer(), AutoSaveController::AUTOSAVE_PERIOD);
    for (int i = 0; i < 500 && !fs::exists(SaveLoadHandler::localDataPath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
}

TEST_F(AutoSaveControllerTest, PauseInGameCancelsWaitingAndWritesAtOnce) {
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("a", std::string("1"));
    // init was not called, so no save thread takes this request and its future is still open when
    // the pause comes.
    const auto waiting = SaveLoadHandler::commitSaveRequest();
    controller.setSavesOnPause([] { return true; });
    controller.pause(true);
    // The waiting caller gets a failure even though the file is written; the pause does not
    // complete the futures it cancels. Both checks follow without polling, so the work must be
    // done when pause returns.
    EXPECT_TRUE(waiting.isFailure());
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
    EXPECT_FALSE(controller.threadRunning());
}

TEST_F(AutoSaveControllerTest, PauseDuringStartUpWritesNothing) {
    // No setSavesOnPause condition has been given yet, and without one a pause must not create a
    // save.
    controller.pause(true);
    EXPECT_FALSE(fs::exists(SaveLoadHandler::localDataPath()));
}

// Fails the first write with an error that is not a full disk.
class FailingOnceLayer final : public SaveFileLayer {
public:
    [[nodiscard]] bool exists(const Path& path) const override { return disk_.exists(path); }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(const Path& path) const override { return disk_.read(path); }
    void writeDurably(const Path& path, std::span<const std::uint8_t> bytes) override {
        // exchange sets the flag and returns its old value in one step, so exactly one call throws
        // even if writes come from different threads. Later writes reach the disk.
        if (!failed_.exchange(true)) throw std::runtime_error("Write failed: device gone");
        disk_.writeDurably(path, bytes);
    }
    void rename(const Path& from, const Path& to) override { disk_.rename(from, to); }
    void remove(const Path& path) override { disk_.remove(path); }

private:
    DiskSaveFileLayer disk_;
    std::atomic<bool> failed_ = false;
};

TEST_F(AutoSaveControllerTest, ASaveErrorEndsTheThreadAndOnlyAConfirmedPopupSavesAgain) {
    struct Case {
        bool confirmed;
        bool savedAgain;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.confirmed);
        // Engine and executor are created anew for each case, since the popup is reached by
        // stepping the engine on this thread.
        Platform::Engine engine;
        LumHost::MainThreadExecutor::create();
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0), std::make_unique<FailingOnceLayer>());
        std::vector<std::string> popups;
        controller.setErrorPopup([&popups, c](const std::string& key) {
            popups.push_back(key);
            // The answer is already complete when the controller receives it, so the decision
            // needs no further input from the test.
            return LumEngine::concurrent::Futures::success(c.confirmed);
        });
        controller.init(false);
        const auto failed = controller.SaveLocal();
        // The write fails on the save thread, but the popup needs engine steps, so sleeping alone
        // would never show it. The loop gives up after about three seconds.
        for (int i = 0; i < 300 && popups.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine.step(Platform::Engine::kDefaultFrameTime);
        }
        EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorFailedToSave"});
        EXPECT_TRUE(failed.isFailure());
        // After a refusal no file appears and this loop runs its full second, which gives an
        // unwanted retry time to show itself.
        for (int i = 0; i < 100 && !fs::exists(SaveLoadHandler::localDataPath()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(fs::exists(SaveLoadHandler::localDataPath()), c.savedAgain);
        EXPECT_EQ(controller.threadRunning(), c.savedAgain);  // a refusal leaves the thread ended
        // The thread must end before the executor and the folder go. Emptying the folder also
        // keeps the file of one case from counting in the next.
        controller.terminate();
        LumHost::MainThreadExecutor::resetForTests();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

TEST_F(AutoSaveControllerTest, AFailedPauseSaveAsksUntilAnsweredEvenWhenThePopupIsCleared) {
    Platform::Engine engine;
    LumHost::MainThreadExecutor::create();
    SaveLoadHandler::configure(folder, VersionCode(1, 4, 0), std::make_unique<FailingOnceLayer>());
    // Each question adds an open promise, so the size counts the popups shown and the test chooses
    // when and how each is answered.
    std::vector<LumEngine::concurrent::Promise<bool>> asked;
    controller.setErrorPopup([&asked](const std::string& key) {
        EXPECT_EQ(key, "Message_ErrorFailedToSave");
        return asked.emplace_back().future();
    });
    controller.setSavesOnPause([] { return true; });
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("a", std::string("1"));
    (void)SaveLoadHandler::commitSaveRequest();
    SaveLoadHandler::ClearSaveQueue();
    // The write fails inside pause, yet the error must come out as a popup and not as an
    // exception.
    EXPECT_NO_THROW(controller.pause(true));
    ASSERT_EQ(asked.size(), 1U);

    asked.back().reject("Forced Clean Up");  // a screen change cleared the popups
    EXPECT_EQ(asked.size(), 1U);             // not while the change runs
    // The rejected question is asked again from the next engine step, not from inside reject,
    // where the popups are still being cleared.
    engine.step(Platform::Engine::kDefaultFrameTime);
    ASSERT_EQ(asked.size(), 2U);
    engine.step(Platform::Engine::kDefaultFrameTime);
    EXPECT_EQ(asked.size(), 2U);  // one question at a time

    asked.back().resolve(true);  // the retry writes the save
    // The engine is not stepped here, so the retry must get to the disk without the main loop.
    for (int i = 0; i < 300 && !fs::exists(SaveLoadHandler::localDataPath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
    controller.terminate();
    LumHost::MainThreadExecutor::resetForTests();
}

}  // namespace
}  // namespace Brask::Quarvel
