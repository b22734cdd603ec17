#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/SelectableElement.h"

namespace LumHost::UI {

// The model of a toggle: its state ("value"); a state reported by the binder
// ("toggle") that differs from the field is stored (without writing
// "value"), then `_onToggle` and `onToggle` run with it.
class ToggleElement : public SelectableElement {
public:
    ToggleElement();

    [[nodiscard]] static std::shared_ptr<ToggleElement> create() { return std::make_shared<ToggleElement>(); }

    LumEngine::concurrent::Procedure<bool> onToggle;

    [[nodiscard]] bool currentValue() const noexcept { return _currentValue; }
    // The field and "value".
    void setCurrentValue(bool value);

protected:
    // A hook for subclasses, before `onToggle`.
    virtual void _onToggle(bool /*value*/) {}

private:
    bool _currentValue = false;
};

}  // namespace LumHost::UI
