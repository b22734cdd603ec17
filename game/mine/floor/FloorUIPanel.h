#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

class FloorController;

// Which sub-widget the floor widget shows.
LUM_ENUM(FloorType, std::int32_t, normal = 0, unlock = 1, locked = 2, blocked = 3)

// The floor widget's model: the state control of its four sub-widgets. The
// sub-widgets' contents belong to the mine screens; here only what the
// floor itself drives. Main thread only.
class FloorUIPanel final : public LumHost::UI::StateControl<FloorType> {
public:
    explicit FloorUIPanel(FloorController& floor) : floor_(floor) {}

    // The floor's row values are ready (the sub-widgets read them).
    void initialize() { firstTowerSet_ = false; }
    // The tower stored for the floor was placed while the floor was built.
    void onFirstTowerSet() { firstTowerSet_ = true; }
    void updateLockedFloorState() { ++lockedRefreshes_; }
    void UpdateBlockedFloorState() { ++blockedRefreshes_; }

    [[nodiscard]] bool firstTowerSet() const noexcept { return firstTowerSet_; }
    [[nodiscard]] std::int32_t lockedRefreshes() const noexcept { return lockedRefreshes_; }
    [[nodiscard]] std::int32_t blockedRefreshes() const noexcept { return blockedRefreshes_; }
    [[nodiscard]] FloorController& floor() const noexcept { return floor_; }

private:
    FloorController& floor_;  // owns this model
    std::int32_t lockedRefreshes_ = 0;
    std::int32_t blockedRefreshes_ = 0;
    bool firstTowerSet_ = false;
};

}  // namespace Brask::Quarvel
