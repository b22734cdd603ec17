#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/LoadMoneyBarElement.h"

namespace Brask::Quarvel {

class ElevatorController;

// The elevator's body by its level tier, and how full it looks.
LUM_ENUM(ElevatorSprite, std::int32_t, elevator_main_1 = 0, elevator_main_2 = 1, elevator_main_3 = 2,
         elevator_main_4 = 3, elevator_main_5 = 4)
LUM_ENUM(ElevatorFillSprite, std::int32_t, lift_fill_0 = 0, lift_fill_1 = 1, lift_fill_2 = 2, lift_fill_3 = 3)

// The elevator's in-world panel: "money" (the cargo as display text),
// "sprites" (the level tier), "fill" (how full) and "loadMoneyBar" (the
// loading bar, hidden unless loading). Built by the elevator when it is
// created, after its cargo cell; `ElevatorController::uiPanel` reaches it.
// Main thread only.
class ElevatorUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    // The panel of elevator, following its cargo and its world's level.
    [[nodiscard]] static std::shared_ptr<ElevatorUIPanel> create(ElevatorController& elevator);
    ElevatorUIPanel(Token, ElevatorController& elevator);
    ~ElevatorUIPanel() override;

    // Cargo text and fill, then the sprite tier of the current level.
    void initialize();
    void updateCargo(const mpz_class& cargo);
    void updateSprite();

    // The fill of a cargo against a capacity.
    [[nodiscard]] static ElevatorFillSprite fillOf(const mpz_class& cargo, const mpz_class& maxLoad);
    // The tier of a level out of the table's row count.
    [[nodiscard]] static ElevatorSprite spriteOf(std::int32_t level, std::int32_t rowCount);

    void showLoadMoneyBar() { loadMoneyBar->showEmpty(); }
    void hideLoadMoneyBar() { loadMoneyBar->setEnabled(false); }

    const std::shared_ptr<LumHost::UI::StateControl<ElevatorSprite>> elevatorSpriteState =
        std::make_shared<LumHost::UI::StateControl<ElevatorSprite>>(ElevatorSprite::elevator_main_1);
    const std::shared_ptr<LumHost::UI::StateControl<ElevatorFillSprite>> elevatorFillSpriteState =
        std::make_shared<LumHost::UI::StateControl<ElevatorFillSprite>>(ElevatorFillSprite::lift_fill_0);
    const std::shared_ptr<LoadMoneyBarElement> loadMoneyBar = LoadMoneyBarElement::create();

private:
    ElevatorController& elevator_;  // owns this panel
    LumEngine::concurrent::RegistrationPtr onCurrentMoneyLoadedUpdatedReg_;
    LumEngine::concurrent::RegistrationPtr onElevatorUpgradedReg_;
    LumEngine::concurrent::Procedure<> detach_;
};

}  // namespace Brask::Quarvel
