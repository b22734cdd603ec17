/*
 * Checks a component that runs coroutines and asynchronous operations, calls back when they
 * complete, and repeats a routine that asks for a retry. Each note records the frame count and the
 * game time, so the expected lists fix the moment of each call as well as the order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "platform/AsyncOperation.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"

namespace {

using LumHost::RetrySupport;
using LumHost::RoutineExecutor;
using Platform::Routine;
using Calls = std::vector<std::string>;

class RoutineExecutorTest : public HostTest::HostFixture {
protected:
    RoutineExecutorTest() { engine.time().setFixedDeltaTime(60.0f); }

    void note(const std::string& what) {
        calls.push_back(what + " @" + std::to_string(engine.time().frameCount()) + " t" +
                        LumEngine::toText(engine.time().time()));
    }

    Calls calls;
};

TEST_F(RoutineExecutorTest, TheInstanceIsMadeOnFirstUseAndKeptAcrossLoads) {
    const auto executor = RoutineExecutor::instance();
    EXPECT_EQ(RoutineExecutor::instance(), executor);
    EXPECT_EQ(executor->sceneObject()->name(), "RoutineExecutor");
    engine.scene().loadEmpty();
    EXPECT_TRUE(Platform::exists(executor));
}

TEST_F(RoutineExecutorTest, OnCompleteFollowsTheOperationOrTheRoutine) {
    const auto operation = Platform::AsyncOperation::completingAfterFrames(2);
    RoutineExecutor::instance()->execute(operation, [this, operation] {
        EXPECT_TRUE(operation->isDone());
        EXPECT_TRUE(engine.isMainThread());
        note("operation done");
    });
    // The coroutine reaches its captures through this lambda object, so the lambda has to stay in
    // scope until the routines have ended. The flag is a by-value parameter and is copied into the
    // coroutine.
    const auto routine = [this](bool fail) -> Routine {
        co_await Platform::nextFrame();
        if (fail) throw std::runtime_error("routine broke");
        note("routine end");
    };
    RoutineExecutor::instance()->execute(routine(false), [this] { note("routine done"); });
    const Platform::EngineLogCapture capture;
    RoutineExecutor::instance()->execute(routine(true), [this] { note("never"); });

    engine.runFrames(3, 0.5f);
    // The clock has moved on by the time a routine resumes within a frame, so frame 0 already
    // reads 0.5 s. The operation takes two frames and ends in frame 1 at 1 s. The routine that
    // throws never reaches its completion callback.
    EXPECT_EQ(calls, (Calls{"routine end @0 t0.5", "routine done @0 t0.5", "operation done @1 t1"}));
    EXPECT_EQ(capture.exceptions(), (std::vector<std::string>{"routine broke"}));
}

TEST_F(RoutineExecutorTest, ARetryRunsAnotherAttemptAfterTheAskedWait) {
    // The test keeps this pointer too, so that it can read the retry count and flag afterwards.
    const auto support = std::make_shared<RoutineExecutor::RetrySupportImpl>();
    const RoutineExecutor::RetryTask task = [this, support](std::shared_ptr<RetrySupport> given) -> Routine {
        EXPECT_EQ(given, support);
        note("attempt " + std::to_string(support->retryCount));
        co_await Platform::nextFrame();
        if (support->retryCount == 0) given->requestRetry(2.0f);
    };
    RoutineExecutor::instance()->executeWithRetry(task, support);
    engine.runFrames(12, 0.5f);
    // The first attempt starts at once, before any step. It asks for a retry when it resumes at
    // 0.5 s, and 2 s later makes 2.5 s, which is frame 4.
    EXPECT_EQ(calls, (Calls{"attempt 0 @0 t0", "attempt 1 @4 t2.5"}));
    EXPECT_EQ(support->retryCount, 1);
    EXPECT_FALSE(support->needRetry);
    EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
