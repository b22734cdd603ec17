#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace LumHost::UI {

// The binder of any selectable widget: selects it on "selectElement", sets
// its interactable flag from "interactable", and reports selection,
// deselection, cancel and the pointer's coming and going ("selectCallback",
// "deselectCallback", "cancelCallback", "hoverCallback" (bool)).
class GuiSelectableBinder : public GuiBinder,
                            public Platform::ISelectHandler,
                            public Platform::IDeselectHandler,
                            public Platform::ICancelHandler,
                            public Platform::IPointerEnterHandler,
                            public Platform::IPointerExitHandler {
public:
    // The widget; the object's own selectable when left unset.
    std::shared_ptr<Platform::Selectable> mySelectable;
    bool canSelectElement = true;
    bool canChangeInteractable = false;
    // Pointer entry first selects an interactable widget.
    bool selectOnHover = false;

    void onSelect(Platform::BaseEventData& eventData) override;
    void onDeselect(Platform::BaseEventData& eventData) override;
    void onCancel(Platform::BaseEventData& eventData) override;
    void onPointerEnter(Platform::PointerEventData& eventData) override;
    void onPointerExit(Platform::PointerEventData& eventData) override;

    void monitorProperties() override;

protected:
    // The wake hook: fills unset widget references.
    void awake() override;

    // The callback under key now (empty without scope or value).
    [[nodiscard]] OnElementCallback callbackFor(const std::string& key) const;
    // Calls callback, when set, with this binder as sender.
    void invoke(const OnElementCallback& callback, const std::vector<Dynamic>& arguments = {});
    // Logs "<widget> is Null at SceneObject: <name>" with the object as context.
    void logMissingWidget(std::string_view widget) const;
    // Makes the widget the event system's selection.
    void selectWidget() const;

private:
    ValueCallback _selectElement;
    ValueCallback _changeInteractable;
};

// The descriptor of a selectable binder class: the selectable's settings,
// then the class's own fields.
template <class T, class... Fields>
[[nodiscard]] constexpr auto describeSelectableBinder(std::string_view className, Fields... fields) {
    return describeBinder<T>(className,
        Platform::makeField<T, std::shared_ptr<Platform::Selectable>>("mySelectable", &T::mySelectable),
        Platform::makeField<T, bool>("canSelectElement", &T::canSelectElement),
        Platform::makeField<T, bool>("canChangeInteractable", &T::canChangeInteractable),
        Platform::makeField<T, bool>("selectOnHover", &T::selectOnHover), fields...);
}

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiSelectableBinder>) {
    return describeSelectableBinder<GuiSelectableBinder>("LumHost.UI.GuiSelectableBinder");
}

}  // namespace LumHost::UI
