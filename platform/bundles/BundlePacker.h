#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bundles/Hash128.h"

namespace Platform {

// The bundle build: turns a source folder into bundle files, their text
// manifests and the main bundle (see docs/bundles.md).
//
// Source layout: every folder directly in the source is one bundle, named
// after the folder; every file below it is one asset, named by its path
// relative to the bundle folder ("Assets/Resources/UI/Root.prefab"). Files
// and folders whose names start with '.' are skipped. An optional
// "bundles.json" in the source lists direct dependencies:
// {"main": ["shared"]}.
class BundlePacker {
public:
    static constexpr const char* kDependencyFile = "bundles.json";

    struct Options {
        std::filesystem::path source;
        std::filesystem::path output;
        // The main bundle's file name (the build's platform).
        std::string mainBundleName = "Android";
        // Asset type (AssetTypes) by file extension with its dot; any other
        // file is a "TextAsset".
        std::map<std::string, std::string> typesByExtension{
            {".scene", "Scene"}, {".prefab", "Template"}, {".png", "Texture2D"}, {".jpg", "Texture2D"},
            {".jpeg", "Texture2D"}, {".ttf", "Font"}, {".otf", "Font"}};
    };

    // What was written for one bundle.
    struct Packed {
        std::string name;
        std::uint32_t crc = 0;
        Hash128 assetFileHash;
        Hash128 typeTreeHash;
        std::vector<std::string> types;  // distinct, sorted
        std::vector<std::string> assets;
        std::vector<std::string> dependencies;
    };

    // Builds every bundle of the source into the output folder (made when
    // missing): "<bundle>", "<bundle>.manifest", and the main bundle holding
    // "assetbundlemanifest". Bundles in name order. Throws EngineException
    // for a missing source, a bundle name the cache would refuse or that is
    // the main bundle's, a bad dependency file, an unknown dependency, or a
    // failed write.
    static std::vector<Packed> pack(const Options& options);

    // The text manifest of a packed bundle, in the bundle build's format.
    [[nodiscard]] static std::string textManifest(const Packed& bundle);
};

}  // namespace Platform
