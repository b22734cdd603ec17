#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/warehouse/WarehouseSprite.h"

namespace Brask::Quarvel {

class WarehouseController;

// The warehouse's in-world panel: "money" (the stored money as display
// text), the teleporter animation ("ani_teleporter", its flag "enable")
// while transporters load, the sprite tiers of the elevator's level
// ("elevator", "teleporter") and the elevator's level button
// ("btn_lv_elevator": "level", "MAX" at the top). Built by the warehouse when
// it is created. Main thread only.
class WarehouseUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    [[nodiscard]] static std::shared_ptr<WarehouseUIPanel> create(WarehouseController& warehouse);
    WarehouseUIPanel(Token, WarehouseController& warehouse);
    ~WarehouseUIPanel() override;

    void initialize();
    void setOffloadMoneyAnimEnabled(bool enabled);
    [[nodiscard]] bool offloadMoneyAnimEnabled() const noexcept { return teleporting_; }
    // A manager took the post at start-up.
    void onElevatorManagerChanged() { ++managerChanges_; }
    [[nodiscard]] std::int32_t managerChanges() const noexcept { return managerChanges_; }

    // The level button and both tiers from the current world's elevator level.
    void updateWarehouseUpgradeBtn();
    void updateSprites();

    const std::shared_ptr<LumHost::UI::AnimatorElement> teleportAnim = std::make_shared<LumHost::UI::AnimatorElement>();
    const std::shared_ptr<LumHost::UI::StateControl<WarehouseSprite>> warehouseSpriteState =
        std::make_shared<LumHost::UI::StateControl<WarehouseSprite>>(WarehouseSprite::elevator_controller_1);
    const std::shared_ptr<LumHost::UI::StateControl<TeleporterSprite>> teleporterSpriteState =
        std::make_shared<LumHost::UI::StateControl<TeleporterSprite>>(TeleporterSprite::teleporter_1);
    const std::shared_ptr<LumHost::UI::UIElement> warehouseUpgradeBtn = std::make_shared<LumHost::UI::UIElement>();

private:
    void showMoney();

    WarehouseController& warehouse_;  // owns this panel
    LumEngine::concurrent::RegistrationPtr onCurrentMoneyStoredUpdatedReg_;
    LumEngine::concurrent::RegistrationPtr onWarehouseUpgradedReg_;
    LumEngine::concurrent::Procedure<> detach_;
    std::int32_t managerChanges_ = 0;
    bool teleporting_ = false;
};

}  // namespace Brask::Quarvel
