#pragma once

#include <gmpxx.h>

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/LevelUpButtonElement.h"
#include "game/mine/character/SetCharacterButtonElement.h"
#include "game/mine/managers/StationSkillButton.h"
#include "game/mine/warehouse/WarehouseSprite.h"

namespace Brask::Quarvel {

class WarehouseController;

// The warehouse's in-world panel: "money" (the stored money as display
// text), the teleporter animation ("ani_teleporter", its flag "enable")
// while transporters load, the sprite tiers of the elevator's level
// ("elevator", "teleporter"), the elevator manager's slot
// ("ElevatorManagerPlaceholder") and skill button ("btn_skill_elevator",
// its glow "fx_active_skill_1") and the elevator's level button
// ("btn_lv_elevator": "level", "MAX" at the top, the arrow while the next
// level is affordable). Built by the warehouse when it is created. Main
// thread only.
class WarehouseUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    using SkillButton = StationSkillButton<ManagerStation::Elevator>;

    // The panel of warehouse, following its money, its modifier, the
    // current world's elevator record and the active soft currency.
    [[nodiscard]] static std::shared_ptr<WarehouseUIPanel> create(WarehouseController& warehouse);
    WarehouseUIPanel(Token, WarehouseController& warehouse);
    ~WarehouseUIPanel() override;

    // The skill button, the money, the arrow, the level button and tiers,
    // then the manager slot.
    void initialize();
    // The teleporter runs while transporters load.
    void setOffloadMoneyAnimEnabled(bool enabled);
    [[nodiscard]] bool offloadMoneyAnimEnabled() const noexcept { return teleporting_; }
    // The slot's state; the skill button shown (and refreshed) only with a
    // manager, its glow off.
    void onElevatorManagerChanged(bool exists);

    // The level text, interactable, then the arrow.
    void updateWarehouseUpgradeBtn();
    // Whether amount pays the next elevator level at the warehouse's
    // discount; never at the top level.
    void updateWarehouseUpgradeBtnArrow(const mpz_class& amount);
    void onCostModifierChange();
    // Both tiers from the current world's elevator level.
    void updateSprites();

    const std::shared_ptr<LumHost::UI::StateControl<WarehouseSprite>> warehouseSpriteState =
        std::make_shared<LumHost::UI::StateControl<WarehouseSprite>>(WarehouseSprite::elevator_controller_1);
    const std::shared_ptr<LumHost::UI::StateControl<TeleporterSprite>> teleporterSpriteState =
        std::make_shared<LumHost::UI::StateControl<TeleporterSprite>>(TeleporterSprite::teleporter_1);
    const std::shared_ptr<LumHost::UI::AnimatorElement> teleportAnim = std::make_shared<LumHost::UI::AnimatorElement>();
    const std::shared_ptr<SetCharacterButtonElement> elevatorManagerBtn = SetCharacterButtonElement::create();
    const std::shared_ptr<LevelUpButtonElement> warehouseUpgradeBtn = LevelUpButtonElement::create();
    // Built by `create`, which gives it the warehouse's manager.
    std::shared_ptr<SkillButton> elevatorManagerSkill;

private:
    void showMoney();

    WarehouseController& warehouse_;  // owns this panel
    LumEngine::concurrent::RegistrationPtr onCurrentMoneyStoredUpdatedReg_;
    LumEngine::concurrent::RegistrationPtr onWarehouseUpgradedReg_;
    LumEngine::concurrent::RegistrationPtr onSoftCurrencyUpdatedReg_;
    LumEngine::concurrent::RegistrationPtr onCostModifierUpdatedReg_;
    LumEngine::concurrent::Procedure<> detach_;
    bool teleporting_ = false;
};

}  // namespace Brask::Quarvel
