#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/state/GuiStatefulBase.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"

namespace LumHost::UI {

// One entry of a stateful image: the sprite shown for the states listed in
// `stateName` (separated by commas).
struct SpriteState {
    std::string stateName;
    std::shared_ptr<Platform::Sprite> sprite;
};

LUM_VALUE_RECORD(SpriteState, "LumHost.UI.SpriteState", "lum_ui", stateName, sprite)

// Gives its image the sprite of the first entry that lists the state and
// enables it; a state no entry lists clears and disables the image. Edits of
// `sprites` after creation are not seen.
class GuiStatefulImageBinder : public GuiStatefulBase<std::shared_ptr<Platform::Sprite>> {
public:
    // Set in the scene, else the image on the binder's own object.
    std::shared_ptr<Platform::Image> myImage;
    std::vector<SpriteState> sprites;

protected:
    void awake() override;
    [[nodiscard]] StateDict generateStateDict() override;
    void doChangeState(const std::string& state) override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiStatefulImageBinder>) {
    using T = GuiStatefulImageBinder;
    return describeBinder<T>("LumHost.UI.GuiStatefulImageBinder", Platform::makeField<T>("myImage", &T::myImage),
                             Platform::makeField<T>("sprites", &T::sprites));
}

}  // namespace LumHost::UI
