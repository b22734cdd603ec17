#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/GridLayoutGroup.h"

namespace LumHost::UI {

// Scrolls a grid to a child: on "scrollValue" = i the object's rectangle is
// placed at (cell size + spacing) * i on the axes chosen by `scrollX` and
// `scrollY` (0 on the others), without clamping or change of sign.
class GuiGridScrollBinder : public GuiBinder {
public:
    // The grid layout of the binder's own object.
    std::shared_ptr<Platform::GridLayoutGroup> myGrid;
    bool scrollX = false;
    bool scrollY = false;

    void monitorProperties() override;

protected:
    void awake() override;

private:
    void scrollTo(std::int32_t index);

    ValueCallback _scroll;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiGridScrollBinder>) {
    using T = GuiGridScrollBinder;
    return describeBinder<T>("LumHost.UI.GuiGridScrollBinder",
        Platform::makeField<T, std::shared_ptr<Platform::GridLayoutGroup>>("myGrid", &T::myGrid),
        Platform::makeField<T, bool>("scrollX", &T::scrollX),
        Platform::makeField<T, bool>("scrollY", &T::scrollY));
}

}  // namespace LumHost::UI
