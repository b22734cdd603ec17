/*
 * Packs a small source tree from disk into bundle files and reads the output back with the
 * engine's own bundle classes. In the source a folder is a bundle, and bundles.json names the
 * dependencies between them. The tests compare the packer's returned records with the written
 * files, check that packing is repeatable, and expect an exception for bad sources. The engine
 * supplies the data folder under which both source and output lie.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/bundles/Crc32.h"
#include "platform/TextAsset.h"

namespace {

namespace fs = std::filesystem;
using Platform::BundlePacker;
using Names = std::vector<std::string>;

// Creates missing parent folders first, as an ofstream does not. Binary mode keeps the bytes as
// given on platforms that translate line ends.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty vector, not as an error.
std::vector<std::uint8_t> read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BundlePackerTest : public ::testing::Test {
protected:
    // Runs after the member initialisers below, so source and output already hold their paths
    // here.
    BundlePackerTest() {
        write(source / "shared" / "Assets" / "Resources" / "Fonts" / "Main.txt", "font");
        write(source / "main" / "Assets" / "Resources" / "UI" / "Root.prefab", "root");
        write(source / "main" / "Assets" / "Scenes" / "Battle.scene", "battle");
        // Must not show up among the packed assets: the first test expects exactly the two files
        // under Assets.
        write(source / "main" / ".git" / "config", "skipped");
        write(source / "bundles.json", R"({"main": ["shared"]})");
        options.source = source;
        options.output = output;
    }

    Platform::Engine engine;
    // Both paths come from the engine's device, so engine has to stay declared above them.
    fs::path source = engine.device().persistentDataPath() / "src";
    fs::path output = engine.device().persistentDataPath() / "out";
    BundlePacker::Options options;
};

TEST_F(BundlePackerTest, WritesBundlesTheirManifestsAndTheMainBundle) {
    const auto packed = BundlePacker::pack(options);
    ASSERT_EQ(packed.size(), 2u);
    // The records come sorted by name: main is first although shared was written first.
    const auto& main = packed[0];
    EXPECT_EQ(main.name, "main");
    EXPECT_EQ(main.assets, (Names{"Assets/Resources/UI/Root.prefab", "Assets/Scenes/Battle.scene"}));
    EXPECT_EQ(main.dependencies, (Names{"shared"}));
    // The types are sorted by name, while the entries of the file follow the order of the assets.
    // That is why Scene is first here but belongs to entries[1] below.
    EXPECT_EQ(main.types, (Names{"Scene", "Template"}));

    const auto bytes = read(output / "main");
    // Checksum and hash both cover the whole written file, not just the asset data.
    EXPECT_EQ(main.crc, Platform::crc32Of(bytes));
    EXPECT_EQ(main.assetFileHash, Platform::Hash128::compute(bytes));
    const auto file = Platform::BundleFile::decode(bytes);
    EXPECT_EQ(file.name, "main");
    ASSERT_EQ(file.entries.size(), 2u);
    EXPECT_EQ(file.entries[1].type, "Scene");
    EXPECT_EQ(std::string(file.entries[0].data.begin(), file.entries[0].data.end()), "root");

    const auto text = read(output / "main.manifest");
    // The manifest is compared as a whole text, so any change to its layout, indentation or final
    // line break fails here.
    EXPECT_EQ(std::string(text.begin(), text.end()),
              "ManifestFileVersion: 0\nCRC: " + std::to_string(main.crc) +
                  "\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: " + main.assetFileHash.toString() +
                  "\n  TypeTreeHash:\n    serializedVersion: 2\n    Hash: " + main.typeTreeHash.toString() +
                  "\nHashAppended: 0\nClassTypes:\n- Class: Scene\n- Class: Template\nAssets:\n"
                  "- Assets/Resources/UI/Root.prefab\n- Assets/Scenes/Battle.scene\nDependencies:\n- shared\n");
    // A bundle without dependencies gets an inline empty list instead of a heading with no items.
    const auto shared = read(output / "shared.manifest");
    EXPECT_NE(std::string(shared.begin(), shared.end()).find("Dependencies: []\n"), std::string::npos);

    // The fixture sets no name for the main bundle, so Android is the default of the options.
    const auto mainBundle = Platform::AssetBundle::loadFromMemory(read(output / "Android"));
    ASSERT_TRUE(mainBundle);
    const auto manifest = mainBundle->loadAsset<Platform::AssetBundleManifest>("assetbundlemanifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->getAllAssetBundles(), (Names{"main", "shared"}));
    EXPECT_EQ(manifest->getAllDependencies("main"), (Names{"shared"}));
}

TEST_F(BundlePackerTest, TheSameSourceGivesTheSameBytes) {
    const auto first = BundlePacker::pack(options);
    // The second output goes into a folder inside the first, so both results are on disk when they
    // are compared.
    options.output = output / "again";
    const auto second = BundlePacker::pack(options);
    EXPECT_EQ(first[0].crc, second[0].crc);
    EXPECT_EQ(read(output / "main"), read(output / "again" / "main"));
}

TEST_F(BundlePackerTest, RefusesBadSources) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and work only on
        // their arguments.
        void (*change)(const fs::path& source, BundlePacker::Options& options);
    };
    const std::vector<Case> cases = {
        {"unknown dependency", [](const fs::path& s, BundlePacker::Options&) { write(s / "bundles.json", R"({"main": ["x"]})"); }},
        {"dependencies of no bundle", [](const fs::path& s, BundlePacker::Options&) { write(s / "bundles.json", R"({"x": []})"); }},
        {"bad dependency file", [](const fs::path& s, BundlePacker::Options&) { write(s / "bundles.json", "[1]"); }},
        {"bundle named like the main one", [](const fs::path& s, BundlePacker::Options&) { write(s / "Android" / "a.txt", "a"); }},
        {"no source", [](const fs::path& s, BundlePacker::Options& o) { o.source = s / "missing"; }},
        {"bad main name", [](const fs::path&, BundlePacker::Options& o) { o.mainBundleName = "../up"; }},
    };
    for (const auto& c : cases) {
        // The cases write into the same source tree, so it is put back before each one. Otherwise
        // the Android folder would stay, and later cases could throw because of it and not because
        // of their own change.
        fs::remove_all(source / "Android");
        write(source / "bundles.json", R"({"main": ["shared"]})");
        // Changes to the options go into a copy for the same reason.
        BundlePacker::Options changed = options;
        c.change(source, changed);
        EXPECT_THROW((void)BundlePacker::pack(changed), Platform::EngineException) << c.what;
    }
}

}  // namespace
