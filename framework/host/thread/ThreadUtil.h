#pragma once

#include <functional>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Promise.h"

namespace LumHost {

// Moving work onto a new thread and results back onto the main thread.
class ThreadUtil {
public:
    ThreadUtil() = delete;

    // Queues the procedure for the main thread's next drain. Any thread.
    // Throws InvalidOperationException before `MainThreadExecutor::create`.
    static void executeInMainThread(LumEngine::concurrent::Procedure<> procedure);

    // Runs the action on a new thread (one per call). An exception escaping
    // it is logged through LogUtil on the main thread at its next drain
    // (on that thread at once while there is no main-thread executor).
    static void executeInThread(std::function<void()> action);

    // As executeInThread; the future resolves with true after the action
    // returns and is rejected with its exception when it throws, on that
    // thread (so its handlers run there).
    [[nodiscard]] static LumEngine::concurrent::Future<bool> executeInThreadWithFuture(std::function<void()> action);

    // A future that completes like the given one, on the main thread: at
    // the drain after the given one completed (the drain running, when it
    // completed on the main thread during it), never at once.
    template <class T>
    [[nodiscard]] static LumEngine::concurrent::Future<T> currentThreadResolve(const LumEngine::concurrent::Future<T>& future) {
        const LumEngine::concurrent::Promise<T> promise;
        future.onSuccess([promise](const T& value) { executeInMainThread([promise, value] { promise.resolve(value); }); });
        future.onFailure([promise](std::exception_ptr exception) {
            executeInMainThread([promise, exception] { promise.reject(exception); });
        });
        return promise.future();
    }

    // Waits until every thread started here has ended. Called at shutdown
    // (and at process exit); tests call it before their engine goes.
    static void joinAll();
};

}  // namespace LumHost
