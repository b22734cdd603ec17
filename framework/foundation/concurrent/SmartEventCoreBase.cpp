#include "framework/foundation/concurrent/SmartEventCoreBase.h"

#include <cstddef>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/concurrent/CurrentStateRegistrations.h"
#include "framework/foundation/concurrent/EventFireExecption.h"

namespace LumEngine::concurrent::detail {

SmartEventCoreBase::~SmartEventCoreBase() = default;

std::deque<SmartEventCoreBase::Deferred>& SmartEventCoreBase::queue() {
    if (!queue_) queue_ = std::make_unique<std::deque<Deferred>>();
    return *queue_;
}

void SmartEventCoreBase::add(const std::shared_ptr<RegistrationImplBase>& registration) {
    {
        const std::scoped_lock lock(mutex_);
        if (!firing_) {
            references_.push_back(registration);
            return;
        }
        queue().push_back(Deferred{registration, nullptr, {}});
    }
    if (!CurrentStateRegistrations::active()) {
        LogUtil::logWarning("Registration during event firing - Queuing Registration");
    }
}

void SmartEventCoreBase::fireErased(void* value, const AfterRef& after) {
    {
        std::unique_lock lock(mutex_);
        if (references_.empty()) {
            lock.unlock();
            if (after.run) after.run(after.hook);
            return;
        }
        if (firing_) {
            queue().push_back(Deferred{{}, ops_.box(value), after.keep ? after.keep(after.hook) : nullptr});
            lock.unlock();
            LogUtil::logWarning("Recursive SmartEvent Fire - Queuing Fire");
            return;
        }
        firing_ = true;
    }
    const auto keepAlive = ops_.keepAlive(*this);  // a listener may drop the publisher
    std::vector<std::exception_ptr> errors = deliver(value);
    const bool queued = finishWalk();
    if (errors.empty() && after.run) after.run(after.hook);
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

void SmartEventCoreBase::clearAll() {
    const auto keepAlive = ops_.keepAlive(*this);
    std::vector<std::weak_ptr<RegistrationImplBase>> entries;
    std::unique_ptr<std::deque<Deferred>> dropped;
    {
        const std::scoped_lock lock(mutex_);
        entries.swap(references_);
        dropped = std::move(queue_);
    }
    while (!entries.empty()) {
        const std::shared_ptr<RegistrationImplBase> registration = entries.back().lock();
        entries.pop_back();
        if (registration) registration->unregister();
    }
}

// Calls each live listener in entry order. The count is read again at every
// step, so a `clear` from a listener ends the walk.
std::vector<std::exception_ptr> SmartEventCoreBase::deliver(const void* value) {
    std::vector<std::exception_ptr> errors;
    for (std::size_t i = 0;; ++i) {
        std::shared_ptr<RegistrationImplBase> registration;
        {
            const std::scoped_lock lock(mutex_);
            if (i >= references_.size()) break;
            std::weak_ptr<RegistrationImplBase>& entry = references_[i];
            registration = entry.lock();
            if (!registration || registration->pendingRemove()) {
                entry.reset();
                continue;
            }
        }
        try {
            ops_.call(*registration, value);
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    return errors;
}

// Leaves the firing state and drops the emptied entries in one pass; returns
// whether actions wait in the queue.
bool SmartEventCoreBase::finishWalk() {
    const std::scoped_lock lock(mutex_);
    firing_ = false;
    std::erase_if(references_, [](const std::weak_ptr<RegistrationImplBase>& entry) { return entry.expired(); });
    return queue_ && !queue_->empty();
}

// Runs the queued actions, oldest first, until the queue is empty.
void SmartEventCoreBase::drain() {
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
        auto delivered = [&action] {
            if (action.delivered) action.delivered();
        };
        fireErased(action.value->get(), AfterRef::of<decltype(delivered)&>(delivered));
    }
}

// Each error's full text as an error line, then the error itself.
void SmartEventCoreBase::log(const std::vector<std::exception_ptr>& errors) {
    for (const std::exception_ptr& error : errors) {
        LogUtil::logError(exceptionFullText(error));
        LogUtil::logException(error);
    }
}

void SmartEventCoreBase::report(std::vector<std::exception_ptr> errors) {
    if (errors.empty()) return;
    if (errors.size() == 1) std::rethrow_exception(errors.front());
    log(errors);
    throw EventFireExecption(std::move(errors));
}

}  // namespace LumEngine::concurrent::detail
