#pragma once

#include <gmpxx.h>

#include <functional>
#include <memory>

#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/StationCells.h"
#include "game/mine/bank/BankModifier.h"
#include "game/mine/managers/ManagerSlot.h"
#include "platform/Behaviour.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class BankUIPanel;

// The end of the production chain: credits every delivery to the world's
// active soft currency times the income multiplier in force at that moment;
// the post of the bank manager and the holder of the bank upgrade discount.
// One, in the battle scene. Main thread only.
class BankController final : public Platform::Behaviour {
public:
    using Modifier = BankModifier;
    using ModifierSeq = LumEngine::observable::MutableSingleSeq<BankModifier>;

    // Scene data: where the bank manager stands.
    std::shared_ptr<Platform::Transform> bankManagerSpawnPoint;

    BankController();
    ~BankController() override;

    // The bank of the loaded battle scene; none before.
    [[nodiscard]] static std::shared_ptr<BankController> instance();

    // Neutral modifier, the panel refreshed.
    void initialize();
    // The world's recorded bank manager takes its post.
    void start_();
    // The manager into its clean-up; the post and its queue emptied.
    void clear();

    // Credits amount × the active income multiplier now (at least 1); the
    // amount credited.
    mpz_class loadMoney(const mpz_class& amount);

    // The manager post (none empties it).
    void setBankManager(const BankManagerItemPtr& item, bool onInit = false) { slot_.setManager(item, onInit); }
    void onBankManagerRemoved(BankManagerController& manager) { slot_.onRemoved(manager); }
    [[nodiscard]] bool isBankManagerExist() const noexcept { return slot_.exists(); }
    [[nodiscard]] const std::shared_ptr<BankManagerController>& bankManagerCtrl() const noexcept {
        return slot_.manager();
    }
    [[nodiscard]] const BankManagerItemPtr& nextSpawnBankManager() const noexcept { return slot_.next(); }
    void invokeBankManagerSkill() { slot_.invokeSkill(); }

    // The bank upgrade discount.
    [[nodiscard]] float upgradeCostMultipler() const { return modifierSeq_->content().upgradeCostMultipler; }
    void updateBankModifier(const std::function<Modifier(const Modifier&)>& update);
    void updateUpgradeCostMultipler(float value);
    [[nodiscard]] const std::shared_ptr<ModifierSeq>& modifierSeq() const noexcept { return modifierSeq_; }

    [[nodiscard]] const std::shared_ptr<BankUIPanel>& uiPanel() const noexcept { return uiPanel_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::shared_ptr<ModifierSeq> modifierSeq_;
    std::shared_ptr<BankUIPanel> uiPanel_;
    ManagerSlot<ManagerStation::Bank> slot_;
};

LUM_RECORD(BankController, "Brask.Quarvel.BankController", "game_mine", bankManagerSpawnPoint)

}  // namespace Brask::Quarvel
