/*
 * Supplies the device's folders, creating temporary ones when no path was set. Both defaults sit
 * under one temporary root, made on the first need and deleted by the destructor. Folders given
 * through the setters are not deleted unless they lie inside that root.
 */
#include "platform/Device.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "platform/EngineException.h"

namespace Platform {

// The callback holds this, so the device must stay at its address.
Device::Device() : preferences_([this] { return persistentDataPath(); }) {}

Device::~Device() {
    if (!temporaryRoot_) return;
    // The error_code overload reports a failed removal instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(*temporaryRoot_, ignored);
}

std::filesystem::path Device::temporaryFolder(const char* name) {
    if (!temporaryRoot_) {
        // mkdtemp writes the chosen name over the X's, so it needs a mutable string; the root is
        // stored only once that succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvenar-device-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw EngineException("Cannot make a temporary device folder");
        temporaryRoot_ = pattern;
    }
    const auto folder = *temporaryRoot_ / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw EngineException("Cannot make the device folder " + folder.string() + ": " + error.message());
    return folder;
}

std::filesystem::path Device::persistentDataPath() {
    if (!persistentDataPath_) persistentDataPath_ = temporaryFolder("persistent");
    return *persistentDataPath_;
}

void Device::setPersistentDataPath(std::filesystem::path path) { persistentDataPath_ = std::move(path); }

std::filesystem::path Device::readOnlyAssetsPath() {
    if (!readOnlyAssetsPath_) readOnlyAssetsPath_ = temporaryFolder("assets");
    return *readOnlyAssetsPath_;
}

void Device::setReadOnlyAssetsPath(std::filesystem::path path) { readOnlyAssetsPath_ = std::move(path); }

}  // namespace Platform
