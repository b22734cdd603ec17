#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveFileLayer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/serialization/BinarySerializer.h"

namespace ServicesTest {

// A save folder of the test's own, the handler configured for it (no owner
// registered) and removed with it.
class SaveFolder {
public:
    SaveFolder()
        : folder_(std::filesystem::temp_directory_path() /
                  ("services_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Brask::Quarvel::SaveLoadHandler::configure(folder_, Brask::Quarvel::VersionCode(1, 4, 0));
    }
    ~SaveFolder() {
        Brask::Quarvel::SaveLoadHandler::configure(".", Brask::Quarvel::VersionCode(1, 4, 0));
        std::filesystem::remove_all(folder_);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // "data" holding the version and the entries.
    void write(const std::string& version, std::vector<Brask::Quarvel::SaveEntry> entries) const {
        entries.insert(entries.begin(), {"Version", Platform::BinarySerializer::serialize(version)});
        Brask::Quarvel::DiskSaveFileLayer().writeDurably(Brask::Quarvel::SaveLoadHandler::localDataPath(),
                                                         Brask::Quarvel::encodeSaveContainer(entries));
    }
    // A save of every registered owner, written at once.
    static void saveNow() {
        const auto saved = Brask::Quarvel::SaveLoadHandler::requestSaveGame(false);
        Brask::Quarvel::SaveLoadHandler::ProcessSaveRequest();
        ASSERT_TRUE(saved.isSuccess());
    }

private:
    std::filesystem::path folder_;
};

}  // namespace ServicesTest
