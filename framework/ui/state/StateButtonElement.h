#pragma once

#include <memory>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/state/StateName.h"

namespace LumHost::UI {

// A button with a current state of type T whose name it writes under "state".
template <class T>
class StateButtonElement : public ButtonElement {
public:
    [[nodiscard]] static std::shared_ptr<StateButtonElement> create() { return std::make_shared<StateButtonElement>(); }

    [[nodiscard]] const T& currentState() const noexcept { return _currentState; }
    void setCurrentState(const T& state) {
        _currentState = state;
        set(BinderProperty::stateProperty, stateName(_currentState));
    }

private:
    T _currentState{};
};

}  // namespace LumHost::UI
