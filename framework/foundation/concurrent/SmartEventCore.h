#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/ProcedureExtension.h"
#include "framework/foundation/concurrent/RegistrationImpl.h"
#include "framework/foundation/concurrent/SmartEventCoreBase.h"

namespace LumEngine::concurrent::detail {

// The shared state of a one-argument event: weak entries for its registrations
// in registration order, and the queue of registrations and fires that arrived
// while its listeners ran. Registrations hold it strongly, so it outlives the
// `SmartEvent` that made it while anyone still holds one. The walk, the queue
// and the error report are `SmartEventCoreBase`'s, compiled once for every
// argument type; this class adds only what depends on A.
template <class A>
class SmartEventCore : public SmartEventCoreBase, public std::enable_shared_from_this<SmartEventCore<A>> {
public:
    using Value = std::remove_cvref_t<A>;
    using Impl = RegistrationImpl<A>;

    SmartEventCore() noexcept : SmartEventCoreBase(kOps) {}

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

    void fire(Value value) { fireErased(&value, AfterRef::none()); }

    // Fires the value and calls `delivered` once the delivery carrying it has
    // run without an exception: at once, or after a deferred delivery.
    template <class After>
    void fireThen(Value value, After&& delivered) {
        fireErased(&value, AfterRef::of<After>(delivered));
    }

    // Ends every registration, last first, and drops the queue.
    void clear() { clearAll(); }

private:
    struct Boxed final : BoxedValue {
        explicit Boxed(Value&& v) : value(std::move(v)) {}
        [[nodiscard]] void* get() noexcept override { return &value; }
        Value value;
    };

    static void call(RegistrationImplBase& registration, const void* value) {
        ProcedureExtension::dispatch(static_cast<Impl&>(registration).callback(), *static_cast<const Value*>(value));
    }
    static std::unique_ptr<BoxedValue> box(void* value) {
        return std::make_unique<Boxed>(std::move(*static_cast<Value*>(value)));
    }
    static std::shared_ptr<const void> keepAlive(SmartEventCoreBase& core) {
        return static_cast<SmartEventCore&>(core).shared_from_this();
    }
    static constexpr ValueOps kOps{&call, &box, &keepAlive};
};

}  // namespace LumEngine::concurrent::detail
