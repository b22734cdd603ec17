#pragma once

#include <memory>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// Shows a marker object on the widget holding the selection; can move the
// marker onto the widget and play a sound when it shows it. With
// `dontDisableOnDeselect` the marker stays where it was after deselection.
class SelectedGraphic : public Platform::UIBehaviour, public Platform::ISelectHandler, public Platform::IDeselectHandler {
public:
    std::shared_ptr<Platform::SceneObject> graphic;
    bool relocate = false;
    std::string onSelectSoundEvent;
    bool dontDisableOnDeselect = false;
    bool selected = false;
    Platform::Vector3 lastPosition;

    void enableTarget();
    void disableTarget();

    void onSelect(Platform::BaseEventData& eventData) override;
    void onDeselect(Platform::BaseEventData& eventData) override;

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

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<SelectedGraphic>) {
    using T = SelectedGraphic;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "LumHost.UI.SelectedGraphic", "lum_ui",
        Platform::makeField<T, std::shared_ptr<Platform::SceneObject>>("graphic", &T::graphic),
        Platform::makeField<T, bool>("relocate", &T::relocate),
        Platform::makeField<T, std::string>("onSelectSoundEvent", &T::onSelectSoundEvent),
        Platform::makeField<T, bool>("dontDisableOnDeselect", &T::dontDisableOnDeselect));
}

}  // namespace LumHost::UI
