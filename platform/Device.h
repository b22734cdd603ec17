#pragma once

#include <filesystem>
#include <optional>

#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/SystemLanguage.h"

namespace Platform {

// The phone around the program: its folders, preferences, screen and
// language. Until set, both folders are fresh temporary folders of this
// device, removed with it. Main thread only.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The app's writable folder (saves, caches, preferences); made on first use.
    [[nodiscard]] std::filesystem::path persistentDataPath();
    void setPersistentDataPath(std::filesystem::path path);
    // The app's read-only shipped assets.
    [[nodiscard]] std::filesystem::path readOnlyAssetsPath();
    void setReadOnlyAssetsPath(std::filesystem::path path);

    [[nodiscard]] Preferences& preferences() noexcept { return preferences_; }
    [[nodiscard]] Screen& screen() noexcept { return screen_; }

    // English at first.
    [[nodiscard]] SystemLanguage systemLanguage() const noexcept { return systemLanguage_; }
    void setSystemLanguage(SystemLanguage language) noexcept { systemLanguage_ = language; }

private:
    [[nodiscard]] std::filesystem::path temporaryFolder(const char* name);

    std::optional<std::filesystem::path> persistentDataPath_;
    std::optional<std::filesystem::path> readOnlyAssetsPath_;
    std::optional<std::filesystem::path> temporaryRoot_;
    Preferences preferences_;
    Screen screen_;
    SystemLanguage systemLanguage_ = SystemLanguage::English;
};

}  // namespace Platform
