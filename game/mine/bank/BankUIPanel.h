#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/bank/BankSprite.h"

namespace Brask::Quarvel {

// The bank's in-world panel: the sprite tier of the bank's level
// ("sprites") and the bank's level button ("btn_lv_bank": "level", "MAX" at
// the top). Built by the bank when it is created. Main thread only.
class BankUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    // The panel following the current world's bank level.
    [[nodiscard]] static std::shared_ptr<BankUIPanel> create();
    explicit BankUIPanel(Token);
    ~BankUIPanel() override;

    // Shown, with the level button and the tier of the current level.
    void initialize();
    // A manager took the post at start-up.
    void onBankManagerChanged() { ++managerChanges_; }
    [[nodiscard]] std::int32_t managerChanges() const noexcept { return managerChanges_; }

    void updateBankUpgradeBtn();
    void updateBankSprite();

    const std::shared_ptr<LumHost::UI::StateControl<BankSprite>> bankSpriteState =
        std::make_shared<LumHost::UI::StateControl<BankSprite>>(BankSprite::bank_1);
    const std::shared_ptr<LumHost::UI::UIElement> bankUpgradeBtn = std::make_shared<LumHost::UI::UIElement>();

private:
    LumEngine::concurrent::RegistrationPtr onBankUpgradedReg_;
    LumEngine::concurrent::Procedure<> detach_;
    std::int32_t managerChanges_ = 0;
};

}  // namespace Brask::Quarvel
