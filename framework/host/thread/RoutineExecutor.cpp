/*
 * Finds or makes the singleton component through a weak slot that has no lock, which is why it is
 * bound to one thread. The callback and retry forms wrap the given work in a further coroutine and
 * pass that to the plain execute.
 */
#include "framework/host/thread/RoutineExecutor.h"

#include <utility>

#include "framework/foundation/NoDestructor.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace LumHost {

namespace {
std::weak_ptr<RoutineExecutor>& slot() {
    static LumEngine::NoDestructor<std::weak_ptr<RoutineExecutor>> instance;
    return *instance;
}
}  // namespace

std::shared_ptr<RoutineExecutor> RoutineExecutor::instance() {
    auto current = slot().lock();
    // The weak reference may still lock while someone holds a component the engine has already
    // destroyed, so existence is tested as well.
    if (Platform::exists(current)) return current;
    current = Platform::SceneObject::create("RoutineExecutor")->addComponent<RoutineExecutor>();
    slot() = current;
    return current;
}

void RoutineExecutor::resetForTests() { slot().reset(); }

void RoutineExecutor::awake() {
    if (const auto object = sceneObject()) Platform::Engine::current().scene().keepAcrossLoads(object);
}

Platform::RoutineHandle RoutineExecutor::execute(Platform::Routine routine) { return startRoutine(std::move(routine)); }

Platform::RoutineHandle RoutineExecutor::execute(Platform::Routine routine, Callback onComplete) {
    return execute(executeWithCallback(std::move(routine), std::move(onComplete)));
}

Platform::RoutineHandle RoutineExecutor::execute(Platform::Wait operation, Callback onComplete) {
    return execute(executeWithCallback(toRoutine(std::move(operation)), std::move(onComplete)));
}

Platform::Routine RoutineExecutor::executeWithCallback(Platform::Routine routine, Callback onComplete) {
    co_await routine;
    if (onComplete) onComplete();
}

Platform::Routine RoutineExecutor::toRoutine(Platform::Wait operation) { co_await operation; }

Platform::RoutineHandle RoutineExecutor::executeWithRetry(RetryTask task) {
    return executeWithRetry(std::move(task), std::make_shared<RetrySupportImpl>());
}

Platform::RoutineHandle RoutineExecutor::executeWithRetry(RetryTask task, std::shared_ptr<RetrySupportImpl> support) {
    return execute(retrySupported(std::move(task), std::move(support)));
}

Platform::Routine RoutineExecutor::retrySupported(RetryTask task, std::shared_ptr<RetrySupportImpl> support) {
    co_await task(support);
    // Read only after the attempt has ended, as it may ask at any point. After requestRetry(2.0f)
    // this waits 2 seconds, and newAttempt raises retryCount from 0 to 1 and clears the request.
    // Without the clearing, an attempt that did not ask would be repeated.
    if (!support->needRetry) co_return;
    co_await Platform::waitForSeconds(support->retryWaitInterval);
    support->newAttempt();
    // The next attempt is a routine of its own and is not awaited, so repeated attempts do not
    // nest. The handle that executeWithRetry returned covers the first attempt and the wait after
    // it.
    instance()->execute(retrySupported(task, support));
}

}  // namespace LumHost
