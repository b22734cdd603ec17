#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/list/GuiListBinder.h"
#include "platform/ui/Scrollbar.h"

namespace Brask::Quarvel {

// A list that asks for more items near its end: every frame, after the
// updates, while its scroll bar stands below `updateThreshold` it fires
// "scrollCallback" with the number of items shown and `itemCountPerPage`.
// Any value written under "scrollValue" puts the bar back at 1.
class GuiInfiniteScrollListBinder : public LumHost::UI::GuiListBinder {
public:
    std::shared_ptr<Platform::Scrollbar> scrollBar;
    std::int32_t itemCountPerPage = 20;
    float updateThreshold = 0.15f;

    void monitorProperties() override;

protected:
    void lateUpdate() override;

private:
    LumHost::UI::ValueCallback scrollValueChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiInfiniteScrollListBinder>) {
    using T = GuiInfiniteScrollListBinder;
    return LumHost::UI::describeBinder<T>(
        "Brask.Quarvel.GuiInfiniteScrollListBinder", Platform::makeField<T>("subUITemplate", &T::subUITemplate),
        Platform::makeField<T>("releaseOnDisable", &T::releaseOnDisable), Platform::makeField<T>("scrollBar", &T::scrollBar),
        Platform::makeField<T>("itemCountPerPage", &T::itemCountPerPage),
        Platform::makeField<T>("updateThreshold", &T::updateThreshold));
}

}  // namespace Brask::Quarvel
