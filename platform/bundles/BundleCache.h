#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/Hash128.h"

namespace Platform {

class Device;

// The engine's versioned bundle cache: per bundle name, the bundle files of
// the versions (hashes) downloaded so far, in a folder of its own under
// root/<bundle>/<hash>. Names and hashes come from manifests, that is from
// outside: a bundle name must be one plain path component (not empty, no
// separator, no NUL, not starting with '.'), and the cache touches no file
// outside its root. Main thread only.
class BundleCache {
public:
    static constexpr std::string_view kFolderName = "BundleCache";

    explicit BundleCache(std::filesystem::path root);
    // The device's cache: the folder "BundleCache" of its persistent data folder.
    [[nodiscard]] static BundleCache of(Device& device);

    [[nodiscard]] const std::filesystem::path& root() const noexcept { return root_; }

    // Whether the name is one the cache accepts.
    [[nodiscard]] static bool isValidBundleName(std::string_view bundleName) noexcept;

    // The cached versions of a bundle, the most recently stored first; empty
    // for a bundle never cached. Throws EngineException for a refused name.
    [[nodiscard]] std::vector<Hash128> getCachedVersions(std::string_view bundleName) const;
    [[nodiscard]] bool isVersionCached(std::string_view bundleName, const Hash128& hash) const;
    // The cached file of that version; nothing when it is not cached. Throws
    // EngineException for a refused name or hash, or when the file cannot be read.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> load(std::string_view bundleName, const Hash128& hash) const;
    // Stores a version through a temporary file renamed over the target, so a
    // failed write leaves no half file. Throws EngineException for a refused
    // name or an invalid hash, or when the write fails.
    void store(std::string_view bundleName, const Hash128& hash, std::span<const std::uint8_t> bytes) const;
    // Deletes every cached version of the bundle except keep; true when
    // something was deleted.
    bool clearOtherCachedVersions(std::string_view bundleName, const Hash128& keep) const;
    // Deletes every cached version of the bundle; true when something was deleted.
    bool clearAllCachedVersions(std::string_view bundleName) const;

private:
    [[nodiscard]] std::filesystem::path folderOf(std::string_view bundleName) const;
    [[nodiscard]] std::filesystem::path fileOf(std::string_view bundleName, const Hash128& hash) const;
    bool clear(std::string_view bundleName, const std::optional<Hash128>& keep) const;

    std::filesystem::path root_;
};

}  // namespace Platform
