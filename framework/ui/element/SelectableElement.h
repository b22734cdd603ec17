#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The base of interactive widget models. Each callback setter stores its
// procedure and publishes under its key a new callback that runs the
// procedure stored at the time of the call (the sender and, unless named,
// the arguments are ignored). Procedures must not be empty.
class SelectableElement : public UIElement {
public:
    using Action = LumEngine::concurrent::Procedure<>;
    using HoverAction = LumEngine::concurrent::Procedure<bool>;

    [[nodiscard]] static std::shared_ptr<SelectableElement> create() { return std::make_shared<SelectableElement>(); }

    // "selectCallback".
    virtual void setSelectCallback(Action action);
    // "deselectCallback".
    virtual void setDeselectCallback(Action action);
    // "cancelCallback".
    virtual void setCancelCallback(Action action);
    // "hoverCallback": the first argument (a bool: the pointer came) goes to the action.
    virtual void setHover(HoverAction action);

    // The field; the key "interactable" is written only by the setter.
    [[nodiscard]] bool interactable() const noexcept { return _interactable; }
    void setInteractable(bool value);
    // Writes "selectElement" = true.
    void selectElement();

protected:
    // A callback that runs the procedure in field when called.
    [[nodiscard]] static OnElementCallback runs(const Action& field) {
        return [&field](const Dynamic&, const std::vector<Dynamic>&) { field(); };
    }

    Action selectAction;
    Action deselectAction;
    Action cancelAction;
    HoverAction hoverAction;
    bool _interactable = true;
};

}  // namespace LumHost::UI
