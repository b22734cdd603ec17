/*
 * Runs the bank of the battle scene: it turns deliveries into soft currency, holds the manager
 * post and keeps the upgrade price modifier that its panel listens to. Waking registers the bank
 * as the current one and creates the panel, so awake must come before initialize.
 */
#include "game/mine/bank/BankController.h"

#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/scope/LumScope.h"
#include "game/mine/MineCells.h"
#include "game/mine/bank/BankUIPanel.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

namespace {

// Held weakly, so this lookup does not keep a bank alive and yields null once the bank is gone.
std::weak_ptr<BankController>& current() {
    static std::weak_ptr<BankController> bank;
    return bank;
}

}  // namespace

BankController::BankController()
    : modifierSeq_(ModifierSeq::create(Modifier{})), slot_([this] {
          // The panel does not exist until awake has run, hence the check.
          if (uiPanel_) uiPanel_->onBankManagerChanged(true);
      }) {}

BankController::~BankController() = default;

std::shared_ptr<BankController> BankController::instance() { return current().lock(); }

void BankController::awake() {
    current() = selfAs<BankController>();
    uiPanel_ = BankUIPanel::create(*this);
    if (const auto scope = getComponent<LumHost::UI::LumScope>()) scope->setProperty(uiPanel_);
}

void BankController::onDestroy() {
    // A bank that woke later may already have taken the place, and an older one going away must
    // not unregister it.
    if (current().lock().get() == this) current().reset();
}

void BankController::initialize() {
    // Reset before the panel is refreshed, so its upgrade arrow is worked out with the neutral
    // price.
    modifierSeq_->setContent(Modifier{});
    uiPanel_->initialize();
}

void BankController::start_() {
    // The post needs its position before restore can place the recorded manager there.
    slot_.spawnPoint = bankManagerSpawnPoint;
    slot_.restore();
}

void BankController::clear() { slot_.clear(); }

mpz_class BankController::loadMoney(const mpz_class& amount) {
    auto& profile = UserProfileController::instance();
    // The multiplier is read at the moment of delivery: an amount of 500 under a multiplier of 2
    // credits and returns 1000.
    const mpz_class credit = amount * profile.GetActiveMultiplierAtTimeStamp(SynchronizedTime::now());
    profile.addActiveSoftCurrencyMoney(credit);
    return credit;
}

void BankController::updateBankModifier(const std::function<Modifier(const Modifier&)>& update) {
    modifierSeq_->setContent(update(modifierSeq_->content()));
}

void BankController::updateUpgradeCostMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::upgradeCostMultipler, value);
}

}  // namespace Brask::Quarvel
