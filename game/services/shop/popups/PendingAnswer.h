#pragma once

#include <optional>
#include <utility>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"

namespace Brask::Quarvel {

// The one yes-or-no answer a purchase popup may owe at a time.
class PendingAnswer {
public:
    static constexpr const char* kDuplicated = "Duplicated Purchase Confirmation Request";
    static constexpr const char* kForcedCleanUp = "Forced Clean Up";

    [[nodiscard]] bool pending() const noexcept { return promise_.has_value() && !promise_->isCompleted(); }

    // A new request's answer; a failed one, changing nothing, while one is pending.
    [[nodiscard]] std::optional<LumEngine::concurrent::Future<bool>> open() {
        if (pending()) return std::nullopt;
        promise_.emplace();
        return promise_->future();
    }
    [[nodiscard]] static LumEngine::concurrent::Future<bool> duplicated() {
        return LumEngine::concurrent::Futures::failure<bool>(kDuplicated);
    }

    // Forgets the request before answering it: an answer handler may open the next one.
    void answer(bool value) {
        if (const auto taken = take()) taken->resolve(value);
    }
    void cleanUp() {
        if (const auto taken = take()) taken->reject(kForcedCleanUp);
    }

private:
    [[nodiscard]] std::optional<LumEngine::concurrent::Promise<bool>> take() {
        if (!pending()) return std::nullopt;
        return std::exchange(promise_, std::nullopt);
    }

    std::optional<LumEngine::concurrent::Promise<bool>> promise_;
};

}  // namespace Brask::Quarvel
