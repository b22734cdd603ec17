#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/EventFireExecption.h"

namespace LumEngine::observable {

// Lets a many-step change finish every step when listeners throw: each step
// runs through `run`, which keeps what it throws, and `rethrow` passes the
// failures on at the end (one unchanged, several as EventFireExecption, in
// the order they were thrown).
class GatheredExceptions {
public:
    GatheredExceptions() = default;
    GatheredExceptions(const GatheredExceptions&) = delete;
    GatheredExceptions& operator=(const GatheredExceptions&) = delete;

    template <class Step>
    void run(Step&& step) {
        try {
            std::forward<Step>(step)();
        } catch (...) {
            errors_.push_back(std::current_exception());
        }
    }

    [[nodiscard]] bool empty() const noexcept { return errors_.empty(); }

    // Throws what was gathered; returns when nothing was.
    void rethrow() {
        if (errors_.empty()) return;
        if (errors_.size() == 1) std::rethrow_exception(errors_.front());
        throw concurrent::EventFireExecption(std::move(errors_));
    }

private:
    std::vector<std::exception_ptr> errors_;
};

}  // namespace LumEngine::observable
