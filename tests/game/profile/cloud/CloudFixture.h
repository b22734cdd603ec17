#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/host/thread/MainThreadExecutor.h"
#include "game/profile/cloud/CloudPopups.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/savedgames/SavedGamesService.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {

// A profile, a fresh local save folder named after the test, the main-thread
// executor, and fresh cloud singletons over the stand-in saved-games service.
class CloudFixture : public ProfileFixture {
protected:
    CloudFixture() {
        using namespace Brask::Quarvel;
        folder = std::filesystem::temp_directory_path() /
                 ("cloud_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
        LumHost::MainThreadExecutor::create();
        resetCloud();
    }
    ~CloudFixture() override {
        using namespace Brask::Quarvel;
        resetCloud();
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        LumHost::MainThreadExecutor::resetForTests();
        std::filesystem::remove_all(folder);
    }
    static void resetCloud() {
        Platform::SavedGames::SavedGamesService::resetForTests();
        Brask::Quarvel::CloudSaveService::resetForTests();
        Brask::Quarvel::CloudPopups::resetForTests();
    }

    std::filesystem::path folder;
};

}  // namespace ProfileTest
