#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/RectTransform.h"

namespace Brask::Quarvel {

// On a region item's view: every value written to "animatorPlay" flies a
// pooled invasion token from myRectTransform (the binder's own rectangle
// when none is set) to the token counter. Nothing flies before the mine
// has made the token pool.
class InvasionTokenGainBinder : public LumHost::UI::GuiBinder {
public:
    // Scene data.
    std::shared_ptr<Platform::RectTransform> myRectTransform;

    void monitorProperties() override;
    void SetUpTokenAnimation();

protected:
    void awake() override;

private:
    LumHost::UI::ValueCallback played;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<InvasionTokenGainBinder>) {
    return LumHost::UI::describeBinder<InvasionTokenGainBinder>(
        "Brask.Quarvel.InvasionTokenGainBinder",
        Platform::makeField<InvasionTokenGainBinder, std::shared_ptr<Platform::RectTransform>>(
            "myRectTransform", &InvasionTokenGainBinder::myRectTransform));
}

// Makes the invasion screen's components known to templates.
void addInvasionComponentTypes();

}  // namespace Brask::Quarvel
