#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/foundation/datastructure/IVariable.h"

namespace LumEngine::datastructure {

// An observable value. Handlers get the stored value; a `setValue` from inside
// a handler stores at once and notifies after the current notification, by
// the event's deferral rules. Handler exceptions reach the caller of
// `setValue` after every handler ran; the value stays stored.
//
// After `dispose` only `getValue` and `setValueNoTrigger` may be called; the
// other operations throw InvalidOperationException.
template <class T>
class Variable : public IVariable<T> {
public:
    // Stores the initial value; nothing is fired.
    explicit Variable(T initialValue)
        : _event(std::make_unique<concurrent::SmartEvent<T>>()),
          value_(std::move(initialValue)),
          registrations_(concurrent::RegistrationGroup::create()) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() override = default;

    void handle(concurrent::Procedure<T> handler) final {
        requireLive();
        registrations_->addRegistration(_event->register_(std::move(handler)));
    }
    [[nodiscard]] concurrent::RegistrationPtr explicitHandle(concurrent::Procedure<T> handler) final {
        requireLive();
        return _event->register_(std::move(handler));
    }
    // Registrations from `explicitHandle` stay active.
    void unhandle() final {
        requireLive();
        registrations_->unregister();
    }
    [[nodiscard]] const T& getValue() const final { return value_; }

    // No equality test: storing the same value notifies again.
    void setValue(T newValue) override {
        requireLive();
        value_ = std::move(newValue);
        _event->fire(value_);
    }
    // Stores the value without notifying.
    void setValueNoTrigger(T newValue) { value_ = std::move(newValue); }

    // Ends every subscription, the explicit ones too, and drops deferred
    // notifications; the variable stays usable.
    void clear() {
        unhandle();
        _event->clear();
    }

    // Ends every subscription and lets go of the event and the group. A
    // second call does nothing.
    void dispose() {
        if (registrations_) {
            registrations_->unregister();
            registrations_.reset();
        }
        if (_event) {
            _event->clear();
            _event.reset();
        }
    }

protected:
    std::unique_ptr<concurrent::SmartEvent<T>> _event;  // the change event
    T value_;

private:
    void requireLive() const {
        if (!_event || !registrations_) throw InvalidOperationException("The variable has been disposed");
    }

    std::shared_ptr<concurrent::RegistrationGroup> registrations_;  // from `handle`
};

namespace detail {

// A plain number that the platform converts implicitly to T (no narrowing),
// so mixed arithmetic with a typed variable is never ambiguous.
template <class N, class T>
concept WidensTo = std::is_arithmetic_v<N> && !std::same_as<N, bool> && !std::same_as<N, char> &&
                   (std::same_as<N, T> || (std::integral<T> && std::signed_integral<N> && sizeof(N) <= sizeof(T)) ||
                    (std::floating_point<T> && (std::integral<N> || sizeof(N) <= sizeof(T))));

}  // namespace detail

}  // namespace LumEngine::datastructure
