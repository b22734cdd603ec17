#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Dynamic.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/savedgames/SavedGamesService.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {

// A profile, a fresh local save folder named after the test, the main-thread
// executor, and fresh cloud singletons over the stand-in saved-games service
// and fresh popups.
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
    // Records in `popups` every question the confirm dialog shows (its
    // message: keys read as themselves here) and the wait popup's showing
    // and hiding.
    void recordPopups() {
        using namespace Brask::Quarvel;
        const auto& question = ConfirmationPopupUIPanel::instance();
        question->onEnable = [this, dialog = question.get()](bool shown) {
            if (shown) popups.push_back(dialog->get("message").as<std::string>());
        };
        const auto& wait = LoadingPopupUIPanel::instance();
        wait->onEnable = [this, panel = wait.get()](bool shown) {
            popups.push_back(shown ? "wait " + panel->get(LoadingPopupUIPanel::messageLabel).as<std::string>()
                                   : std::string("hide wait"));
        };
    }
    // Answers the open question with Confirm (yes) or Cancel; false when none is open.
    static bool answer(bool yes) {
        const auto& question = Brask::Quarvel::ConfirmationPopupUIPanel::instance();
        if (!question->pending()) return false;
        const std::string button = yes ? "confirmButton" : "cancelButton";
        LumHost::UI::unboxCallback(question->get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
        return true;
    }
    static void resetCloud() {
        Platform::SavedGames::SavedGamesService::resetForTests();
        Brask::Quarvel::CloudSaveService::resetForTests();
        Brask::Quarvel::ConfirmationPopupUIPanel::resetForTests();
        Brask::Quarvel::LoadingPopupUIPanel::resetForTests();
    }

    std::filesystem::path folder;
    std::vector<std::string> popups;
};

}  // namespace ProfileTest
