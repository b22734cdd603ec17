#pragma once

#include "platform/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// The layout system's entry: marks a rectangle for a layout pass. The
// stand-in runs the pass at once: the grid layouts on the rectangle's object
// place their children. Each mark is counted on the rectangle.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void markLayoutForRebuild(RectTransform& rect) {
        ++rect.rebuildMarks_;
        if (const auto owner = rect.sceneObject()) {
            for (const auto& grid : owner->getComponents<GridLayoutGroup>()) grid->rebuild();
        }
    }
};

}  // namespace Platform
