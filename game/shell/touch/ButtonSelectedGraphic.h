#pragma once

#include <memory>
#include <string>

#include "framework/ui/input/GuiButtonBinder.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIBehaviour.h"

namespace Brask::Quarvel {

// A highlight that follows the selected button: shown on selection (and on
// a click on the interactable button), moved onto the button with
// `relocate`, hidden on deselection unless `dontDisableOnDeselect`. Of all
// instances only the first to be selected shows until one is disabled: the
// flag `firstSelected` is shared.
class ButtonSelectedGraphic : public Platform::UIBehaviour,
                              public Platform::ISelectHandler,
                              public Platform::IDeselectHandler,
                              public Platform::IPointerClickHandler {
public:
    std::shared_ptr<Platform::SceneObject> graphic;
    bool relocate = false;
    std::string onSelectSoundEvent;
    bool dontDisableOnDeselect = false;
    bool selected = false;
    std::shared_ptr<LumHost::UI::GuiButtonBinder> buttonBinder;
    Platform::Vector3 lastPosition;

    [[nodiscard]] static bool firstSelected() noexcept { return firstSelected_(); }
    // Test only: no instance selected first.
    static void resetForTests() noexcept { firstSelected_() = false; }

    // Shows the graphic (moved with `relocate`) and plays the sound.
    void enableTarget();
    void disableTarget();

    void onSelect(Platform::BaseEventData& eventData) override;
    void onDeselect(Platform::BaseEventData& eventData) override;
    void onPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onRectTransformDimensionsChange() override { reshow(); }
    void onTransformParentChanged() override { reshow(); }
    void onDidApplyAnimationProperties() override { reshow(); }

private:
    static bool& firstSelected_() noexcept {
        static bool flag = false;
        return flag;
    }
    void reshow();
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<ButtonSelectedGraphic>) {
    using T = ButtonSelectedGraphic;
    return Platform::makeRecordDescriptor<T>(
        Platform::TypeKind::Reference, "Brask.Quarvel.ButtonSelectedGraphic", "game_shell",
        Platform::makeField<T, std::shared_ptr<Platform::SceneObject>>("graphic", &T::graphic),
        Platform::makeField<T, bool>("relocate", &T::relocate),
        Platform::makeField<T, std::string>("onSelectSoundEvent", &T::onSelectSoundEvent),
        Platform::makeField<T, bool>("dontDisableOnDeselect", &T::dontDisableOnDeselect));
}

}  // namespace Brask::Quarvel
