#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/mine/LevelUpButtonElement.h"
#include "game/mine/bank/BankSprite.h"
#include "game/mine/character/SetCharacterButtonElement.h"
#include "game/mine/managers/StationSkillButton.h"
#include "game/profile/boost/BoostMultiplierRecord.h"

namespace Brask::Quarvel {

class BankController;

// The bank's in-world panel: the sprite tier of the bank's level
// ("sprites", with the boost glow "fx_boost" inside), the bank manager's
// slot ("BankManagerPlaceholder") and skill button ("btn_skill_bank", its
// glow "fx_active_skill_1"), the bank's level button ("btn_lv_bank":
// "level", "MAX" at the top, the arrow while the next level is affordable),
// the boost badges ("boostList") and the countdown to the next boost's end
// ("boostCountDownText"). Built by the bank when it is created. Main thread
// only.
class BankUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    using SkillButton = StationSkillButton<ManagerStation::Bank>;
    using BoostRecordPtr = std::shared_ptr<const BoostMultiplierRecord>;

    // One boost's badge: its sprite, its multiplier and a click that opens
    // the boost overview.
    class BoostBuffIcon final : public LumHost::UI::UIElement {
    public:
        explicit BoostBuffIcon(const BoostMultiplierRecord& record);
        // The badge of record at index in the list.
        [[nodiscard]] static std::shared_ptr<BoostBuffIcon> create(const BoostMultiplierRecord& record,
                                                                   std::int32_t index);

        // "multiplier": "x{0}" on the first badge, empty on the others.
        void updateMultiplierText(std::int32_t index);
        static void boostIconClicked();

        const std::shared_ptr<LumHost::UI::ButtonElement> boostIconBtn = LumHost::UI::ButtonElement::create();
        const std::shared_ptr<LumHost::UI::SpriteElement> sprite = LumHost::UI::SpriteElement::create();
        const std::int32_t multiplier;
    };

    // The panel following the current world's bank, the bank's modifier,
    // the active soft currency and the profile's boosts.
    [[nodiscard]] static std::shared_ptr<BankUIPanel> create(BankController& bank);
    BankUIPanel(Token, BankController& bank);
    ~BankUIPanel() override;

    // The skill button and the arrow, the level button and tier, the boost
    // glow, then the manager slot.
    void initialize();
    // The slot's state; the skill button shown (and refreshed) only with a
    // manager, its glow off.
    void onBankManagerChanged(bool exists);

    // The level text, interactable, then the arrow.
    void updateBankUpgradeBtn();
    // Whether amount pays the next bank level at the bank's discount; never
    // at the top level.
    void updateBankUpgradeBtnArrow(const mpz_class& amount);
    void onCostModifierChange();
    void updateBankSprite();

    // The countdown to the next boost's end, hidden while none runs.
    void SetupTimer();
    // The seconds until the first running boost ends; -1 with none running.
    // Ended records still listed are skipped.
    [[nodiscard]] static double getLeastBuffTime();
    // "fx_boost" shows while the profile holds any boost record.
    void updateBoostActiveFx();
    // The badges from the bought multiplier and the displayed boosts, by
    // end time then multiplier.
    void updateBoostIcons();

    const std::shared_ptr<LumHost::UI::StateControl<BankSprite>> bankSpriteState =
        std::make_shared<LumHost::UI::StateControl<BankSprite>>(BankSprite::bank_1);
    const std::shared_ptr<SetCharacterButtonElement> bankManagerBtn = SetCharacterButtonElement::create();
    const std::shared_ptr<LevelUpButtonElement> bankUpgradeBtn = LevelUpButtonElement::create();
    // Built by `create`, which gives it the bank's manager.
    std::shared_ptr<SkillButton> bankManagerSkill;
    const std::shared_ptr<LumHost::UI::UIElement> bankBoostActiveFx = LumHost::UI::UIElement::create();
    const LumEngine::observable::MutableSeqPtr<std::shared_ptr<BoostBuffIcon>> boostIconSeq =
        LumEngine::observable::MutableSeq<std::shared_ptr<BoostBuffIcon>>::create();
    const std::shared_ptr<LumHost::UI::UISequence<BoostBuffIcon>> boostBuffIconList =
        LumHost::UI::UISequence<BoostBuffIcon>::create();
    const std::shared_ptr<LumHost::UI::CountdownTimer> activeLeastTimeBoostTimer =
        LumHost::UI::CountdownTimer::create();

private:
    void onBoostsChanged();

    BankController& bank_;  // owns this panel

    LumEngine::concurrent::RegistrationPtr onBankUpgradedReg_;
    LumEngine::concurrent::RegistrationPtr onSoftCurrencyUpdatedReg_;
    LumEngine::concurrent::RegistrationPtr OnActiveBoostReg_;
    LumEngine::concurrent::RegistrationPtr onPurchaseReg_;
    LumEngine::concurrent::RegistrationPtr OnCostMultiplierChangeReg_;
    LumEngine::concurrent::Procedure<> detach_;
};

}  // namespace Brask::Quarvel
