/*
 * Runs the web storage against real files in the read-only assets folder, and the dummy storage
 * against no files at all. A read returns a pending future, and stepping the engine completes it
 * with the bytes or with an error that is also logged. The fixture captures the engine's log so
 * that tests can compare its errors exactly. Calls that a storage does not offer throw directly
 * instead of returning a future.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/storage/DummyAssetStorage.h"
#include "framework/host/storage/WebStorage.h"
#include "platform/EngineLogCapture.h"
#include "tests/host/HostFixture.h"
#include "tests/host/storage/StorageFiles.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using HostTest::bytesOf;
using HostTest::writeFile;
using LumEngine::IO::Bytes;
using LumEngine::IO::DummyAssetStorage;
using LumEngine::IO::WebStorage;

// A storage over the "ConfigData" folder of the device's read-only assets.
class WebStorageTest : public HostTest::HostFixture {
protected:
    WebStorageTest() : folder(engine.device().readOnlyAssetsPath() / "ConfigData") {}

    fs::path folder;
    Platform::EngineLogCapture engineLog;
    LumTest::LogCapture log;
};

TEST_F(WebStorageTest, AFetchCompletesInALaterFrame) {
    // The file lies directly in the root although the request below asks for tables/towers.bytes:
    // a versioned name drops its folders. The unversioned file keeps its tables folder.
    writeFile(folder / "towers=7.bytes", "seven");
    writeFile(folder / "tables" / "plain.bytes", "plain");
    const auto storage = WebStorage::create(folder.string());

    const auto versioned = storage->getContent("tables/towers.bytes", "7");
    const auto plain = storage->getContent("tables/plain.bytes", "");
    // No frame has run since the requests, so neither future may be complete even though both
    // files exist.
    EXPECT_FALSE(versioned.isCompleted());
    EXPECT_FALSE(plain.isCompleted());

    engine.step(Platform::Engine::kDefaultFrameTime);
    ASSERT_TRUE(versioned.isSuccess());
    EXPECT_EQ(versioned.value(), bytesOf("seven"));
    EXPECT_EQ(plain.value(), bytesOf("plain"));
    EXPECT_EQ(versioned.progress(), 1.0f);
    EXPECT_TRUE(engineLog.errors().empty());
}

TEST_F(WebStorageTest, AFailedFetchRejectsWithItsErrorTextAndLogsIt) {
    const auto storage = WebStorage::create(folder.string());
    const auto missing = storage->getContent("missing.bytes", "");
    engine.runFrames(2);

    ASSERT_TRUE(missing.isFailure());
    const std::string error = LumEngine::exceptionMessage(missing.exception());
    EXPECT_NE(error.find((folder / "missing.bytes").string()), std::string::npos);
    // Comparing the whole list shows that the failure is logged exactly once, with the same text
    // that the future carries.
    EXPECT_EQ(engineLog.errors(), std::vector<std::string>{error});
}

TEST_F(WebStorageTest, ItIsReadOnly) {
    const auto storage = WebStorage::create(folder.string());
    // The cast discards the result explicitly, since only the exception matters.
    EXPECT_THROW(static_cast<void>(storage->exists("x", "")), LumEngine::NotSupportedException);
    EXPECT_THROW(storage->addContent("x", "", bytesOf("x"), 0, 1, true), LumEngine::NotSupportedException);
    EXPECT_FALSE(fs::exists(folder / "x"));
    // An empty root is refused on creation, before there is a storage to read from.
    EXPECT_THROW(static_cast<void>(WebStorage::create("")), LumEngine::InvalidArgumentException);
}

using DummyAssetStorageTest = WebStorageTest;

// exists says yes to a name that getContent then fails to deliver, so a true answer here does not
// mean that there is content.
TEST_F(DummyAssetStorageTest, ClaimsEveryNameAndGivesNone) {
    const auto storage = DummyAssetStorage::create();
    EXPECT_TRUE(storage->exists("anything", "1"));
    const auto read = storage->getContent("anything", "1");
    // Different names and versions give equal futures, so the failure does not depend on what was
    // asked for.
    EXPECT_EQ(read, storage->getContent("other", ""));
    ASSERT_TRUE(read.isFailure());
    EXPECT_THROW(std::rethrow_exception(read.exception()), LumEngine::NotSupportedException);
    EXPECT_EQ(LumEngine::exceptionMessage(read.exception()), "no disk access");
    // Writing fails with a different exception type than reading, so a caller that catches only
    // NotSupportedException misses this one.
    EXPECT_THROW(storage->addContent("x", "", bytesOf("x"), 0, 1, true), LumEngine::NotImplementedException);
}

}  // namespace
