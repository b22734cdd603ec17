#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/ScrollRect.h"

namespace LumHost::UI {

// The binder of a scroll view: follows "posY" (float, 1 top, 0 bottom) with
// `canChangeVerticalPosition`, "scrollHorizontal" and "scrollVertical"
// (bools: the axes the player may scroll) with their settings.
class GuiScrollRectBinder : public GuiBinder {
public:
    std::shared_ptr<Platform::ScrollRect> myScrollRect;
    bool canChangeVerticalPosition = false;
    bool canChangeHorizontalScroll = false;
    bool canChangeVertialScroll = false;

    void monitorProperties() override;

protected:
    void awake() override;

private:
    template <class Change>
    [[nodiscard]] ValueCallback onScrollRect(Change change);

    ValueCallback _changePosition;
    ValueCallback _changeHorizontal;
    ValueCallback _changeVertical;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiScrollRectBinder>) {
    using T = GuiScrollRectBinder;
    return describeBinder<T>("LumHost.UI.GuiScrollRectBinder",
        Platform::makeField<T, std::shared_ptr<Platform::ScrollRect>>("myScrollRect", &T::myScrollRect),
        Platform::makeField<T, bool>("canChangeVerticalPosition", &T::canChangeVerticalPosition),
        Platform::makeField<T, bool>("canChangeHorizontalScroll", &T::canChangeHorizontalScroll),
        Platform::makeField<T, bool>("canChangeVertialScroll", &T::canChangeVertialScroll));
}

}  // namespace LumHost::UI
