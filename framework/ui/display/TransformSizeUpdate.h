#pragma once

#include <cstddef>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/RectTransform.h"

namespace LumHost::UI {

// Asks the layout system to rebuild its object's rectangle in the frame after
// the rectangle's size changed; several changes before then give one mark.
class TransformSizeUpdate : public Platform::Behaviour {
protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    std::shared_ptr<Platform::RectTransform> rect;
    std::size_t listener = 0;
};

LUM_RECORD(TransformSizeUpdate, "LumHost.UI.TransformSizeUpdate", "lum_ui")

}  // namespace LumHost::UI
