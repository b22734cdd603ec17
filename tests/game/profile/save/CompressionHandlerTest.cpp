/*
 * Packs folders into a single save container file and unpacks them again, checking contents,
 * missing sources and entry names that lead out of the target. The tests work below one temporary
 * folder per test, and read or build the packed file directly with the container functions, so
 * that packing and unpacking are also checked apart from each other.
 */
#include "game/profile/save/CompressionHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveFileLayer.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;

class CompressionHandlerTest : public ::testing::Test {
protected:
    CompressionHandlerTest()
        : root_(fs::temp_directory_path() /
                ("compression_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~CompressionHandlerTest() override { fs::remove_all(root_); }

    static void put(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A packed file whose one entry has the given name.
    [[nodiscard]] fs::path packedWith(const std::string& name) const {
        const fs::path file = root_ / "crafted";
        // The harmless entry comes first on purpose: if names were checked one at a time while
        // writing, fine.txt would already be on disk when the second name is refused.
        const std::vector<SaveEntry> entries{{"fine.txt", {'o', 'k'}}, {name, {'x'}}};
        DiskSaveFileLayer().writeDurably(file, encodeSaveContainer(entries));
        return file;
    }

    fs::path root_;
};

TEST_F(CompressionHandlerTest, AFolderPacksIntoOneFileAndUnpacksAsItWas) {
    put(root_ / "in" / "data", "save");
    // An empty file must survive too, as an entry with no payload bytes.
    put(root_ / "in" / "sub" / "notes.txt", "");
    put(root_ / "out" / "data", "older");  // replaced
    CompressionHandler::CompressDataToFile(root_ / "in", root_ / "packed");
    const auto entries = decodeSaveContainer(*DiskSaveFileLayer().read(root_ / "packed"));
    ASSERT_EQ(entries.size(), 2U);
    // Names are relative to the packed folder and use forward slashes, whatever the nesting.
    EXPECT_EQ(entries[0].name, "data");
    EXPECT_EQ(entries[1].name, "sub/notes.txt");

    EXPECT_TRUE(CompressionHandler::DecompressFileToDirectory(root_ / "packed", root_ / "out"));
    EXPECT_EQ(content(root_ / "out" / "data"), "save");
    EXPECT_TRUE(fs::exists(root_ / "out" / "sub" / "notes.txt"));
}

TEST_F(CompressionHandlerTest, MissingSourcesFailAsTheirKindSays) {
    // The error comes before the output is created, so a failed pack leaves no empty file behind.
    EXPECT_THROW(CompressionHandler::CompressDataToFile(root_ / "none", root_ / "packed"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(root_ / "packed"));
    EXPECT_FALSE(CompressionHandler::DecompressFileToDirectory(root_ / "none", root_ / "made"));
    EXPECT_TRUE(fs::is_directory(root_ / "made"));  // the target folder is made all the same
}

TEST_F(CompressionHandlerTest, AnEntryLeadingOutsideTheTargetIsRefusedBeforeAnythingIsWritten) {
    fs::create_directories(root_ / "elsewhere");
    fs::create_directories(root_ / "out");
    // The name link/escaped looks as if it stays inside, but through this link it lands in
    // elsewhere. Comparing path text alone would let it pass.
    fs::create_directory_symlink(root_ / "elsewhere", root_ / "out" / "link");
    // The names climb directly, climb after a detour (a/../../escaped comes down to ../escaped),
    // are absolute, name the target itself when empty, pass through the link, or name the parent.
    for (const std::string name : {"../escaped", "a/../../escaped", "/tmp/escaped", "", "link/escaped", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)CompressionHandler::DecompressFileToDirectory(packedWith(name), root_ / "out"),
                     LumEngine::InvalidArgumentException);
        EXPECT_FALSE(fs::exists(root_ / "out" / "fine.txt"));
        EXPECT_FALSE(fs::exists(root_ / "escaped"));
        EXPECT_FALSE(fs::exists(root_ / "elsewhere" / "escaped"));
    }
    // A name that wanders but stays inside is an ordinary entry.
    EXPECT_TRUE(CompressionHandler::DecompressFileToDirectory(packedWith("a/./b"), root_ / "out"));
    EXPECT_EQ(content(root_ / "out" / "a" / "b"), "x");
}

}  // namespace
}  // namespace Brask::Quarvel
