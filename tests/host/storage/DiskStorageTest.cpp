/*
 * Checks disk storage and its caching variant on real files below the device's persistent data
 * folder. A storage records the files it finds on creation and answers exists from that record;
 * reads report failure through their future, while writes that cannot be done throw. Tests also
 * plant, delete or relink files directly on disk, to show where record and disk part ways and that
 * nothing outside the root is read or written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/storage/CachedDiskStorage.h"
#include "framework/host/storage/DiskStorage.h"
#include "tests/host/HostFixture.h"
#include "tests/host/storage/StorageFiles.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using HostTest::bytesOf;
using HostTest::listTree;
using HostTest::readFile;
using HostTest::writeFile;
using LumEngine::IO::Bytes;
using LumEngine::IO::CachedDiskStorage;
using LumEngine::IO::DiskStorage;
using Names = std::vector<std::string>;

// A storage folder inside the device's persistent data folder, beside an
// "outside" folder that no storage may touch.
class DiskStorageTest : public HostTest::HostFixture {
protected:
    DiskStorageTest()
        : base(engine.device().persistentDataPath()), root((base / "store").string()), outside(base / "outside") {
        // Only outside is made here. The root is left to the storage or the test, so that tests
        // can tell whether a storage creates folders.
        fs::create_directories(outside);
    }

    // Meant for a failed future, so callers assert isFailure first.
    [[nodiscard]] static std::string messageOf(const LumEngine::concurrent::Future<Bytes>& future) {
        return LumEngine::exceptionMessage(future.exception());
    }

    // Members are initialised in the order of their declaration, and root and outside are built
    // from base, so base must stay first.
    fs::path base;
    std::string root;
    fs::path outside;
    LumTest::LogCapture log;
};

TEST_F(DiskStorageTest, CreationRecordsEveryFileFilesBeforeSubfolders) {
    writeFile(fs::path(root) / "sub" / "y", "y");
    writeFile(fs::path(root) / "x", "x");
    const auto storage = DiskStorage::create(root + "/");

    // The trailing slash given to create is dropped, so the names hold a single separator. x
    // precedes sub/y because a folder's own files are recorded before its subfolders are walked.
    EXPECT_EQ(storage->fileNames(), (Names{root + "/x", root + "/sub/y"}));
    EXPECT_EQ(log.logs(), (Names{"retrive file form " + root, "retrive file form " + root + "/sub"}));
    EXPECT_TRUE(storage->exists("sub/y", ""));
    EXPECT_EQ(storage->getContent("sub/y", "").value(), bytesOf("y"));
}

TEST_F(DiskStorageTest, CreationMakesAMissingFolder) {
    const auto storage = DiskStorage::create(root + "/deep/er");
    EXPECT_TRUE(fs::is_directory(root + "/deep/er"));
    EXPECT_TRUE(storage->fileNames().empty());
}

TEST_F(DiskStorageTest, AddedContentIsRecordedAndReadBack) {
    const auto storage = DiskStorage::create(root);
    const Bytes given = bytesOf("..payload..");
    // Seven bytes from offset 2 are stored, which is "payload". The stored name drops the folder
    // and puts the second argument before the extension, so tables/towers.bytes with 12 becomes
    // towers=12.bytes, and a request through another folder finds the same file.
    storage->addContent("tables/towers.bytes", "12", given, 2, 7, false);

    EXPECT_TRUE(storage->exists("tables/towers.bytes", "12"));
    EXPECT_TRUE(storage->exists(root + "/towers=12.bytes"));
    EXPECT_EQ(storage->getContent("other/towers.bytes", "12").value(), bytesOf("payload"));
    EXPECT_EQ(listTree(root), (Names{"towers=12.bytes"}));  // no temporary file left

    // With false as the last argument a name already taken leads to a logged error, not an
    // exception, and the old bytes stay.
    storage->addContent("tables/towers.bytes", "12", bytesOf("second"), 0, 6, false);
    EXPECT_EQ(log.errors(), (Names{"file has already in the content"}));
    EXPECT_EQ(readFile(root + "/towers=12.bytes"), "payload");

    storage->addContent("tables/towers.bytes", "12", bytesOf("second"), 0, 6, true);
    EXPECT_EQ(readFile(root + "/towers=12.bytes"), "second");
    // Replacing the content must not record the name a second time.
    EXPECT_EQ(storage->fileNames(), (Names{root + "/towers=12.bytes"}));
}

TEST_F(DiskStorageTest, UnknownOrVanishedFilesFailTheFuture) {
    writeFile(fs::path(root) / "kept", "k");
    const auto storage = DiskStorage::create(root);
    writeFile(fs::path(root) / "late", "l");  // appeared after the walk: not recorded
    fs::remove(fs::path(root) / "kept");      // recorded, then deleted behind the storage's back

    const auto late = storage->getContent("late", "");
    EXPECT_FALSE(storage->exists("late", ""));
    ASSERT_TRUE(late.isFailure());
    EXPECT_EQ(messageOf(late), "cant retrive file from this storage LumEngine.IO.DiskStorage: " + root + "/late");

    const auto kept = storage->getContent("kept", "");
    // exists answers from the record, so the deleted file still counts. The read is what finds
    // out, and it fails the future without logging an error.
    EXPECT_TRUE(storage->exists("kept", ""));
    ASSERT_TRUE(kept.isFailure());
    EXPECT_NE(messageOf(kept).find(root + "/kept"), std::string::npos);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(DiskStorageTest, TemporaryFilesOfAnUnfinishedWriteAreRemovedNotRecorded) {
    // A name counts as an unfinished write when it ends in .tmp and digits. The first two match
    // and go; notes.tmp has no digits and x.tmpa has a letter, so both are kept as ordinary files.
    for (const char* name : {"towers=12.bytes.tmp0", "sub/x.tmp17", "notes.tmp", "x.tmpa", "plain"})
        writeFile(fs::path(root) / name, "half");
    const auto storage = DiskStorage::create(root);

    EXPECT_EQ(storage->fileNames(), (Names{root + "/notes.tmp", root + "/plain", root + "/x.tmpa"}));
    EXPECT_EQ(listTree(root), (Names{"notes.tmp", "plain", "sub", "x.tmpa"}));
    // The leftover was never recorded as towers=12.bytes, so this write goes through without
    // permission to replace.
    storage->addContent("towers.bytes", "12", bytesOf("whole"), 0, 5, false);
    EXPECT_EQ(storage->getContent("towers.bytes", "12").value(), bytesOf("whole"));
}

TEST_F(DiskStorageTest, LinksOutOfTheRootAreNeitherReadNorWrittenThrough) {
    writeFile(outside / "secret", "secret");
    writeFile(fs::path(root) / "real", "real");
    fs::create_symlink(outside / "secret", fs::path(root) / "toSecret");
    fs::create_symlink(fs::path(root) / "real", fs::path(root) / "toReal");
    fs::create_directory_symlink(outside, fs::path(root) / "toOutside");
    const auto storage = DiskStorage::create(root);

    // Links are judged by where they lead: toReal ends inside the root and is recorded, while
    // toSecret and toOutside end outside and are left out.
    EXPECT_EQ(storage->fileNames(), (Names{root + "/real", root + "/toReal"}));
    EXPECT_TRUE(storage->getContent("toSecret", "").isFailure());
    EXPECT_EQ(storage->getContent("toReal", "").value(), bytesOf("real"));

    // A recorded file that became a link out of the root after the walk.
    fs::remove(fs::path(root) / "real");
    fs::create_symlink(outside / "secret", fs::path(root) / "real");
    // Where the name leads is checked again on reading, because the record made at creation says
    // nothing about later changes on disk.
    const auto relinked = storage->getContent("real", "");
    ASSERT_TRUE(relinked.isFailure());
    EXPECT_EQ(messageOf(relinked), "Cannot read " + root + "/real: it lies outside " + root);

    // The paths are a new file in a linked folder, one that would first need a folder made there,
    // and the link itself with replacing allowed.
    for (const char* path : {"toOutside/new", "toOutside/deep/new", "toSecret"}) {
        EXPECT_THROW(storage->addContent(path, "", bytesOf("new"), 0, 3, true), LumEngine::InvalidArgumentException)
            << path;
        EXPECT_FALSE(storage->exists(path, "")) << path;
    }
    // Not even the folder deep appears, so the refusal must come before folders are created.
    EXPECT_EQ(listTree(outside), (Names{"secret"}));
    EXPECT_EQ(readFile(outside / "secret"), "secret");
}

struct FailingWrite {
    const char* name;
    const char* blocker;  // made below the root before the storage exists
    const char* path;
};

class DiskStorageWriteFailureTest : public DiskStorageTest, public ::testing::WithParamInterface<FailingWrite> {};

// A failed write leaves the target as it was and records nothing.
TEST_P(DiskStorageWriteFailureTest, AFailedWriteRecordsNothing) {
    // Makes sub a folder that holds the file inner. One case then writes over a folder, and the
    // other needs a folder where inner is a file.
    writeFile(fs::path(root) / GetParam().blocker / "inner", "inner");
    const auto storage = DiskStorage::create(root);
    const Names before = listTree(root);

    EXPECT_THROW(storage->addContent(GetParam().path, "", bytesOf("new"), 0, 3, true), LumEngine::LumException);
    EXPECT_FALSE(storage->exists(GetParam().path, ""));
    EXPECT_EQ(listTree(root), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiskStorageWriteFailureTest,
                         ::testing::Values(FailingWrite{"OverAFolder", "sub", "sub"},
                                           FailingWrite{"BelowAFile", "sub", "sub/inner/file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiskStorageTest, RangesOutsideTheBytesAreRefused) {
    const auto storage = DiskStorage::create(root);
    const Bytes given = bytesOf("abc");
    // Against three bytes these are a negative offset, a negative length, an end at 4, and a start
    // at 4 with nothing to copy. Offset 3 with length 0 is still in range and writes an empty
    // file.
    for (const auto& [offset, length] : {std::pair{-1, 1}, std::pair{0, -1}, std::pair{2, 2}, std::pair{4, 0}}) {
        EXPECT_THROW(storage->addContent("x", "", given, offset, length, true), LumEngine::ArgumentOutOfRangeException)
            << offset << "+" << length;
    }
    storage->addContent("empty", "", given, 3, 0, false);
    EXPECT_EQ(storage->getContent("empty", "").value(), Bytes{});
    EXPECT_EQ(storage->fileNames(), (Names{root + "/empty"}));
}

TEST_F(DiskStorageTest, AStorageWithoutRootHoldsNothing) {
    const auto storage = DiskStorage::create();
    EXPECT_FALSE(storage->exists("x", ""));
    EXPECT_TRUE(storage->getContent("x", "").isFailure());
    EXPECT_THROW(storage->addContent("x", "", bytesOf("x"), 0, 1, true), LumEngine::InvalidOperationException);
    // Neither the fixture nor the rootless storage made a store folder, so outside stands alone.
    EXPECT_EQ(listTree(base), (Names{"outside"}));
}

using CachedDiskStorageTest = DiskStorageTest;

TEST_F(CachedDiskStorageTest, WrittenNamesAreReadFromMemory) {
    writeFile(fs::path(root) / "shipped", "on disk");
    const auto storage = CachedDiskStorage::create(root);
    storage->addContent("a/b.bin", "3", bytesOf("cached!"), 0, 6, false);
    // Alters the file directly on disk. The reads below must still give the six bytes that were
    // written through the storage.
    writeFile(fs::path(root) / "b=3.bin", "changed");

    const auto first = storage->getContent("b.bin", "3");
    const auto second = storage->getContent("b.bin", "3");
    EXPECT_EQ(first.value(), bytesOf("cached"));
    EXPECT_EQ(&first.value(), &second.value());  // every reader shares one array
    // This file was found on disk and never written through the storage, so its bytes have to come
    // from there.
    EXPECT_EQ(storage->getContent("shipped", "").value(), bytesOf("on disk"));

    const auto unknown = storage->getContent("nothing", "");
    ASSERT_TRUE(unknown.isFailure());
    EXPECT_EQ(messageOf(unknown),
              "cant retrive file from this storage LumEngine.IO.CachedDiskStorage: " + root + "/nothing");
}

TEST_F(CachedDiskStorageTest, AFailedWriteCachesNothing) {
    writeFile(fs::path(root) / "sub" / "inner", "inner");
    const auto storage = CachedDiskStorage::create(root);
    EXPECT_THROW(storage->addContent("sub", "", bytesOf("new"), 0, 3, true), LumEngine::LumException);
    // Had the bytes been cached before the disk write succeeded, this read would return them.
    EXPECT_TRUE(storage->getContent("sub", "").isFailure());
}

}  // namespace
