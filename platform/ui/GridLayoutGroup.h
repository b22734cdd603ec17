#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// Places the active children of its object in a grid of equal cells, row by
// row from the top left: cell i sits at column i % columns, row i / columns,
// each cell `cellSize` big with `spacing` between cells. `constraintCount`
// fixes the number of columns (at least 1). Children without a rectangle
// are skipped. The layout is applied by `rebuild` (the layout system's pass).
class GridLayoutGroup : public Behaviour {
public:
    Vector2 cellSize = {100.0f, 100.0f};
    Vector2 spacing = Vector2::zero();
    std::int32_t constraintCount = 1;

    // The anchored position of cell index.
    [[nodiscard]] Vector2 cellPosition(std::int32_t index) const {
        const std::int32_t columns = std::max(constraintCount, 1);
        return {static_cast<float>(index % columns) * (cellSize.x + spacing.x),
                -static_cast<float>(index / columns) * (cellSize.y + spacing.y)};
    }

    // Sizes and places the children.
    void rebuild() const {
        const auto owner = sceneObject();
        if (!owner) return;
        std::int32_t index = 0;
        for (int i = 0; i < owner->transform()->childCount(); ++i) {
            const auto child = owner->transform()->getChild(i)->sceneObject();
            if (!child || !child->activeSelf()) continue;
            const auto rect = child->getComponent<RectTransform>();
            if (!rect) continue;
            rect->setSizeDelta(cellSize);
            rect->setAnchoredPosition(cellPosition(index++));
        }
    }
};

LUM_RECORD(GridLayoutGroup, "Platform.GridLayoutGroup", "platform", cellSize, spacing, constraintCount)

}  // namespace Platform
