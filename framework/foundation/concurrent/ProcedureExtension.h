#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::concurrent {

// Null-safe dispatch and small wrappers around framework callbacks.
struct ProcedureExtension {
    // Invokes the callback with the arguments when it is set; does nothing when empty.
    template <class... Args, class... Given>
    static void dispatch(const Procedure<Args...>& callback, Given&&... args) {
        if (callback) callback(std::forward<Given>(args)...);
    }

    // A callback that calls `act` at most once. The flag is set before `act`
    // runs: a call from inside `act`, or after `act` threw, does nothing.
    template <class... Args>
    [[nodiscard]] static Procedure<Args...> onceOnly(Procedure<Args...> act) {
        return [called = std::make_shared<bool>(false), act = std::move(act)](Args... args) {
            if (*called) return;
            *called = true;
            act(std::forward<Args>(args)...);
        };
    }

    // A callback that calls `act` and hands any exception it throws to
    // `handler`; an exception of `handler` reaches the caller.
    template <class T>
    [[nodiscard]] static Procedure<T> tryCatch(Procedure<T> act, Procedure<std::exception_ptr> handler) {
        return [act = std::move(act), handler = std::move(handler)](T value) {
            std::exception_ptr failure;
            try {
                act(std::forward<T>(value));
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) handler(failure);
        };
    }
};

}  // namespace LumEngine::concurrent
