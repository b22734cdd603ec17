#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "game/profile/save/SaveLoadHandler.h"

namespace ModesTest {

// A save folder of the test's own under the temporary folder, emptied before
// and after, with the owners that registerOwners registers.
class ModesSaveFolder {
public:
    ModesSaveFolder(std::string_view name, const std::function<void()>& registerOwners)
        : path_(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        Brask::Quarvel::SaveLoadHandler::configure(path_, Brask::Quarvel::VersionCode(1, 4, 0));
        registerOwners();
    }
    ~ModesSaveFolder() {
        Brask::Quarvel::SaveLoadHandler::configure(".", Brask::Quarvel::VersionCode(1, 4, 0));
        std::filesystem::remove_all(path_);
    }
    ModesSaveFolder(const ModesSaveFolder&) = delete;
    ModesSaveFolder& operator=(const ModesSaveFolder&) = delete;

    // Writes a save, empties every owner and loads them back from it.
    static void saveAndReload() {
        using Brask::Quarvel::SaveLoadHandler;
        static_cast<void>(SaveLoadHandler::requestSaveGame(false));
        SaveLoadHandler::ProcessSaveRequest();
        SaveLoadHandler::ResetLocalData();
        SaveLoadHandler::LoadFromLocalData();
    }

private:
    std::filesystem::path path_;
};

}  // namespace ModesTest
