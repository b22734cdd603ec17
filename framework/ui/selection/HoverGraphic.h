#pragma once

#include <memory>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// Shows a marker object on the widget under the pointer or holding the
// selection; can move the marker onto the widget and play a sound when it
// shows it. Several widgets may share one marker: it stays with the widget
// that holds the selection.
class HoverGraphic : public Platform::UIBehaviour,
                     public Platform::ISelectHandler,
                     public Platform::IDeselectHandler,
                     public Platform::IPointerEnterHandler,
                     public Platform::IPointerExitHandler {
public:
    std::shared_ptr<Platform::SceneObject> graphic;
    bool relocate = false;
    bool handleSelect = true;
    std::string onSelectSoundEvent;
    bool selected = false;
    Platform::Vector3 lastPosition;

    void enableTarget();
    void disableTarget();

    void onSelect(Platform::BaseEventData& eventData) override;
    void onDeselect(Platform::BaseEventData& eventData) override;
    void onPointerEnter(Platform::PointerEventData& eventData) override;
    void onPointerExit(Platform::PointerEventData& eventData) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onRectTransformDimensionsChange() override { reshow(); }
    void onTransformParentChanged() override { reshow(); }
    void onDidApplyAnimationProperties() override { reshow(); }

private:
    void reshow();
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<HoverGraphic>) {
    using T = HoverGraphic;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "LumHost.UI.HoverGraphic", "lum_ui",
        Platform::makeField<T, std::shared_ptr<Platform::SceneObject>>("graphic", &T::graphic),
        Platform::makeField<T, bool>("relocate", &T::relocate),
        Platform::makeField<T, bool>("handleSelect", &T::handleSelect),
        Platform::makeField<T, std::string>("onSelectSoundEvent", &T::onSelectSoundEvent));
}

}  // namespace LumHost::UI
