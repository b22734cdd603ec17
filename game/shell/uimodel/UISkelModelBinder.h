#pragma once

#include <memory>
#include <string>

#include "framework/ui/binder/GuiBinder.h"
#include "game/shell/uimodel/CharacterUISkelController.h"

namespace Brask::Quarvel {

// Shows the skeletal model its scope names under "spineModelName" below its
// own object, loading the model's template and pool on first use, and plays
// "animationState" (looping) or "unloopAnimationState" (once) on it; an
// animation that comes before the model waits for it.
class UISkelModelBinder : public LumHost::UI::GuiBinder {
public:
    void monitorProperties() override;
    // Shows the name's model (none for an empty name).
    void setModel(const std::string& modelName);

    [[nodiscard]] const std::shared_ptr<CharacterUISkelController>& currentModel() const noexcept { return model_; }
    [[nodiscard]] const std::string& currentModelName() const noexcept { return modelName_; }

private:
    void onModelName(const std::string& modelName);
    void play(const std::string& animation, bool loop);

    std::shared_ptr<CharacterUISkelController> model_;
    std::string modelName_;
    std::string cacheAnimation;
    bool cacheLoop = false;
    LumHost::UI::ValueCallback modelChanged;
    LumHost::UI::ValueCallback loopChanged;
    LumHost::UI::ValueCallback onceChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<UISkelModelBinder>) {
    return LumHost::UI::describeBinder<UISkelModelBinder>("Brask.Quarvel.UISkelModelBinder");
}

}  // namespace Brask::Quarvel
