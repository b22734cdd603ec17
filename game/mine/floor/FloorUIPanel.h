#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

class FloorBlockedUI;
class FloorController;
class FloorLockedUI;
class FloorNormalUI;

// Which face the floor row shows.
LUM_ENUM(FloorType, std::int32_t, normal = 0, unlock = 1, locked = 2, blocked = 3)

// The model of a floor row: a state control over the floor's `FloorType`
// whose state picks the face shown. A working floor (normal, or unlocking)
// shows `floorNormalUI`, mounted under "normal,unlock" so that the row's
// child of that name shows in both states; a locked floor `floorLockedUI`
// under "locked", a floor blocked by rock `floorBlockedUI` under "blocked".
// Made by the floor when its scene object wakes; lives as long as it. Main
// thread only.
class FloorUIPanel final : public LumHost::UI::StateControl<FloorType> {
    struct Token {};

public:
    // The key prefix of the working floor's face.
    static constexpr const char* kNormalPrefix = "normal,unlock";
    static constexpr const char* kLockedPrefix = "locked";
    static constexpr const char* kBlockedPrefix = "blocked";

    // The row of floor, its normal face mounted.
    [[nodiscard]] static std::shared_ptr<FloorUIPanel> create(FloorController& floor);
    FloorUIPanel(Token, FloorController& floor);
    ~FloorUIPanel() override;

    // The floor was set up for a world: every face rewritten from its row.
    void initialize();
    // The tower stored for the floor was placed while the floor was built.
    void onFirstTowerSet();
    // The floor above was just bought, or the rock cleared: the face looks again.
    void updateLockedFloorState();
    void UpdateBlockedFloorState();

    [[nodiscard]] FloorController& floor() const noexcept { return floor_; }
    [[nodiscard]] const std::shared_ptr<FloorNormalUI>& floorNormalUI() const noexcept { return floorNormalUI_; }
    [[nodiscard]] const std::shared_ptr<FloorLockedUI>& floorLockedUI() const noexcept { return floorLockedUI_; }
    [[nodiscard]] const std::shared_ptr<FloorBlockedUI>& floorBlockedUI() const noexcept { return floorBlockedUI_; }

private:
    FloorController& floor_;  // owns this model
    std::shared_ptr<FloorNormalUI> floorNormalUI_;
    std::shared_ptr<FloorLockedUI> floorLockedUI_;
    std::shared_ptr<FloorBlockedUI> floorBlockedUI_;
    LumEngine::concurrent::Procedure<> detach_;
};

}  // namespace Brask::Quarvel
