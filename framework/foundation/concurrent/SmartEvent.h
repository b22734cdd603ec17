#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/Event.h"
#include "framework/foundation/concurrent/PooledArguments.h"
#include "framework/foundation/concurrent/SmartEventCore.h"
#include "framework/foundation/pooling/CtorObjectPool.h"

namespace LumEngine::concurrent {

// The framework's event with no to three arguments. Registrations are held
// weakly; listeners run in registration order on the firing thread; a
// registration or fire that arrives while the listeners run is deferred (with
// a warning) and carried out, oldest first, when they are done; listener
// exceptions are gathered and thrown after the fire (one as it is, several as
// `EventFireExecption`). Fire and clear on the main thread; registrations may
// be made and released on any thread.
template <class... Args>
class SmartEvent;

namespace detail {
template <class Record, class... Args>
class PooledArgumentEvent;
}

// The one-argument event, on which the other forms are built.
template <class A>
class SmartEvent<A> : public Event<A> {
public:
    using Value = std::remove_cvref_t<A>;

    SmartEvent() : core_(std::make_shared<detail::SmartEventCore<A>>()) {}
    SmartEvent(const SmartEvent&) = delete;
    SmartEvent& operator=(const SmartEvent&) = delete;
    ~SmartEvent() override = default;

    [[nodiscard]] RegistrationPtr register_(Procedure<A> callback) override {
        return core_->subscribe(std::move(callback));
    }
    [[nodiscard]] RegistrationPtr registerOnce(Procedure<A> callback) override {
        return core_->subscribeOnce(std::move(callback));
    }
    void clear() override { core_->clear(); }

    // Calls every live listener with the value, or defers the fire when this
    // event's listeners are running. Allocates nothing unless it defers.
    void fire(Value value) { core_->fire(std::move(value)); }

    // Fires the value and calls `delivered` once the delivery carrying it has
    // run without an exception: at once, or after a deferred delivery (a
    // publisher that reuses the value's storage learns when it is free).
    template <class After>
    void fireThen(Value value, After&& delivered) {
        core_->fireThen(std::move(value), std::forward<After>(delivered));
    }

private:

    std::shared_ptr<detail::SmartEventCore<A>> core_;
};

// The event without arguments: a one-argument event whose argument is always null.
template <>
class SmartEvent<> : public Event<> {
public:
    SmartEvent() = default;
    SmartEvent(const SmartEvent&) = delete;
    SmartEvent& operator=(const SmartEvent&) = delete;
    ~SmartEvent() override = default;

    [[nodiscard]] RegistrationPtr register_(Procedure<> callback) override {
        return helper.register_(wrap(std::move(callback)));
    }
    [[nodiscard]] RegistrationPtr registerOnce(Procedure<> callback) override {
        return helper.registerOnce(wrap(std::move(callback)));
    }
    void clear() override { helper.clear(); }

    void fire() { helper.fire(nullptr); }

private:
    static Procedure<std::nullptr_t> wrap(Procedure<> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](std::nullptr_t) { callback(); };
    }

    SmartEvent<std::nullptr_t> helper;
};

namespace detail {

// The two- and three-argument events: a one-argument event over a record that
// carries the values, taken from a pool of this instantiation and given back
// once the delivery that carries it has run, so a fire allocates nothing
// while the pool holds an idle record. A delivery that ends in an exception
// drops its record.
template <class Record, class... Args>
class PooledArgumentEvent : public Event<Args...> {
public:
    PooledArgumentEvent() = default;
    PooledArgumentEvent(const PooledArgumentEvent&) = delete;
    PooledArgumentEvent& operator=(const PooledArgumentEvent&) = delete;
    ~PooledArgumentEvent() override = default;

    [[nodiscard]] RegistrationPtr register_(Procedure<Args...> callback) override {
        return helper.register_(wrap(std::move(callback)));
    }
    [[nodiscard]] RegistrationPtr registerOnce(Procedure<Args...> callback) override {
        return helper.registerOnce(wrap(std::move(callback)));
    }
    void clear() override { helper.clear(); }

    // The argument records of this instantiation, shared by all its events
    // (one thread only): made on first use with five records, never destroyed.
    [[nodiscard]] static pooling::CtorObjectPool<Record>& pool() {
        static NoDestructor<pooling::CtorObjectPool<Record>> records(5);
        return *records;
    }

protected:
    void fireValues(Args... values) {
        pooling::CtorObjectPool<Record>& records = pool();
        std::shared_ptr<Record> record = records.pop();
        record->setValues(std::move(values)...);
        const Record* carried = record.get();
        helper.fireThen(carried, [&records, record = std::move(record)]() mutable { records.push(std::move(record)); });
    }

private:
    // The wrapper reads the record's fields when it is called and holds no
    // reference back to the event.
    static Procedure<const Record*> wrap(Procedure<Args...> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](const Record* record) { record->deliverTo(callback); };
    }

    SmartEvent<const Record*> helper;
};

}  // namespace detail

// The two-argument event, e.g. (index, value) or (from, to).
template <class A, class B>
class SmartEvent<A, B> : public detail::PooledArgumentEvent<detail::PooledPair<A, B>, A, B> {
public:
    using PooledPair = detail::PooledPair<A, B>;

    // Delivers the values to every live registration, or defers them.
    void fire(A a, B b) { this->fireValues(std::move(a), std::move(b)); }
};

// The three-argument event, e.g. (index, new value, old value).
template <class A, class B, class C>
class SmartEvent<A, B, C> : public detail::PooledArgumentEvent<detail::PooledTriplet<A, B, C>, A, B, C> {
public:
    using PooledTriplet = detail::PooledTriplet<A, B, C>;

    // Delivers the values to every live registration, or defers them.
    void fire(A a, B b, C c) { this->fireValues(std::move(a), std::move(b), std::move(c)); }
};

// The event without arguments is in nearly every unit: its code is made once,
// in SmartEvent.cpp.
extern template class detail::SmartEventCore<std::nullptr_t>;
extern template class SmartEvent<std::nullptr_t>;

}  // namespace LumEngine::concurrent
