#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brask::Quarvel {

// Moves a panel's edge out of the phone's top notch once, when made: the
// part of the safe area's offset that the rectangle's top-right corner
// reaches into, in canvas units, comes off its top offset (`moveUpper`) and
// or its bottom offset (`moveLower`).
class AvoidNotchScript : public Platform::Behaviour {
public:
    bool moveUpper = true;
    bool moveLower = false;
    // The y of the screen's safe area, read when made.
    float safeArea = 100.0f;
    std::shared_ptr<Platform::RectTransform> rt;
    std::shared_ptr<Platform::Canvas> renderingCanvas;
    Platform::Vector2 topright = Platform::Vector2::zero();
    float scale = 1.0f;
    float hiddenPixel = 0.0f;

protected:
    void awake() override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<AvoidNotchScript>) {
    using T = AvoidNotchScript;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "Brask.Quarvel.AvoidNotchScript", "game_shell",
                                             Platform::makeField<T, bool>("moveUpper", &T::moveUpper),
                                             Platform::makeField<T, bool>("moveLower", &T::moveLower));
}

}  // namespace Brask::Quarvel
