/*
 * Checks the process-wide log filter by sending one line of each kind through Debug and reading
 * what a capture kept. The tests cover an engine's log, the case where that log has a filter of
 * its own, and console lines written with no engine made in the test. In each round the filters
 * are set first, then the lines are logged, then the capture is compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "platform/ProcessLogFilter.h"

namespace {

using namespace Platform;

class ProcessLogFilterTest : public ::testing::Test {
protected:
    // The filter belongs to the process and outlives the test, so without this reset a strict
    // setting would drop lines in whichever test runs next.
    void TearDown() override { setProcessFilterLogType(LogType::Log); }

    // One line of each kind through Debug, named after its kind.
    static void logEachKind() {
        Debug::log("log");
        Debug::logWarning("warning");
        Debug::logError("error");
        Debug::logException(std::make_exception_ptr(std::runtime_error("exception")));
    }
};

TEST_F(ProcessLogFilterTest, AnEngineLogDropsTheKindsBelowIt) {
    Engine engine;  // made before the call: the filter is the process's, read per line
    const EngineLogCapture capture;
    setProcessFilterLogType(LogType::Warning);
    logEachKind();
    std::vector<std::string> seen;
    for (const LogEntry& entry : capture.entries()) seen.push_back(entry.message);
    EXPECT_EQ(seen, (std::vector<std::string>{"warning", "error", "exception"}));
    EXPECT_EQ(engine.log().filterLogType(), LogType::Log);  // its own filter is left alone
}

TEST_F(ProcessLogFilterTest, TheStricterOfItAndTheLogsOwnFilterHolds) {
    Engine engine;
    const EngineLogCapture capture;
    engine.log().setFilterLogType(LogType::Error);
    setProcessFilterLogType(LogType::Warning);
    logEachKind();
    EXPECT_EQ(capture.entries().size(), 2u);  // error, exception

    engine.log().setFilterLogType(LogType::Log);
    setProcessFilterLogType(LogType::Exception);
    logEachKind();
    // The capture is not emptied between the rounds: the first left an error and an exception, the
    // second adds one exception, so 2 exceptions among 3 entries.
    EXPECT_EQ(capture.exceptions().size(), 2u);
    EXPECT_EQ(capture.entries().size(), 3u);
}

TEST_F(ProcessLogFilterTest, ConsoleLinesWithoutAnEngineFollowIt) {
    const ConsoleCapture console;
    setProcessFilterLogType(LogType::Error);
    logEachKind();
    setProcessFilterLogType(LogType::Log);
    Debug::log("back on");
    EXPECT_EQ(console.lines(), (std::vector<std::string>{"error", "exception", "back on"}));
}

}  // namespace
