/*
 * Checks how work handed over from any thread reaches the main thread through an executor that
 * must be created first. Submitting just queues a task; the engine's step runs it, so tests
 * submit, step and then compare the list of names.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/ThreadUtil.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"

namespace {

using LumHost::MainThreadExecutor;
using LumHost::ThreadUtil;
using Calls = std::vector<std::string>;

class MainThreadExecutorTest : public HostTest::HostFixture {
protected:
    // The thread check is inside the returned task, so it is made where the task runs and not
    // where it is submitted.
    LumEngine::concurrent::Procedure<> note(const std::string& name) {
        return [this, name] {
            EXPECT_TRUE(engine.isMainThread());
            calls.push_back(name);
        };
    }

    Calls calls;
};

TEST_F(MainThreadExecutorTest, ExecuteInMainThreadNeedsTheExecutorFirst) {
    EXPECT_EQ(MainThreadExecutor::instance(), nullptr);
    // Caught by hand because the message matters too: it has to name the call that is missing.
    try {
        ThreadUtil::executeInMainThread(note("early"));
        FAIL() << "no executor yet";
    } catch (const LumEngine::InvalidOperationException& e) {
        EXPECT_NE(e.message().find("MainThreadExecutor.create"), std::string::npos);
    }
    MainThreadExecutor::create();
    const auto instance = MainThreadExecutor::instance();
    // A second create has to keep the existing instance instead of replacing it.
    MainThreadExecutor::create();
    EXPECT_EQ(MainThreadExecutor::instance(), instance);
    EXPECT_EQ(instance->sceneObject()->name(), "MainThreadExecutor");
    EXPECT_TRUE(instance->sceneObject()->keptAcrossLoads());
}

TEST_F(MainThreadExecutorTest, TasksFromAnotherThreadRunInOrderAtTheNextDrain) {
    MainThreadExecutor::create();
    std::thread worker([this] {
        ThreadUtil::executeInMainThread(note("A"));
        ThreadUtil::executeInMainThread(note("B"));
    });
    // After the join both tasks are known to be queued, so an empty list shows that they wait for
    // the step.
    worker.join();
    EXPECT_TRUE(calls.empty());
    engine.step(0.25f);
    EXPECT_EQ(calls, (Calls{"A", "B"}));
}

TEST_F(MainThreadExecutorTest, AFailedTaskIsReportedAndTheRestRunNextFrame) {
    MainThreadExecutor::create();
    const Platform::EngineLogCapture capture;
    ThreadUtil::executeInMainThread(note("A"));
    ThreadUtil::executeInMainThread([] { throw std::runtime_error("task broke"); });
    ThreadUtil::executeInMainThread(note("C"));
    engine.step(0.25f);
    EXPECT_EQ(calls, (Calls{"A"}));
    EXPECT_EQ(capture.exceptions(), (std::vector<std::string>{"task broke"}));
    EXPECT_EQ(capture.entries().front().contextName, "MainThreadExecutor");
    // The first frame's drain ended at the throwing task with C still queued, so C needs another
    // step.
    engine.step(0.25f);
    EXPECT_EQ(calls, (Calls{"A", "C"}));
}

TEST_F(MainThreadExecutorTest, TheExecutorGoesWithItsEngine) {
    MainThreadExecutor::create();
    engine.scene().loadEmpty();  // kept across loads
    EXPECT_NE(MainThreadExecutor::instance(), nullptr);
    // Takes effect without a step, so the next line can already expect a null instance.
    Platform::destroyImmediate(MainThreadExecutor::instance()->sceneObject());
    EXPECT_EQ(MainThreadExecutor::instance(), nullptr);
    EXPECT_THROW(ThreadUtil::executeInMainThread(note("late")), LumEngine::InvalidOperationException);
}

}  // namespace
