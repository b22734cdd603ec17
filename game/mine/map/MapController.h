#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The map background of the mine scene: binds the background's model to the
// panel scope of its object and shows the current world's "map_{id}_bg".
// One, in the battle scene. Main thread only.
class MapController final : public Platform::Behaviour {
public:
    // The background of the loaded battle scene; none before.
    [[nodiscard]] static std::shared_ptr<MapController> instance();

    // The current world's background sprite.
    void initialize();
    void start_() {}
    void clear() {}

protected:
    void awake() override;
    void onDestroy() override;
};

LUM_RECORD(MapController, "Brask.Quarvel.MapController", "game_mine")

}  // namespace Brask::Quarvel
