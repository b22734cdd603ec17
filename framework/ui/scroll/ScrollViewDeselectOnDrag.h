#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// Placed beside a scroll view: clears the event system's selection whenever
// the view starts to be dragged.
class ScrollViewDeselectOnDrag : public Platform::Behaviour, public Platform::IBeginDragHandler, public Platform::IDragHandler {
public:
    void onBeginDrag(Platform::PointerEventData& eventData) override;
    void onDrag(Platform::PointerEventData& /*eventData*/) override {}
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<ScrollViewDeselectOnDrag>) {
    using T = ScrollViewDeselectOnDrag;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "LumHost.UI.ScrollViewDeselectOnDrag", "lum_ui");
}

}  // namespace LumHost::UI
