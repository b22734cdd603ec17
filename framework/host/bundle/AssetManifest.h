#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace LumHost::loader {

// One parsed text manifest: a bundle's version, check value, hashes, assets
// and dependencies (format: AssetManifestParser).
class AssetManifest {
public:
    // The parsed text of the bytes, decoded as UTF-8. Throws
    // InvalidArgumentException for a malformed manifest.
    [[nodiscard]] static AssetManifest fromBytes(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static AssetManifest fromText(std::string text);

    // "[AssetManifest:\nmanifestFileVersion=...\n...]", lists joined with ", ".
    [[nodiscard]] std::string toString() const;

    std::string bundleName;  // not in the text: set by whoever asked for it
    std::int32_t manifestFileVersion = 0;
    std::uint32_t crc = 0;
    std::string assetFileHash;
    std::string typeTreeHash;
    std::vector<std::string> assetNames;  // file names without directory and extension
    std::vector<std::string> assetPaths;  // as listed, same order as assetNames
    std::vector<std::string> dependencies;  // the last component of each listed path

    friend bool operator==(const AssetManifest&, const AssetManifest&) = default;
};

}  // namespace LumHost::loader
