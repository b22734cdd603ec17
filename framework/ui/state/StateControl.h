#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateName.h"

namespace LumHost::UI {

// An element with a current state of type T whose name it writes under
// "state" for the stateful binders. Setting a state, also the same one
// again, writes the key, raises `onChangeStateEvent` and calls `onChangeState`.
template <class T>
class StateControl : public UIElement {
public:
    // "state" stays absent until the first state is set.
    StateControl() = default;
    explicit StateControl(const T& state) { setCurrentState(state); }

    [[nodiscard]] static std::shared_ptr<StateControl> create() { return std::make_shared<StateControl>(); }

    // Subscribers to state changes; add with += and remove with -=.
    LumEngine::concurrent::Procedure<const T&> onChangeStateEvent;

    [[nodiscard]] const T& currentState() const noexcept { return _currentState; }
    void setCurrentState(const T& state) {
        _currentState = state;
        set(BinderProperty::stateProperty, stateName(_currentState));
        if (onChangeStateEvent) onChangeStateEvent(_currentState);
        onChangeState(_currentState);
    }

    // Called after every state change; does nothing here.
    virtual void onChangeState(const T& /*state*/) {}

private:
    T _currentState{};
};

}  // namespace LumHost::UI
