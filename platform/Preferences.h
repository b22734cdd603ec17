#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Platform {

// The device's key-value preferences: text, 32-bit integer and float values
// by key. Read from "preferences.json" in the persistent data folder on first
// use, written back by `save` (and when the engine quits). Reading a key as
// another type than it holds yields the default. Main thread only.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // folder gives the persistent data folder when the file is read or written.
    explicit Preferences(std::function<std::filesystem::path()> folder);

    void setString(const std::string& key, std::string value);
    [[nodiscard]] std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setInt(const std::string& key, std::int32_t value);
    [[nodiscard]] std::int32_t getInt(const std::string& key, std::int32_t defaultValue = 0) const;
    void setFloat(const std::string& key, float value);
    [[nodiscard]] float getFloat(const std::string& key, float defaultValue = 0.0f) const;

    [[nodiscard]] bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes every value to the file (through a temporary file, so a failed
    // write leaves the old file whole). Throws EngineException when the file
    // cannot be written.
    void save() const;
    // Whether a value changed since the last load or save.
    [[nodiscard]] bool hasUnsavedChanges() const noexcept { return dirty_; }
    [[nodiscard]] std::filesystem::path filePath() const;

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void ensureLoaded() const;
    template <class T>
    [[nodiscard]] T get(const std::string& key, const T& defaultValue) const;

    std::function<std::filesystem::path()> folder_;
    mutable bool loaded_ = false;
    mutable bool dirty_ = false;
    mutable std::map<std::string, Value> values_;
};

}  // namespace Platform
