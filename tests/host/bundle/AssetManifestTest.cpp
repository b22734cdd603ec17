#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/bundle/AssetManifest.h"
#include "framework/host/bundle/AssetManifestParser.h"

namespace {

using LumEngine::InvalidArgumentException;
using LumHost::loader::AssetManifest;
using LumHost::loader::AssetManifestParser;
using LumHost::loader::ManifestParserState;
using LumHost::loader::StringReader;
using Names = std::vector<std::string>;

constexpr const char* kFull =
    "ManifestFileVersion: 0\n"
    "CRC: 2869386915\n"
    "Hashes:\n"
    "  AssetFileHash:\n"
    "    serializedVersion: 2\n"
    "    Hash: 0123456789abcdef0123456789abcdef\n"
    "  TypeTreeHash:\n"
    "    serializedVersion: 2\n"
    "    Hash: fedcba9876543210fedcba9876543210\n"
    "HashAppended: 0\n"
    "ClassTypes:\n"
    "- Class: 1\n"
    "  Script: {instanceID: 0}\n"
    "Assets:\n"
    "- Assets/Resources/UI/Root.prefab\n"
    "- Assets/Resources/Fonts/Main.ttf\n"
    "Dependencies:\n"
    "- /build/AssetBundles/shared\n";

TEST(AssetManifestTest, ReadsEverySectionOfABuildManifest) {
    const AssetManifest manifest = AssetManifest::fromText(kFull);
    EXPECT_EQ(manifest.manifestFileVersion, 0);
    EXPECT_EQ(manifest.crc, 2869386915u);  // above the signed range
    EXPECT_EQ(manifest.assetFileHash, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(manifest.typeTreeHash, "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(manifest.assetPaths, (Names{"Assets/Resources/UI/Root.prefab", "Assets/Resources/Fonts/Main.ttf"}));
    EXPECT_EQ(manifest.assetNames, (Names{"Root", "Main"}));
    EXPECT_EQ(manifest.dependencies, (Names{"shared"}));
    EXPECT_TRUE(manifest.bundleName.empty());

    std::string crlf;
    for (const char c : std::string(kFull)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(AssetManifest::fromText(crlf), manifest);
    std::string cr = kFull;
    for (char& c : cr)
        if (c == '\n') c = '\r';
    EXPECT_EQ(AssetManifest::fromText(cr), manifest);
}

TEST(AssetManifestTest, PrintsItsDiagnosticForm) {
    AssetManifest manifest = AssetManifest::fromText(kFull);
    EXPECT_EQ(manifest.toString(),
              "[AssetManifest:\nmanifestFileVersion=0\ncrc=2869386915\nassetFileHash=0123456789abcdef0123456789abcdef\n"
              "typeTreeHash=fedcba9876543210fedcba9876543210\nassetNames:\nRoot, Main\n"
              "assetPaths:\nAssets/Resources/UI/Root.prefab, Assets/Resources/Fonts/Main.ttf\n"
              "dependencies:\nshared\n]");
    EXPECT_EQ(AssetManifest().toString(),
              "[AssetManifest:\nmanifestFileVersion=0\ncrc=0\nassetFileHash=\ntypeTreeHash=\nassetNames:\n\n"
              "assetPaths:\n\ndependencies:\n\n]");
}

TEST(AssetManifestTest, ListItemsAndSkippedSections) {
    struct Case {
        const char* text;
        Names paths;
        Names names;
        Names dependencies;
    };
    const std::vector<Case> cases = {
        // Several leading dashes and blanks go; the name loses one extension.
        {"Assets:\n--  - a/b.c.d\n", {"a/b.c.d"}, {"b.c"}, {}},
        // Empty lists on the section line.
        {"Assets: []\nDependencies: []\n", {}, {}, {}},
        // Class items beginning with '-' or blanks are skipped, whatever they hold.
        {"ClassTypes:\n- Assets: x\n  - y\nAssets:\n- p/q\n", {"p/q"}, {"q"}, {}},
        // A dependency path keeps only its last component.
        {"Dependencies:\n- a/b/c.bundle\n- d\n", {}, {}, {"c.bundle", "d"}},
        // A non-dash line inside a list section is passed over.
        {"Assets:\n- a\n  note\n- b\n", {"a", "b"}, {"a", "b"}, {}},
    };
    for (const auto& c : cases) {
        const AssetManifest m = AssetManifest::fromText(c.text);
        EXPECT_EQ(m.assetPaths, c.paths) << c.text;
        EXPECT_EQ(m.assetNames, c.names) << c.text;
        EXPECT_EQ(m.dependencies, c.dependencies) << c.text;
    }
}

TEST(AssetManifestTest, HashesBlockReadsAheadUntilASectionLine) {
    // The section line right after "Hashes:" is swallowed as a dropped entry,
    // so the lines below it are still hash entries.
    AssetManifestParser swallowed(StringReader("Hashes:\nCRC: 5\n  x\n  TypeTreeHash:\n    skip\n    Hash: 42\nAssets: []\n"));
    const AssetManifest m = swallowed.parse();
    EXPECT_EQ(m.crc, 0u);
    EXPECT_EQ(m.typeTreeHash, "42");
    EXPECT_EQ(swallowed.state(), ManifestParserState::Assets);

    const AssetManifest unknown =
        AssetManifest::fromText("Hashes:\n  Other:\n    a: 1\n  AssetFileHash:\n    -\n    Hash: ab\nHashAppended: 0\n");
    EXPECT_EQ(unknown.assetFileHash, "ab");
    EXPECT_EQ(unknown.typeTreeHash, "");
}

TEST(AssetManifestTest, ValuesAndLettersAsThePlatformReadsThem) {
    EXPECT_EQ(AssetManifest::fromText("CRC: 4294967295\n").crc, 4294967295u);
    EXPECT_EQ(AssetManifest::fromText("ManifestFileVersion: -2147483648\n").manifestFileVersion, -2147483648);
    EXPECT_EQ(AssetManifest::fromText("ManifestFileVersion:  +7 \n").manifestFileVersion, 7);
    // Only the piece up to the next ": " counts.
    EXPECT_EQ(AssetManifest::fromText("CRC: 12: 13\n").crc, 12u);
    // A line in the initial state without a section line is read as a version.
    EXPECT_EQ(AssetManifest::fromText(" x: 5\n").manifestFileVersion, 5);
    // A byte-order mark is no letter: the line is read in the current state.
    EXPECT_EQ(AssetManifest::fromText("\xEF\xBB\xBFManifestFileVersion: 3\n").manifestFileVersion, 3);
}

TEST(AssetManifestTest, RefusesMalformedText) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Bogus: 1\n", "unknown section"},
        {"manifestFileVersion: 1\n", "unknown section"},  // keys are case-sensitive
        {"\xC3\xA9t\xC3\xA9: 1\n", "unknown section"},     // a letter beyond ASCII opens a section
        {"CRC 5\n", "unknown section \"CRC 5\""},  // no colon: the whole line is the key
        {"CRC: 1\n  5\n", "without \": \""},
        {"CRC: -1\n", "no unsigned 32-bit"},
        {"CRC: 4294967296\n", "no unsigned 32-bit"},
        {"CRC: 0x10\n", "no unsigned 32-bit"},
        {"ManifestFileVersion: 2147483648\n", "no 32-bit"},
        {"ManifestFileVersion: \n", "no 32-bit"},
        {"CRC: 1\n\nAssets: []\n", "an empty line"},
        {"Hashes:\n", "inside the Hashes block"},
        {"Hashes:\n  AssetFileHash:\n    serializedVersion: 2\n", "inside the Hashes block"},
        {"Hashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash 12\nCRC: 1\n", "without \": \""},
        {"Hashes:\n  x\n", "inside the Hashes block"},  // the block never sees a section line
    };
    for (const auto& [text, fragment] : cases) {
        try {
            (void)AssetManifest::fromText(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const InvalidArgumentException& e) {
            EXPECT_NE(e.message().find(fragment), std::string::npos) << text << " -> " << e.message();
        }
    }
}

}  // namespace
