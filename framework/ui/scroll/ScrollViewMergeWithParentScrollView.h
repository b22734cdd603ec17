#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// Hands every drag that starts on its object to the scroll view above it,
// found when the press may become a drag and forgotten when it ends.
class ScrollViewMergeWithParentScrollView : public Platform::Behaviour,
                                            public Platform::IInitializePotentialDragHandler,
                                            public Platform::IBeginDragHandler,
                                            public Platform::IDragHandler,
                                            public Platform::IEndDragHandler {
public:
    std::shared_ptr<Platform::ScrollRect> parentScrollView;

    void onInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void onBeginDrag(Platform::PointerEventData& eventData) override;
    void onDrag(Platform::PointerEventData& eventData) override;
    void onEndDrag(Platform::PointerEventData& eventData) override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<ScrollViewMergeWithParentScrollView>) {
    using T = ScrollViewMergeWithParentScrollView;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "LumHost.UI.ScrollViewMergeWithParentScrollView", "lum_ui");
}

}  // namespace LumHost::UI
