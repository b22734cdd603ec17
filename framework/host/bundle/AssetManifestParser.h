#pragma once

#include <string>
#include <string_view>

#include "framework/host/bundle/AssetManifest.h"
#include "framework/host/bundle/ManifestParserState.h"
#include "framework/host/bundle/StringReader.h"

namespace LumHost::loader {

// The line-driven parser of a text manifest, one text once. A line starting
// with a letter opens the section its key names (the text before the first
// ':'); other lines belong to the current section:
//   ManifestFileVersion: 0           decimal, 32-bit signed
//   CRC: 2869386915                  decimal, 32-bit unsigned
//   Hashes:                          per hash: a name line, one ignored line,
//     AssetFileHash:                 and "key: value"; ends before a line
//       serializedVersion: 2         starting with a letter
//       Hash: 0123...
//   HashAppended: 0                  ignored, like ClassTypes and its items
//   Assets:                          "- path" items (leading '-' and ' '
//   - Assets/Resources/UI/Root.prefab  stripped); "Assets: []" for none
//   Dependencies:                    the same; only the last path component
//   - AssetBundles/shared            is kept
// Manifests come from outside: every malformed line throws
// InvalidArgumentException naming its line (an unknown key, a number that
// does not fit its field, a value without ": ", an empty line outside the
// Hashes block, the text ending inside it).
class AssetManifestParser {
public:
    explicit AssetManifestParser(StringReader reader) : reader_(std::move(reader)) {}

    // A new manifest filled from the text; its bundleName stays empty.
    [[nodiscard]] AssetManifest parse();

    [[nodiscard]] ManifestParserState state() const noexcept { return state_; }

private:
    void handle(const std::string& line, AssetManifest& manifest);
    void readHashes(AssetManifest& manifest);
    [[nodiscard]] std::string readHashLine();
    template <class T>
    [[nodiscard]] T readNumber(const std::string& line, std::string_view notANumber) const;
    template <class Add>
    void readItems(Add add);
    [[noreturn]] void fail(std::string_view what) const;

    ManifestParserState state_ = ManifestParserState::ManifestFileVersion;
    StringReader reader_;
};

}  // namespace LumHost::loader
