/*
 * Checks how LogUtil routes messages to four replaceable sinks, for plain, warning, error and
 * exception output. The sinks are shared by the whole process, so the fixture restores the
 * defaults after each test. The tests cover the console defaults, routing to custom sinks, refusal
 * of an empty sink and exceptions thrown by a sink.
 */
#include "framework/foundation/LogUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "tests/support/LogCapture.h"

namespace {

using LumEngine::LogUtil;
using LumEngine::LogValue;

class LogUtilTest : public ::testing::Test {
protected:
    // Runs after a failed test too. Without it, sinks that capture a test's locals by reference
    // would stay installed after those locals are gone.
    void TearDown() override { LogUtil::resetToDefaults(); }
};

TEST_F(LogUtilTest, ConsoleDefaultsPrintEveryLevelAlikeAndExceptionsAsTheirMessage) {
    ::testing::internal::CaptureStdout();
    LogUtil::log("x");
    LogUtil::logWarning("x");
    LogUtil::logError(42);
    LogUtil::logLine("line");
    // The console shows the message alone, without the exception's type name.
    LogUtil::logException(LumEngine::InvalidOperationException("m"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "x\nx\n42\nline\nm\n");
}

TEST_F(LogUtilTest, EachCallReachesOnlyItsSinkWithTheValueItself) {
    std::vector<std::string> calls;
    const int* seen = nullptr;
    int seenValue = 0;
    // The letters mark the position of each sink: a for log and logLine, b for warnings, c for
    // errors, d for exceptions.
    LogUtil::setLoggers([&](const LogValue& v) { calls.push_back("a:" + v.text()); },
                        [&](const LogValue& v) { calls.push_back("b:" + v.text()); },
                        [&](const LogValue& v) {
                            calls.push_back("c:" + v.text());
                            seen = v.as<int>();
                            // Copies the number while the sink is running. The pointer leads into
                            // the logged value, which may be gone after the call, so later it is
                            // compared with null but not followed.
                            if (seen) seenValue = *seen;
                        },
                        [&](std::exception_ptr e) { calls.push_back("d:" + LumEngine::exceptionMessage(e)); });
    LogUtil::logError(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:7"}));
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(seenValue, 7);

    calls.clear();
    LogUtil::log(true);
    LogUtil::logLine("t");
    LogUtil::logWarning(1.5f);
    LogUtil::logException(std::make_exception_ptr(LumEngine::KeyNotFoundException("k")));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:True", "a:t", "b:1.5", "d:k"}));
}

TEST_F(LogUtilTest, SetLoggersRefusesAnEmptySinkAndKeepsTheOldOnes) {
    LumTest::LogCapture capture;
    const LogUtil::Sink ok = [](const LogValue&) {};
    EXPECT_THROW(LogUtil::setLoggers(ok, nullptr, ok, [](std::exception_ptr) {}), LumEngine::ArgumentNullException);
    EXPECT_THROW(LogUtil::setLoggers(ok, ok, ok, nullptr), LumEngine::InvalidArgumentException);
    // Both refused calls also carried sinks that discard their input. The warning reaches the
    // capture only if neither call installed part of its set.
    LogUtil::logWarning("still captured");
    EXPECT_EQ(capture.warnings(), (std::vector<std::string>{"still captured"}));
}

TEST_F(LogUtilTest, AnExceptionFromASinkReachesTheCaller) {
    const LogUtil::Sink throwing = [](const LogValue&) { throw LumEngine::InvalidOperationException("sink"); };
    LogUtil::setLoggers(throwing, throwing, throwing, [](std::exception_ptr) {});
    EXPECT_THROW(LogUtil::log("x"), LumEngine::InvalidOperationException);
}

}  // namespace
