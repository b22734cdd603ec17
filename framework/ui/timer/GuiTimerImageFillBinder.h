#pragma once

#include <memory>

#include "framework/ui/timer/TimerBase.h"
#include "platform/ui/Image.h"

namespace LumHost::UI {

// A countdown shown as the fill of an image: the remaining share of the
// duration (the share gone when inverted). A duration of 0 shows an empty
// fill (a full one inverted).
class GuiTimerImageFillBinder : public TimerBase {
public:
    std::shared_ptr<Platform::Image> myImage;
    bool invert = false;

    void setValue(double remainingSeconds) override;

protected:
    void awake() override {
        if (!myImage) myImage = getComponent<Platform::Image>();
    }
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiTimerImageFillBinder>) {
    using T = GuiTimerImageFillBinder;
    return describeBinder<T>("LumHost.UI.GuiTimerImageFillBinder", Platform::makeField<T>("myImage", &T::myImage),
                             Platform::makeField<T>("invert", &T::invert));
}

}  // namespace LumHost::UI
