/*
 * Checks how the storages turn a path and a version into a file name below their root, and which
 * names they turn down. The fixture picks a store folder inside the device's data folder, and the
 * tests create their storages over it. The refusal test runs once per listed path and version: it
 * tries to write, look up and read through the disk storages, reads through the web storage, then
 * looks at what is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/storage/CachedDiskStorage.h"
#include "framework/host/storage/DiskStorage.h"
#include "framework/host/storage/WebStorage.h"
#include "tests/host/HostFixture.h"
#include "tests/host/storage/StorageFiles.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using HostTest::bytesOf;
using HostTest::listTree;
using LumEngine::IO::CachedDiskStorage;
using LumEngine::IO::DiskStorage;
using LumEngine::IO::WebStorage;

class StoragePathTest : public HostTest::HostFixture {
protected:
    StoragePathTest() : base(engine.device().persistentDataPath()), root((base / "store").string()) {}

    // Must stay declared before root, whose initializer reads it.
    fs::path base;
    std::string root;
    LumTest::LogCapture log;  // keeps the storages' lines off the console
};

struct Naming {
    const char* path;
    const char* version;
    const char* name;  // below the root
};

// Without a version the path stays whole. With one, the folders are dropped and "=version" goes
// before the last dot: pack.tar.gz with 1 gives pack.tar=1.gz, while tables/towers with 12 has no
// dot and gives towers=12.
TEST_F(StoragePathTest, NamesKeepThePathOrPutTheVersionBeforeTheExtension) {
    const std::vector<Naming> cases = {
        {"a/b/c.txt", "", "a/b/c.txt"},
        {"a/b/c.txt", "3", "c=3.txt"},
        {"tables/towers.bytes", "12", "towers=12.bytes"},
        {"tables/towers", "12", "towers=12"},
        {"pack.tar.gz", "1", "pack.tar=1.gz"},
    };
    const auto disk = DiskStorage::create(root);
    // The extra slashes have to be dropped, or the names below would not equal root + "/" + name.
    const auto web = WebStorage::create(root + "//");
    for (const auto& c : cases) {
        EXPECT_EQ(disk->getFullNameOfFile(c.path, c.version), root + "/" + c.name) << c.path << " " << c.version;
        EXPECT_EQ(web->getFullNameOfFile(c.path, c.version), root + "/" + c.name) << c.path << " " << c.version;
    }
}

struct Refused {
    std::string path;
    std::string version;

    // GoogleTest finds this friend by argument-dependent lookup and uses it to print the failing
    // case.
    friend void PrintTo(const Refused& r, std::ostream* os) {
        *os << '"' << r.path << "\" version \"" << r.version << '"';
    }
};

class StoragePathRefusalTest : public StoragePathTest, public ::testing::WithParamInterface<Refused> {};

// Names from outside can never reach past the storage's root.
TEST_P(StoragePathRefusalTest, IsRefusedByEveryStorage) {
    const auto [path, version] = GetParam();
    const auto disk = DiskStorage::create(root);
    const auto cached = CachedDiskStorage::create(root);
    const auto web = WebStorage::create(root);
    const auto payload = bytesOf("evil");

    // The casts give both pointers one type, which a range-for over a braced list needs.
    for (const auto& storage :
         {std::static_pointer_cast<DiskStorage>(disk), std::static_pointer_cast<DiskStorage>(cached)}) {
        EXPECT_THROW(storage->addContent(path, version, payload, 0, 4, true), LumEngine::InvalidArgumentException);
        // Of the three calls only the write throws: exists answers false, and getContent returns a
        // future that has already failed.
        EXPECT_FALSE(storage->exists(path, version));
        const auto read = storage->getContent(path, version);
        ASSERT_TRUE(read.isFailure());
        EXPECT_THROW(std::rethrow_exception(read.exception()), LumEngine::InvalidArgumentException);
    }
    const auto fetched = web->getContent(path, version);
    ASSERT_TRUE(fetched.isFailure());  // at once, without a fetch
    EXPECT_THROW(std::rethrow_exception(fetched.exception()), LumEngine::InvalidArgumentException);
    // The listing starts one level above the root, so a write to ../store2/x would show up here as
    // store2.
    EXPECT_EQ(listTree(base), std::vector<std::string>{"store"});
}

// The x.bin cases have an ordinary path, so only their version can cause the refusal. The explicit
// length 3 keeps the NUL inside the last path; built from the literal alone, the string would end
// after "a".
INSTANTIATE_TEST_SUITE_P(Cases, StoragePathRefusalTest,
                         ::testing::Values(Refused{"", ""}, Refused{"/etc/passwd", ""}, Refused{"\\x", ""},
                                           Refused{"C:/x", ""}, Refused{"..", ""}, Refused{"../store2/x", ""},
                                           Refused{"a/../../x", ""}, Refused{"a\\..\\..\\x", ""},
                                           Refused{"x.bin", "1/../../x"}, Refused{"x.bin", "1\\2"},
                                           Refused{std::string("a\0b", 3), ""}));

}  // namespace
