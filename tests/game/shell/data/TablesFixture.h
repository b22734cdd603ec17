/*
 * Gives the table tests a running engine, a log capture and a folder storage, and clears the
 * shared loader and tables around each test. The derived fixture also loads the tables before the
 * test body.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/LumException.h"
#include "game/shell/data/ConfigDataLoader.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "tests/game/shell/data/TableFolderStorage.h"

namespace GameShellTest {

// A fresh engine and fresh tables per test, over the build's tables folder.
class TablesFixture : public ::testing::Test {
protected:
    TablesFixture() { Brask::Quarvel::ConfigDataLoader::resetForTests(); }
    // Runs before the members are destroyed, so the tables are cleared while the engine still
    // exists.
    ~TablesFixture() override { Brask::Quarvel::ConfigDataLoader::resetForTests(); }

    [[nodiscard]] static std::string messageOf(const LumEngine::concurrent::FutureWithProgress<bool>& future) {
        // The exception is read only from a completed, failed future; a pending or successful one
        // gives an empty text.
        return future.isCompleted() && !future.isSuccess() ? LumEngine::exceptionMessage(future.exception()) : "";
    }

    Platform::Engine engine;
    Platform::EngineLogCapture engineLog;
    TableFolderStorage storage;
};

// The same, with every table loaded.
class LoadedTablesFixture : public TablesFixture {
protected:
    void SetUp() override {
        const auto loading = Brask::Quarvel::ConfigDataLoader::instance().load(storage, false);
        // A fatal failure during set-up makes the test framework skip the test body, so no test
        // runs on half-loaded tables.
        ASSERT_TRUE(loading.isSuccess()) << messageOf(loading);
    }
};

}  // namespace GameShellTest
