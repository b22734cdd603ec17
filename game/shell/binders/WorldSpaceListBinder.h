#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/list/GuiListBinder.h"

namespace Brask::Quarvel {

// A list in the mine scene: item i (from 0) sits at the local position
// (`spacingX`·i, `spacingY`·i, `spacingZ`·i), set again when the binder
// starts and after every addition, removal and update; an item given back
// is deactivated.
class WorldSpaceListBinder : public LumHost::UI::GuiListBinder {
public:
    float spacingX = 0.0f;
    float spacingY = 0.0f;
    float spacingZ = 0.0f;

    void onSeqChanged(const ItemSeqPtr& seq) override;
    void handleAdded(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& item) override;
    void handleUpdate(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& newItem,
                      const LumEngine::observable::PropertyMapPtr& oldItem) override;
    void handleRemove(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& oldItem) override;
    void destroyGO(const std::shared_ptr<Platform::SceneObject>& copy) override;

    // Places every item shown.
    void updatePositions();

protected:
    void start() override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<WorldSpaceListBinder>) {
    using T = WorldSpaceListBinder;
    return LumHost::UI::describeBinder<T>(
        "Brask.Quarvel.WorldSpaceListBinder", Platform::makeField<T>("subUITemplate", &T::subUITemplate),
        Platform::makeField<T>("releaseOnDisable", &T::releaseOnDisable), Platform::makeField<T>("spacingX", &T::spacingX),
        Platform::makeField<T>("spacingY", &T::spacingY), Platform::makeField<T>("spacingZ", &T::spacingZ));
}

}  // namespace Brask::Quarvel
