#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace LumEngine {

// Null-safe dispatch and the once-only wrapper for the standard library's
// plain callbacks (std::function).
struct ActionExtension {
    template <class... Args, class... Given>
    static void dispatch(const std::function<void(Args...)>& callback, Given&&... args) {
        if (callback) callback(std::forward<Given>(args)...);
    }

    // Calls `act` at most once; the flag is set before `act` runs.
    template <class... Args>
    [[nodiscard]] static std::function<void(Args...)> onceOnly(std::function<void(Args...)> act) {
        return [called = std::make_shared<bool>(false), act = std::move(act)](Args... args) {
            if (*called) return;
            *called = true;
            act(std::forward<Args>(args)...);
        };
    }
};

}  // namespace LumEngine
