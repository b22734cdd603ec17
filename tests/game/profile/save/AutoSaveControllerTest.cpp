#include "game/profile/save/AutoSaveController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/profile/save/SaveLoadHandler.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;

class AutoSaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("autosave_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
    }
    void TearDown() override {
        controller.terminate();
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        fs::remove_all(folder);
    }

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
    EXPECT_FLOAT_EQ(controller.timer(), AutoSaveController::AUTOSAVE_PERIOD - 100.0F);
    ASSERT_TRUE(waitFor(controller.Save()));
    EXPECT_FLOAT_EQ(controller.timer(), AutoSaveController::AUTOSAVE_PERIOD);
    fs::remove(SaveLoadHandler::localDataPath());
    controller.onUpdate(static_cast<float>(AutoSaveController::AUTOSAVE_PERIOD));
    EXPECT_FLOAT_EQ(controller.timer(), AutoSaveController::AUTOSAVE_PERIOD);
    for (int i = 0; i < 500 && !fs::exists(SaveLoadHandler::localDataPath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
}

TEST_F(AutoSaveControllerTest, PauseInGameCancelsWaitingAndWritesAtOnce) {
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("a", std::string("1"));
    const auto waiting = SaveLoadHandler::commitSaveRequest();
    controller.setSavesOnPause([] { return true; });
    controller.pause(true);
    EXPECT_TRUE(waiting.isFailure());
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
    EXPECT_FALSE(controller.threadRunning());
}

TEST_F(AutoSaveControllerTest, PauseDuringStartUpWritesNothing) {
    controller.pause(true);
    EXPECT_FALSE(fs::exists(SaveLoadHandler::localDataPath()));
}

}  // namespace
}  // namespace Brask::Quarvel
