#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/Image.h"

namespace LumHost::UI {

// An image whose fill runs from the first to the second value of the
// "fillPercent" pair (TweenedBar::FillRange) at "fillRate" fill units per
// second of scaled game time; on the frame it reaches the target it calls
// "fillEndCallback". A target at or below the start (or 0) only shows the start.
class GuiImageFillTweenedBinder : public GuiBinder {
public:
    // Set in the scene, else the image on the binder's own object.
    std::shared_ptr<Platform::Image> myImage;
    float fillRate = 0.0f;

    void monitorProperties() override;

    // The fill being run to; 0 while resting.
    [[nodiscard]] float target() const noexcept { return target_; }

protected:
    void awake() override;
    void update() override;

private:
    float target_ = 0.0f;
    ValueCallback fillChanged;
    ValueCallback rateChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiImageFillTweenedBinder>) {
    using T = GuiImageFillTweenedBinder;
    return describeBinder<T>("LumHost.UI.GuiImageFillTweenedBinder", Platform::makeField<T>("myImage", &T::myImage),
                             Platform::makeField<T>("fillRate", &T::fillRate));
}

}  // namespace LumHost::UI
