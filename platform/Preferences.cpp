/*
 * Keeps the preferences in a map that is filled from a JSON file on first use and written back as
 * a whole by save. Each read, change and save goes through ensureLoaded first, so the map reflects
 * the file before it is used. Changes touch memory only and set dirty_, which a successful save
 * clears.
 */
#include "platform/Preferences.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/Debug.h"
#include "platform/EngineException.h"

namespace Platform {

Preferences::Preferences(std::function<std::filesystem::path()> folder) : folder_(std::move(folder)) {}

std::filesystem::path Preferences::filePath() const { return folder_() / kFileName; }

void Preferences::ensureLoaded() const {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file is tried once and the later calls go on
    // with an empty map.
    loaded_ = true;
    const auto path = filePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    // With exceptions turned off, a syntax error yields a discarded document, which is tested
    // next.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Debug::logWarning("Preferences file is unreadable; starting without preferences: " + path.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            // An integer outside the 32-bit range is skipped, not truncated: 3000000000 is above
            // 2147483647, so its key stays absent.
            if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
                values_[key] = static_cast<std::int32_t>(number);
        } else if (value.is_number_float()) {
            values_[key] = static_cast<float>(value.get<double>());
        }
    }
}

// No conversion between types: a key holding the integer 5 gives the default when read as text or
// float.
template <class T>
T Preferences::get(const std::string& key, const T& defaultValue) const {
    ensureLoaded();
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void Preferences::setString(const std::string& key, std::string value) {
    // Loading after the assignment would let the file's old value overwrite the new one.
    ensureLoaded();
    dirty_ = true;
    values_[key] = std::move(value);
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) const {
    return get<std::string>(key, defaultValue);
}

void Preferences::setInt(const std::string& key, std::int32_t value) {
    ensureLoaded();
    dirty_ = true;
    values_[key] = value;
}

std::int32_t Preferences::getInt(const std::string& key, std::int32_t defaultValue) const {
    return get<std::int32_t>(key, defaultValue);
}

void Preferences::setFloat(const std::string& key, float value) {
    ensureLoaded();
    dirty_ = true;
    values_[key] = value;
}

float Preferences::getFloat(const std::string& key, float defaultValue) const {
    return get<float>(key, defaultValue);
}

bool Preferences::hasKey(const std::string& key) const {
    ensureLoaded();
    return values_.contains(key);
}

void Preferences::deleteKey(const std::string& key) {
    ensureLoaded();
    dirty_ = true;
    values_.erase(key);
}

void Preferences::deleteAll() {
    // Without this, the first read after clearing would bring the file's values back.
    ensureLoaded();
    dirty_ = true;
    values_.clear();
}

void Preferences::save() const {
    // Saving before any other use must load first, or an empty document would replace the stored
    // values.
    ensureLoaded();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    // A whole float such as 2.0 is written as "2.0", not "2", so it loads as a
                    // float again.
                    document[key] = static_cast<double>(v);
                } else {
                    document[key] = v;
                }
            },
            value);
    }
    const auto path = filePath();
    const auto temporary = std::filesystem::path(path).concat(".tmp");
    std::error_code error;
    // A failure here is not tested, since opening the temporary file then fails and is reported
    // below.
    std::filesystem::create_directories(path.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2);
        // Closing flushes the buffer, so a late write error shows in the stream state before the
        // rename.
        out.close();
        if (!out) throw EngineException("Cannot save the preferences to " + path.string());
    }
    std::filesystem::rename(temporary, path, error);
    if (error) throw EngineException("Cannot save the preferences to " + path.string() + ": " + error.message());
    // Reached only after the rename succeeded; a throw above leaves the changes marked as unsaved.
    dirty_ = false;
}

}  // namespace Platform
