/*
 * Lays out a framework list in local space by recomputing every item's position after each change.
 * Each override lets the base do its work first, so that the positions follow the list as the base
 * leaves it.
 */
#include "game/shell/binders/WorldSpaceListBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "platform/Vector3.h"

namespace Brask::Quarvel {

using LumEngine::observable::PropertyMapPtr;

void WorldSpaceListBinder::start() {
    GuiListBinder::start();
    updatePositions();
}

void WorldSpaceListBinder::onSeqChanged(const ItemSeqPtr& seq) {
    GuiListBinder::onSeqChanged(seq);
    updatePositions();
}

void WorldSpaceListBinder::handleAdded(std::int32_t idx, const PropertyMapPtr& item) {
    GuiListBinder::handleAdded(idx, item);
    updatePositions();
}

void WorldSpaceListBinder::handleUpdate(std::int32_t idx, const PropertyMapPtr& newItem, const PropertyMapPtr& oldItem) {
    GuiListBinder::handleUpdate(idx, newItem, oldItem);
    updatePositions();
}

void WorldSpaceListBinder::handleRemove(std::int32_t idx, const PropertyMapPtr& oldItem) {
    GuiListBinder::handleRemove(idx, oldItem);
    // All items are placed again, not just one, because a change at one index can shift those
    // after it.
    updatePositions();
}

void WorldSpaceListBinder::destroyGO(const std::shared_ptr<Platform::SceneObject>& copy) {
    GuiListBinder::destroyGO(copy);
    if (SceneObjectExtension::isNotNull(copy)) copy->setActive(false);
}

void WorldSpaceListBinder::updatePositions() {
    const auto& scopes = subUIscope();
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        const float at = static_cast<float>(i);
        // Position depends only on the index: with spacingX 2, item 3 sits at x = 6 and item 0 at
        // the origin.
        scopes[i]->transform()->setLocalPosition({spacingX * at, spacingY * at, spacingZ * at});
    }
}

}  // namespace Brask::Quarvel
