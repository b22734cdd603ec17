#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"

namespace LumEngine::datastructure {

// A single value with a change event: every `setValue` stores the value and
// notifies, whether or not it changed.
template <class T>
class IVariable {
public:
    virtual ~IVariable() = default;

    // Subscribes the handler; the variable keeps the registration.
    virtual void handle(concurrent::Procedure<T> handler) = 0;
    // Subscribes the handler and returns the registration, which the caller
    // must keep.
    [[nodiscard]] virtual concurrent::RegistrationPtr explicitHandle(concurrent::Procedure<T> handler) = 0;
    // Ends the subscriptions made through `handle`.
    virtual void unhandle() = 0;
    // The current value.
    [[nodiscard]] virtual const T& getValue() const = 0;
    // Stores the value and notifies the handlers with it.
    virtual void setValue(T newValue) = 0;

protected:
    IVariable() = default;
    IVariable(const IVariable&) = default;
    IVariable& operator=(const IVariable&) = default;
};

}  // namespace LumEngine::datastructure
