#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

class WarehouseController;

// The warehouse's in-world panel, as far as the warehouse drives it:
// "money" (the stored money as display text) and the teleporter animation
// ("teleporter", its flag "enable") while transporters load. Built by the
// warehouse when it is created. Main thread only.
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

    const std::shared_ptr<LumHost::UI::AnimatorElement> teleportAnim = std::make_shared<LumHost::UI::AnimatorElement>();

private:
    void showMoney();

    WarehouseController& warehouse_;  // owns this panel
    LumEngine::concurrent::RegistrationPtr onCurrentMoneyStoredUpdatedReg_;
    LumEngine::concurrent::Procedure<> detach_;
    std::int32_t managerChanges_ = 0;
    bool teleporting_ = false;
};

}  // namespace Brask::Quarvel
