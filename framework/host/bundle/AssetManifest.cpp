/*
 * Turns manifest bytes or text into an AssetManifest by running the parser over a string reader,
 * and formats a parsed one as text. Parsing leaves bundleName empty, and toString does not print
 * it.
 */
#include "framework/host/bundle/AssetManifest.h"

#include <utility>

#include <fmt/format.h>

#include "framework/host/bundle/AssetManifestParser.h"
#include "framework/host/bundle/StringReader.h"

namespace LumHost::loader {

AssetManifest AssetManifest::fromBytes(std::span<const std::uint8_t> bytes) {
    // Copies the bytes unchanged into a string, so both entry points share one parse path.
    return fromText(std::string(bytes.begin(), bytes.end()));
}

AssetManifest AssetManifest::fromText(std::string text) {
    return AssetManifestParser(StringReader(std::move(text))).parse();
}

std::string AssetManifest::toString() const {
    return fmt::format(
        "[AssetManifest:\nmanifestFileVersion={0}\ncrc={1}\nassetFileHash={2}\ntypeTreeHash={3}\nassetNames:\n{4}\n"
        "assetPaths:\n{5}\ndependencies:\n{6}\n]",
        manifestFileVersion, crc, assetFileHash, typeTreeHash, fmt::join(assetNames, ", "),
        fmt::join(assetPaths, ", "), fmt::join(dependencies, ", "));
}

}  // namespace LumHost::loader
