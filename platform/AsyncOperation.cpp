/*
 * Runs an operation from pending to done exactly once. Success, failure and the frame countdown
 * all end in finish, which publishes the final state and then calls the stored handlers.
 */
#include "platform/AsyncOperation.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace Platform {

std::shared_ptr<AsyncOperation> AsyncOperation::create() { return std::make_shared<AsyncOperation>(); }

std::shared_ptr<AsyncOperation> AsyncOperation::completingAfterFrames(int frames) {
    if (frames < 0) throw EngineException("An operation cannot complete after a negative number of frames");
    auto operation = create();
    // Zero frames finishes here, before any engine is asked for.
    if (frames == 0) {
        operation->complete();
        return operation;
    }
    operation->framesToComplete_ = frames;
    Engine::current().trackOperation(operation);
    return operation;
}

void AsyncOperation::addCompletedHandler(CompletedHandler handler) {
    if (!handler) return;
    if (!done_) {
        handlers_.push_back(std::move(handler));
        return;
    }
    try {
        handler(*this);
    } catch (...) {
        Debug::logException(std::current_exception());
    }
}

void AsyncOperation::setProgress(float progress) {
    if (done_) return;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::complete() {
    if (done_) return;
    finish();
}

void AsyncOperation::fail(std::string error) {
    if (done_) return;
    // Set before finish so that handlers already see the failure and its text.
    failed_ = true;
    error_ = std::move(error);
    finish();
}

void AsyncOperation::finish() {
    // Marked done before any handler runs: a handler that calls complete again changes nothing,
    // and one that adds another handler has it run at once.
    done_ = true;
    progress_ = 1.0f;
    const auto keepAlive = weak_from_this().lock();  // a handler may drop the last owner
    // The list is moved out first, leaving the member empty while handlers run.
    for (const auto& handler : std::exchange(handlers_, {})) {
        try {
            handler(*this);
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

// With 4 frames, progress reads 0.25, 0.5 and 0.75, and the fourth call completes it.
bool AsyncOperation::advanceFrame() {
    if (done_) return true;
    ++framesElapsed_;
    if (framesElapsed_ >= framesToComplete_) {
        complete();
        return true;
    }
    progress_ = static_cast<float>(framesElapsed_) / static_cast<float>(framesToComplete_);
    return false;
}

}  // namespace Platform
