/*
 * Checks operations that finish by themselves after some engine frames and operations finished by
 * hand. Completion handlers run once, on the first finish, and the outcome does not change
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"

namespace {

using namespace Platform;

class AsyncOperationTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(AsyncOperationTest, AStandInFinishesAfterItsFramesWithRisingProgress) {
    const auto operation = AsyncOperation::completingAfterFrames(4);
    int completions = 0;
    operation->addCompletedHandler([&](AsyncOperation& done) {
        ++completions;
        EXPECT_EQ(&done, operation.get());
        // Frames count from 0, so the fourth step is frame 3.
        EXPECT_EQ(engine.time().frameCount(), 3);
    });
    std::vector<float> progress;
    // One step more than needed shows that progress stays at 1 and the handler is not called
    // again.
    for (int frame = 0; frame < 5; ++frame) {
        engine.step(0.25f);
        progress.push_back(operation->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(completions, 1);

    int late = 0;
    operation->addCompletedHandler([&](AsyncOperation&) { ++late; });
    // A handler added to a finished operation runs at once, without another step.
    EXPECT_EQ(late, 1);
    EXPECT_TRUE(AsyncOperation::completingAfterFrames(0)->isDone());
    EXPECT_THROW((void)AsyncOperation::completingAfterFrames(-1), EngineException);
}

TEST_F(AsyncOperationTest, HooksFinishItOnceAndAThrowingHandlerSparesTheOthers) {
    // Must exist before the handler throws, as it collects the logged exception.
    const EngineLogCapture capture;
    const auto operation = AsyncOperation::create();
    std::vector<std::string> calls;
    operation->addCompletedHandler([&](AsyncOperation&) {
        calls.push_back("first");
        throw std::runtime_error("handler broke");
    });
    operation->addCompletedHandler([&](AsyncOperation& done) { calls.push_back("second: " + done.error()); });
    operation->setProgress(1.5f);
    EXPECT_EQ(operation->progress(), 1.0f);
    // Neither full progress, clamped from 1.5 to 1, nor passing frames finish an operation made
    // with `create`.
    engine.runFrames(3);
    EXPECT_FALSE(operation->isDone());

    operation->fail("no bundle");
    // The first outcome wins: neither this call nor the second `fail` changes the error or calls
    // the handlers again.
    operation->complete();
    operation->fail("again");
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(operation->error(), "no bundle");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second: no bundle"}));
    EXPECT_EQ(capture.exceptions(), (std::vector<std::string>{"handler broke"}));
}

}  // namespace
