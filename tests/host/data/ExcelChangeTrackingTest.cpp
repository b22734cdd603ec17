/*
 * Marks the source files of a table as seen and checks that a later comparison finds what changed.
 * markChanges stores the joined file list and one digest per file in the preferences; isChanged
 * compares the list first and then the digests, and fileIsChanged looks at one file alone. A
 * second suite pins the digest as SHA-256 of the content and its stored form as Base64.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/data/ExcelDataLoader.h"
#include "framework/host/data/FileDigest.h"
#include "platform/EngineLogCapture.h"
#include "tests/host/HostFixture.h"
#include "tests/host/storage/StorageFiles.h"
#include "tests/platform/serialization/FixtureRows.h"

namespace {

namespace fs = std::filesystem;
using HostTest::listTree;
using HostTest::writeFile;
using LumHost::data::FileDigest;
using Lines = std::vector<std::string>;
using Loader = LumHost::data::ExcelDataLoader<Fixture::NestedRow>;

constexpr const char* kAbcDigest = "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=";  // SHA-256 of "abc"

// The source files of the table "Tower" below the read-only assets' "Data/".
class ExcelChangeTrackingTest : public HostTest::HostFixture {
protected:
    ExcelChangeTrackingTest()
        : loader(Loader::create("Tower", [](Loader::Row) {}, true)),
          folder(loader->excelPath() + "Tower"),
          a(folder + "/a.txt"),
          b(folder + "/sub/b.txt") {
        writeFile(a, "abc");
        writeFile(b, "x");
    }

    [[nodiscard]] Platform::Preferences& preferences() { return engine.device().preferences(); }

    // Members are initialised in this order, so it must stay: folder needs the loader's
    // excelPath(), and both file paths need folder.
    std::shared_ptr<Loader> loader;
    std::string folder;
    std::string a;
    std::string b;
};

TEST_F(ExcelChangeTrackingTest, MarkedFilesAreRecordedByDigestAndFoundUnchanged) {
    EXPECT_EQ(loader->excelPath(), (engine.device().readOnlyAssetsPath() / "Data").string() + "/");
    {
        // The inner scope ends this capture before marking, so the later capture starts without
        // the "No File List Record" line.
        const Platform::EngineLogCapture log;
        EXPECT_TRUE(loader->isChanged({a, b}));
        EXPECT_EQ(log.logs(), Lines{"No File List Record for: Tower"});
    }
    loader->markChanges({a, b});
    EXPECT_EQ(preferences().getString("ExcelDataLoader_Tower_Files"), "a.txt;sub/b.txt");
    EXPECT_EQ(preferences().getString("ExcelDataLoader_Tower_a.txt"), kAbcDigest);
    EXPECT_TRUE(preferences().hasKey("ExcelDataLoader_Tower_sub/b.txt"));
    // markChanges saves the preferences itself; the marks are on disk without a further call.
    EXPECT_FALSE(preferences().hasUnsavedChanges());
    EXPECT_TRUE(fs::exists(preferences().filePath()));

    const Platform::EngineLogCapture log;
    EXPECT_FALSE(loader->isChanged({a, b}));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(listTree(folder), (Lines{"a.txt", "sub", "sub/b.txt"}));  // hashed in place, no copy left
}

TEST_F(ExcelChangeTrackingTest, ChangesInTheListOrTheFilesAreFoundAndLogged) {
    loader->markChanges({a, b});
    Platform::EngineLogCapture log;

    // Order is part of the recorded list: "sub/b.txt;a.txt" differs from the stored
    // "a.txt;sub/b.txt" although the same files are named.
    EXPECT_TRUE(loader->isChanged({b, a}));
    EXPECT_TRUE(loader->isChanged({a}));
    EXPECT_EQ(log.logs(), (Lines{"File List Changed: Tower", "File List Changed: Tower"}));

    log.clear();
    writeFile(a, "abd");
    writeFile(b, "y");
    EXPECT_TRUE(loader->isChanged({a, b}));
    EXPECT_EQ(log.logs(), Lines{"File Changed: a.txt"});  // stops at the first changed file

    log.clear();
    // Stored text that cannot be decoded counts as a changed file, not as an error. A deleted key
    // also counts as changed but gets its own message.
    preferences().setString("ExcelDataLoader_Tower_sub/b.txt", "not base64!");
    EXPECT_TRUE(loader->fileIsChanged(b));
    preferences().deleteKey("ExcelDataLoader_Tower_sub/b.txt");
    EXPECT_TRUE(loader->fileIsChanged(b));
    EXPECT_EQ(log.logs(), (Lines{"File Changed: sub/b.txt", "No File Hash Record for: sub/b.txt"}));

    // markFile records the present content "abd", so the file is unchanged again. Once removed it
    // cannot be hashed, and the check throws instead of answering true.
    loader->markFile(a);
    EXPECT_FALSE(loader->fileIsChanged(a));
    fs::remove(a);
    EXPECT_THROW(static_cast<void>(loader->fileIsChanged(a)), LumEngine::LumException);
}

TEST(FileDigestTest, DigestsAreSha256AndKeptAsBase64) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("lum-digest-" + std::to_string(::getpid()));
    struct Case {
        std::string content;
        std::string base64;
    };
    const std::vector<Case> cases = {
        {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"abc", kAbcDigest},
        {std::string(1000000, 'a'), "zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA="},  // many read pieces
    };
    for (const Case& c : cases) {
        writeFile(folder / "file", c.content);
        const FileDigest::Digest digest = FileDigest::ofFile(folder / "file");
        EXPECT_EQ(digest.size(), FileDigest::size);
        EXPECT_EQ(FileDigest::toBase64(digest), c.base64);
        EXPECT_EQ(FileDigest::fromBase64(c.base64), digest);
    }
    fs::remove_all(folder);
    // Empty text decodes to a value-initialised digest, while malformed text gives nullopt, so
    // callers can tell the two apart.
    EXPECT_EQ(FileDigest::fromBase64(""), FileDigest::Digest{});
    EXPECT_EQ(FileDigest::fromBase64("a*b"), std::nullopt);
    EXPECT_EQ(FileDigest::fromBase64("abc"), std::nullopt);  // unpadded tail
    EXPECT_THROW(static_cast<void>(FileDigest::ofFile(folder / "none")), LumEngine::LumException);
}

}  // namespace
