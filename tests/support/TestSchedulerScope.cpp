/*
 * Replaces the scheduler constructor with one that makes manual schedulers and notes each in a
 * list shared with the scope. Ticks walk that list and reach the schedulers still alive. Both ends
 * of the scope reset the factory and the futures' scheduler, so no scheduler is carried from one
 * test to the next.
 */
#include "tests/support/TestSchedulerScope.h"

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"

namespace LumTest {

namespace {

void forgetSchedulers() {
    LumEngine::scheduler::SchedulerFactory::resetForTests();
    LumEngine::concurrent::Futures::resetSchedulerForTests();
}

}  // namespace

TestSchedulerScope::TestSchedulerScope()
    : made_(std::make_shared<std::vector<std::weak_ptr<ManualScheduler>>>()) {
    forgetSchedulers();
    LumEngine::scheduler::SchedulerFactory::setConstructor(
        [made = made_]() -> std::shared_ptr<LumEngine::scheduler::IScheduler> {
            auto scheduler = std::make_shared<ManualScheduler>();
            made->push_back(scheduler);
            return scheduler;
        });
}

TestSchedulerScope::~TestSchedulerScope() { forgetSchedulers(); }

// The list holds weak pointers and never drops expired ones. The strong pointers returned keep
// each scheduler alive through a tick, and one made during that tick waits for the next.
std::vector<std::shared_ptr<ManualScheduler>> TestSchedulerScope::live() {
    std::vector<std::shared_ptr<ManualScheduler>> out;
    for (const auto& weak : *made_)
        if (auto s = weak.lock()) out.push_back(std::move(s));
    return out;
}

void TestSchedulerScope::fixedTick(float deltaTime) {
    for (const auto& s : live()) s->fixedTick(deltaTime);
}

void TestSchedulerScope::frameTick(float deltaTime) {
    for (const auto& s : live()) s->frameTick(deltaTime);
}

void TestSchedulerScope::frameTicks(std::int32_t count, float deltaTime) {
    for (std::int32_t i = 0; i < count; ++i) frameTick(deltaTime);
}

}  // namespace LumTest
