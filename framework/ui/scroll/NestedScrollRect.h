#pragma once

#include <memory>

#include "platform/ui/ScrollRect.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// A scroll view inside a scroll view: a drag that starts across an axis
// this view does not scroll goes to the scroll view above it, whole (begin,
// steps and end); every other drag scrolls this view.
class NestedScrollRect : public Platform::ScrollRect {
public:
    std::shared_ptr<Platform::ScrollRect> parentScrollView;
    bool routeToParent = false;

    void onInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void onBeginDrag(Platform::PointerEventData& eventData) override;
    void onDrag(Platform::PointerEventData& eventData) override;
    void onEndDrag(Platform::PointerEventData& eventData) override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<NestedScrollRect>) {
    using T = NestedScrollRect;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "LumHost.UI.NestedScrollRect", "lum_ui",
        Platform::makeField<T, bool>("horizontal", &T::horizontal),
        Platform::makeField<T, bool>("vertical", &T::vertical));
}

}  // namespace LumHost::UI
