#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/concurrent/Futures.h"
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
    // Records every question and wait popup of the cloud and options in
    // `popups` and answers questions with `confirmAnswer`.
    void recordPopups() {
        Brask::Quarvel::CloudPopups& cloud = Brask::Quarvel::CloudPopups::instance();
        cloud.confirm = [this](const std::string& key, const std::string&, const std::string&) {
            popups.push_back(key);
            return LumEngine::concurrent::Futures::success(confirmAnswer);
        };
        cloud.showWait = [this](const std::string& key) { popups.push_back("wait " + key); };
        cloud.hideWait = [this] { popups.push_back("hide wait"); };
    }
    static void resetCloud() {
        Platform::SavedGames::SavedGamesService::resetForTests();
        Brask::Quarvel::CloudSaveService::resetForTests();
        Brask::Quarvel::CloudPopups::resetForTests();
    }

    std::filesystem::path folder;
    std::vector<std::string> popups;
    bool confirmAnswer = true;
};

}  // namespace ProfileTest
