#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/foundation/concurrent/ProcedureExtension.h"
#include "framework/foundation/concurrent/RegistrationImpl.h"

namespace LumEngine::concurrent::detail {

// The shared state of a one-argument event: weak entries for its registrations
// in registration order, and the queue of registrations and fires that arrived
// while its listeners ran. Registrations hold it strongly, so it outlives the
// `SmartEvent` that made it while anyone still holds one.
//
// One mutex guards the entries, the firing flag and the queue; it is never held
// while a listener, a log sink or a queued action runs. Fire and clear on one
// thread (the main thread); register and end registrations on any thread.
template <class A>
class SmartEventCore : public std::enable_shared_from_this<SmartEventCore<A>> {
public:
    using Value = std::remove_cvref_t<A>;
    using Impl = RegistrationImpl<A>;

    SmartEventCore() = default;
    SmartEventCore(const SmartEventCore&) = delete;
    SmartEventCore& operator=(const SmartEventCore&) = delete;

    [[nodiscard]] RegistrationPtr subscribe(Procedure<A> callback) {
        auto registration = std::make_shared<Impl>(std::move(callback), this->shared_from_this());
        add(registration);
        return registration;
    }

    // The wrapper refers to its own registration weakly: no cycle, and a
    // released handle still ends the subscription.
    [[nodiscard]] RegistrationPtr subscribeOnce(Procedure<A> callback) {
        auto registration = std::make_shared<Impl>(nullptr, this->shared_from_this());
        registration->callback_ = [callback = std::move(callback),
                                   self = std::weak_ptr<Impl>(registration)](A value) {
            ProcedureExtension::dispatch(callback, std::forward<A>(value));
            if (const auto held = self.lock()) held->unregister();
        };
        add(registration);
        return registration;
    }

    void fire(Value value) { fireThen(std::move(value), NothingAfter{}); }

    // Fires the value and calls `delivered` once the delivery carrying it has
    // run without an exception: at once, or after a deferred delivery.
    template <class After>
    void fireThen(Value value, After&& delivered) {
        {
            std::unique_lock lock(mutex_);
            if (references_.empty()) {
                lock.unlock();
                delivered();
                return;
            }
            if (firing_) {
                queue().push_back(Deferred{{}, std::move(value), deferredHook(std::forward<After>(delivered))});
                lock.unlock();
                LogUtil::logWarning("Recursive SmartEvent Fire - Queuing Fire");
                return;
            }
            firing_ = true;
        }
        const auto keepAlive = this->shared_from_this();  // a listener may drop the publisher
        std::vector<std::exception_ptr> errors = deliver(value);
        const bool queued = finishWalk();
        if (errors.empty()) delivered();
        // A fire that the queue itself runs leaves the rest to that run, so a
        // long chain of refires does not nest; with errors to report it runs
        // the rest first, as the outermost fire would.
        if (queued && (!draining_ || !errors.empty())) {
            try {
                drain();
            } catch (...) {
                // A deferred fire's failure leaves first; this fire's are logged, not lost.
                log(errors);
                throw;
            }
        }
        report(std::move(errors));
    }

    // Ends every registration, last first, and drops the queue.
    void clear() {
        const auto keepAlive = this->shared_from_this();
        std::vector<std::weak_ptr<Impl>> entries;
        std::unique_ptr<std::deque<Deferred>> dropped;
        {
            const std::scoped_lock lock(mutex_);
            entries.swap(references_);
            dropped = std::move(queue_);
        }
        while (!entries.empty()) {
            const std::shared_ptr<Impl> registration = entries.back().lock();
            entries.pop_back();
            if (registration) registration->unregister();
        }
    }

private:
    struct NothingAfter {
        void operator()() const noexcept {}
    };

    // A deferred registration (`registration` set) or a deferred fire (`value` set).
    struct Deferred {
        std::weak_ptr<Impl> registration;
        std::optional<Value> value;
        std::function<void()> delivered;
    };

    template <class After>
    static std::function<void()> deferredHook(After&& delivered) {
        if constexpr (std::is_same_v<std::remove_cvref_t<After>, NothingAfter>) {
            return {};
        } else {
            return std::function<void()>(std::forward<After>(delivered));
        }
    }

    std::deque<Deferred>& queue() {
        if (!queue_) queue_ = std::make_unique<std::deque<Deferred>>();
        return *queue_;
    }

    void add(const std::shared_ptr<Impl>& registration) {
        {
            const std::scoped_lock lock(mutex_);
            if (!firing_) {
                references_.push_back(registration);
                return;
            }
            queue().push_back(Deferred{registration, std::nullopt, {}});
        }
        LogUtil::logWarning("Registration during event firing - Queuing Registration");
    }

    // Calls each live listener in entry order. The count is read again at every
    // step, so a `clear` from a listener ends the walk.
    std::vector<std::exception_ptr> deliver(const Value& value) {
        std::vector<std::exception_ptr> errors;
        for (std::size_t i = 0;; ++i) {
            std::shared_ptr<Impl> registration;
            {
                const std::scoped_lock lock(mutex_);
                if (i >= references_.size()) break;
                std::weak_ptr<Impl>& entry = references_[i];
                registration = entry.lock();
                if (!registration || registration->pendingRemove()) {
                    entry.reset();
                    continue;
                }
            }
            try {
                ProcedureExtension::dispatch(registration->callback(), value);
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        return errors;
    }

    // Leaves the firing state and drops the emptied entries in one pass;
    // returns whether actions wait in the queue.
    bool finishWalk() {
        const std::scoped_lock lock(mutex_);
        firing_ = false;
        std::erase_if(references_, [](const std::weak_ptr<Impl>& entry) { return entry.expired(); });
        return queue_ && !queue_->empty();
    }

    // Runs the queued actions, oldest first, until the queue is empty.
    void drain() {
        struct DrainScope {
            bool& draining;
            const bool outermost = !draining;
            explicit DrainScope(bool& flag) : draining(flag) { draining = true; }
            ~DrainScope() {
                if (outermost) draining = false;
            }
            DrainScope(const DrainScope&) = delete;
            DrainScope& operator=(const DrainScope&) = delete;
        } scope(draining_);

        while (true) {
            Deferred action;
            {
                const std::scoped_lock lock(mutex_);
                if (!queue_ || queue_->empty()) return;
                action = std::move(queue_->front());
                queue_->pop_front();
                if (!action.value) {
                    if (!action.registration.expired()) references_.push_back(std::move(action.registration));
                    continue;
                }
            }
            fireThen(std::move(*action.value), [&action] {
                if (action.delivered) action.delivered();
            });
        }
    }

    // Each error's full text as an error line, then the error itself.
    static void log(const std::vector<std::exception_ptr>& errors) {
        for (const std::exception_ptr& error : errors) {
            LogUtil::logError(exceptionFullText(error));
            LogUtil::logException(error);
        }
    }

    static void report(std::vector<std::exception_ptr> errors) {
        if (errors.empty()) return;
        if (errors.size() == 1) std::rethrow_exception(errors.front());
        log(errors);
        throw EventFireExecption(std::move(errors));
    }

    std::mutex mutex_;
    std::vector<std::weak_ptr<Impl>> references_;
    std::unique_ptr<std::deque<Deferred>> queue_;  // made when the first action is deferred
    bool firing_ = false;
    bool draining_ = false;  // touched by the firing thread only
};

}  // namespace LumEngine::concurrent::detail
