/*
 * Runs the timed helpers for futures, and the per-frame progress reports, on the real scheduler
 * with time supplied by engine steps. Two schedulers are involved: the shared one from the
 * factory, which carries the progress reports, and a separate one that the time limits use. A
 * limit and its source race to complete the same future, and the first to arrive decides the
 * result. Both schedulers are static state, so the fixture drops them before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/scheduler/Scheduler.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine::concurrent;
using LumEngine::scheduler::IScheduler;
using LumEngine::scheduler::SchedulerFactory;
using LumHost::scheduler::Scheduler;
using ::testing::ElementsAre;

// The game's own scheduler constructor, with the engine's frames ticking every
// scheduler it makes (the shared one and the futures' own) through their timers.
class SchedulerFuturesTest : public HostTest::HostFixture {
protected:
    SchedulerFuturesTest() {
        // Schedulers left by an earlier test have to go before the factory is installed, so that
        // new ones are made by it and belong to this engine.
        forget();
        LumHost::scheduler::installSchedulerFactory();
        // No test here advances the engine by more than one second in total, so a fixed step of 60
        // seconds is not reached.
        engine.time().setFixedDeltaTime(60.0f);  // frames only
    }
    // This body runs before the base class is torn down, so the schedulers are dropped while the
    // engine still exists.
    ~SchedulerFuturesTest() override { forget(); }

    void frame(float delta) { engine.step(delta); }

private:
    static void forget() {
        SchedulerFactory::resetForTests();
        Futures::resetSchedulerForTests();
    }
};

// Shows a future as text. The value is read last, once the pending and failed cases have been
// ruled out.
std::string stateOf(const Future<int>& f) {
    if (!f.isCompleted()) return "pending";
    if (f.isFailure()) return "rejected: " + LumEngine::exceptionMessage(f.exception());
    return "resolved " + std::to_string(f.value());
}

TEST_F(SchedulerFuturesTest, CompleteAfterRunsItsProcedureAfterThatMuchFrameTime) {
    const Promise<int> source;
    const Future<int> timed = Futures::completeAfter(source.future(), 0.5f, [](Promise<int> p) { p.resolve(42); });
    frame(0.25f);
    EXPECT_EQ(stateOf(timed), "pending");
    // Two frames of 0.25 add up to exactly 0.5, so the task runs when its time is reached and need
    // not be passed.
    frame(0.25f);
    EXPECT_EQ(stateOf(timed), "resolved 42");
    source.resolve(1);  // too late: the first completion counts
    EXPECT_EQ(stateOf(timed), "resolved 42");
}

TEST_F(SchedulerFuturesTest, TheSourceWinsWhenItCompletesFirst) {
    const Promise<int> source;
    int procRuns = 0;
    const Future<int> timed = Futures::completeAfter(source.future(), 0.5f, [&](Promise<int> p) {
        ++procRuns;
        p.resolve(42);
    });
    frame(0.25f);
    source.resolve(7);
    EXPECT_EQ(stateOf(timed), "resolved 7");
    // Completing the source does not cancel the timed task, so a procedure with side effects must
    // expect to run even when its result is no longer wanted.
    frame(0.25f);  // the timed task still runs; its completion is ignored
    EXPECT_EQ(procRuns, 1);
    EXPECT_EQ(stateOf(timed), "resolved 7");
}

TEST_F(SchedulerFuturesTest, RejectAfterAndResolveAfterCompleteAtTheirTime) {
    LumTest::LogCapture log;
    const Promise<int> slow;
    const Promise<int> slower;
    const Future<int> rejected = Futures::rejectAfter(slow.future(), 0.75f);
    const Future<int> resolved = Futures::resolveAfter(slower.future(), 1.0f);
    rejected.onFailure([](std::exception_ptr) {});
    std::vector<std::string> seen;
    // The states are noted at 0.25, 0.5, 0.75 and 1.0 seconds, so the rejection appears in the
    // third entry and the resolution in the fourth. The latter delivers the default int, 0.
    for (int i = 0; i < 4; ++i) {
        frame(0.25f);
        seen.push_back(stateOf(rejected) + " / " + stateOf(resolved));
    }
    const std::string timeout =
        "rejected: " + LumEngine::typeName<Future<int>>() + " timeout after 0.75 seconds.";
    EXPECT_THAT(seen, ElementsAre("pending / pending", "pending / pending", timeout + " / pending",
                                  timeout + " / resolved 0"));
}

TEST_F(SchedulerFuturesTest, TheLimitsRunOnFrameTimeOfASchedulerOfTheirOwn) {
    const auto shared = SchedulerFactory::getScheduler();
    shared->pause();  // does not hold the limits
    const Promise<std::string> text;
    const Future<std::string> limited = Futures::resolveAfter(text.future(), 0.5f);
    EXPECT_NE(Futures::scheduler(), shared);
    // The separate scheduler is of the host's own type too, which the cast on the next line
    // depends on.
    EXPECT_NE(std::dynamic_pointer_cast<Scheduler>(Futures::scheduler()), nullptr);
    std::dynamic_pointer_cast<Scheduler>(Futures::scheduler())->fixTimeTick(5.0f);  // fixed time drives nothing here
    EXPECT_FALSE(limited.isCompleted());
    frame(0.5f);
    EXPECT_EQ(limited.value(), "");
}

TEST_F(SchedulerFuturesTest, ProgressIsReportedEachFrameFromTheNextUntilCompletion) {
    float progress = 0.25f;
    // The promise asks for the progress through this function at each report, so changing the
    // variable between frames changes what is reported.
    const PromiseWithProgress<int> loading([&] { return progress; });
    std::vector<float> reports;
    (void)FuturesWithProgress::reportProgressPerFrame(loading.futureWithProgress(),
                                                      [&](float p) { reports.push_back(p); });
    EXPECT_TRUE(reports.empty());  // nothing at the call
    std::dynamic_pointer_cast<Scheduler>(SchedulerFactory::getScheduler())->fixTimeTick(1.0f);
    EXPECT_TRUE(reports.empty());  // frames only
    frame(0.25f);
    progress = 0.5f;
    frame(0.25f);
    // Completed after two reports. The next frame adds no third one, although the progress could
    // still be read.
    loading.resolve(1);
    frame(0.25f);  // sees the completion and ends the chain
    frame(0.25f);
    EXPECT_THAT(reports, ElementsAre(0.25f, 0.5f));
    // Nothing is left queued, so a finished load costs no further work in later frames.
    EXPECT_EQ(std::dynamic_pointer_cast<Scheduler>(SchedulerFactory::getScheduler())->pendingCount(), 0);
}

TEST_F(SchedulerFuturesTest, AStoppedProgressReportLetsGoOfItsFuture) {
    // A weak pointer watches the shared state without keeping it alive, so it expires only when
    // the last owner lets go.
    std::weak_ptr<void> state;
    int reports = 0;
    {
        // The promise lives in this block only. After it, a report still queued in the scheduler
        // would be what keeps the state alive.
        const PromiseWithProgress<int> loading;
        state = loading.futureWithProgress().sharedState();
        (void)FuturesWithProgress::reportProgressPerFrame(loading.futureWithProgress(), [&](float) { ++reports; });
        frame(0.25f);
        loading.resolve(1);
    }
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(state.expired());
}

TEST_F(SchedulerFuturesTest, TheProgressHandleStopsTheReportsAndAThrowingProgressIsLogged) {
    LumTest::LogCapture log;
    bool fail = true;
    // The progress throws in the first frame and works from then on. The report in the second
    // frame shows that the exception was logged without ending the chain.
    const PromiseWithProgress<int> loading([&]() -> float {
        if (fail) throw LumEngine::InvalidOperationException("engine gone");
        return 0.5f;
    });
    int reports = 0;
    auto handle =
        FuturesWithProgress::reportProgressPerFrame(loading.futureWithProgress(), [&](float) { ++reports; });
    frame(0.25f);
    EXPECT_THAT(log.exceptions(), ElementsAre("engine gone"));
    fail = false;
    frame(0.25f);
    EXPECT_EQ(reports, 1);
    // The load is still unfinished here, so it is the handle alone that stops the reports.
    handle.dispatch();
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(reports, 1);
}

}  // namespace
