#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/ISerialExecutor.h"
#include "framework/foundation/concurrent/Promise.h"

namespace LumEngine::concurrent {

struct SerialExecutorExtension {
    // Submits one task that calls fn and completes the returned future with
    // its result, on the thread that runs the executor. When fn throws, the
    // future is rejected with that exception, which then leaves the run.
    template <class F>
        requires(!std::is_void_v<std::invoke_result_t<F&>>)
    [[nodiscard]] static auto submit(ISerialExecutor& self, F fn) -> Future<std::remove_cvref_t<std::invoke_result_t<F&>>> {
        using T = std::remove_cvref_t<std::invoke_result_t<F&>>;
        const Promise<T> promise;
        self.submit([promise, fn = std::move(fn)]() mutable {
            std::optional<T> result;
            try {
                result.emplace(fn());
            } catch (...) {
                promise.reject(std::current_exception());
                throw;
            }
            promise.resolve(std::move(*result));
        });
        return promise.future();
    }
};

}  // namespace LumEngine::concurrent
