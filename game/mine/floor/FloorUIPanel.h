#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

class FloorController;
class FloorNormalUI;

// Which face the floor row shows.
LUM_ENUM(FloorType, std::int32_t, normal = 0, unlock = 1, locked = 2, blocked = 3)

// The model of a floor row: a state control over the floor's `FloorType`
// whose state picks the face shown. A working floor (normal, or unlocking)
// shows `floorNormalUI`, mounted under "normal,unlock" so that the row's
// child of that name shows in both states. The locked and blocked faces
// are counted refreshes until they are built. Made by the floor when its
// scene object wakes; lives as long as it. Main thread only.
class FloorUIPanel final : public LumHost::UI::StateControl<FloorType> {
    struct Token {};

public:
    // The key prefix of the working floor's face.
    static constexpr const char* kNormalPrefix = "normal,unlock";

    // The row of floor, its normal face mounted.
    [[nodiscard]] static std::shared_ptr<FloorUIPanel> create(FloorController& floor);
    FloorUIPanel(Token, FloorController& floor);
    ~FloorUIPanel() override;

    // The floor was set up for a world: every face rewritten from its row.
    void initialize();
    // The tower stored for the floor was placed while the floor was built.
    void onFirstTowerSet();
    void updateLockedFloorState() { ++lockedRefreshes_; }
    void UpdateBlockedFloorState() { ++blockedRefreshes_; }

    [[nodiscard]] std::int32_t lockedRefreshes() const noexcept { return lockedRefreshes_; }
    [[nodiscard]] std::int32_t blockedRefreshes() const noexcept { return blockedRefreshes_; }
    [[nodiscard]] FloorController& floor() const noexcept { return floor_; }
    [[nodiscard]] const std::shared_ptr<FloorNormalUI>& floorNormalUI() const noexcept { return floorNormalUI_; }

private:
    FloorController& floor_;  // owns this model
    std::shared_ptr<FloorNormalUI> floorNormalUI_;
    LumEngine::concurrent::Procedure<> detach_;
    std::int32_t lockedRefreshes_ = 0;
    std::int32_t blockedRefreshes_ = 0;
};

}  // namespace Brask::Quarvel
