#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "platform/AsyncOperation.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace LumHost::loader {

// The future of an engine request awaited on the routine executor: its
// progress is the request's, and once the request is done it resolves with
// result(request) (rejects with what result throws). start makes the
// request; an exception while starting rejects the future.
template <class T, class Start, class Result>
[[nodiscard]] LumEngine::concurrent::FutureWithProgress<T> awaitEngineRequest(Start start, Result result) {
    const LumEngine::concurrent::PromiseWithProgress<T> promise;
    try {
        auto request = start();
        promise.setProgressFn([request] { return request->progress(); });
        RoutineExecutor::instance()->execute(Platform::Wait(request), [promise, request, result = std::move(result)] {
            try {
                promise.resolve(result(*request));
            } catch (...) {
                promise.reject(std::current_exception());
            }
        });
    } catch (...) {
        promise.reject(std::current_exception());
    }
    return promise.futureWithProgress();
}

// The engine's load of the scene of that name, awaited: true once loaded;
// fails with the engine's error (a scene it does not know).
[[nodiscard]] inline LumEngine::concurrent::FutureWithProgress<bool> loadEngineScene(const std::string& sceneName,
                                                                                   Platform::LoadSceneMode mode) {
    return awaitEngineRequest<bool>(
        [&sceneName, mode] { return Platform::Engine::current().scenes().loadSceneAsync(sceneName, mode); },
        [](const Platform::AsyncOperation& request) {
            if (request.failed()) throw LumEngine::LumException(request.error());
            return true;
        });
}

}  // namespace LumHost::loader
