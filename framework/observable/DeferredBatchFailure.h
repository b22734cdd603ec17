#pragma once

#include <exception>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::observable {

// Holds back the first failure raised while a source batch is replayed into a
// view, so the rest of the batch still reaches the view; the failure leaves
// once the view's own batch has been delivered. Outside a replay a failure
// leaves at once.
class DeferredBatchFailure {
public:
    // Throws now, or keeps the failure (the first one) for the end of the replay.
    void fail(std::exception_ptr failure) {
        if (deferred_ == nullptr) std::rethrow_exception(failure);
        if (!*deferred_) *deferred_ = std::move(failure);
    }

    // Runs the replay inside one bulk of the hub, then throws what was held back.
    template <class Hub>
    void replay(Hub& hub, const concurrent::Procedure<>& replay) {
        std::exception_ptr failure;
        hub.bulk([&] {
            std::exception_ptr* const outer = std::exchange(deferred_, &failure);
            try {
                replay();
            } catch (...) {
                deferred_ = outer;
                throw;
            }
            deferred_ = outer;
        });
        if (failure) std::rethrow_exception(failure);
    }

private:
    std::exception_ptr* deferred_ = nullptr;  // set while a batch is replayed
};

}  // namespace LumEngine::observable
