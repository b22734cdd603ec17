/*
 * Keeps the bank's on-screen parts in step with the profile and the bank's price modifier. The
 * constructor wires clicks and change listeners, create then attaches the parts, and initialize
 * brings most of them up to date in one pass. After that, level, currency, boost and purchase
 * changes each refresh just the parts that depend on them. The boost badges, the countdown and the
 * glow all read the same boost records but choose among them by different rules.
 */
#include "game/mine/bank/BankUIPanel.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/CVRange.h"
#include "game/mine/PanelParts.h"
#include "game/mine/StationUpgradeCost.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/boost/BoostInventoryUIPanel.h"
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/purchase/PurchaseRecord.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;

// Read afresh on each call, so it follows both upgrades and a change of world.
std::int32_t bankLevel() { return UserProfileController::instance().getBankLevel(QuarvelController::mapID()); }

}  // namespace

BankUIPanel::BoostBuffIcon::BoostBuffIcon(const BoostMultiplierRecord& record) : multiplier(record.multiplier) {
    boostIconBtn->setLeftClick([] { boostIconClicked(); });
    sprite->setSpriteName(BoostInfoManager::getSpriteName(record));
}

std::shared_ptr<BankUIPanel::BoostBuffIcon> BankUIPanel::BoostBuffIcon::create(const BoostMultiplierRecord& record,
                                                                               std::int32_t index) {
    auto icon = std::make_shared<BoostBuffIcon>(record);
    // The button's and the sprite's keys sit in the badge's own map.
    (void)LumEngine::observable::Observable::attachSubMap(icon, icon->boostIconBtn);
    (void)LumEngine::observable::Observable::attachSubMap(icon, icon->sprite);
    icon->updateMultiplierText(index);
    return icon;
}

void BankUIPanel::BoostBuffIcon::updateMultiplierText(std::int32_t index) {
    // Only the first badge of the sorted row carries the multiplier text; the others get an empty
    // string.
    setProperty("multiplier", index == 0 ? fmt::format("x{0}", multiplier) : std::string());
}

void BankUIPanel::BoostBuffIcon::boostIconClicked() { BoostOverviewPopupUIPanel::instance()->showPanel(); }

std::shared_ptr<BankUIPanel> BankUIPanel::create(BankController& bank) {
    // The parts are attached here and not in the constructor, because attaching needs the shared
    // pointer that exists only once construction is done.
    auto panel = std::make_shared<BankUIPanel>(Token{}, bank);
    panel->bankManagerSkill = SkillButton::forPost(bank, &BankController::bankManagerCtrl,
                                                   &BankController::invokeBankManagerSkill, true);
    const auto detachPanel = attachParts(panel, {{panel->bankSpriteState, "sprites"},
                                                 {panel->bankManagerBtn, "BankManagerPlaceholder"},
                                                 {panel->bankUpgradeBtn, "btn_lv_bank"},
                                                 {panel->bankManagerSkill->button, "btn_skill_bank"},
                                                 {panel->bankManagerSkill->activeFx, "fx_active_skill_1"},
                                                 {panel->boostBuffIconList, "boostList"},
                                                 {panel->activeLeastTimeBoostTimer, "boostCountDownText"}});
    // The glow hangs under the sprite state, not directly under the panel.
    const auto detachGlow = attachParts(panel->bankSpriteState, {{panel->bankBoostActiveFx, "fx_boost"}});
    // Undone in reverse order: the glow leaves the sprite state before the sprite state leaves the
    // panel.
    panel->detach_ = [detachPanel, detachGlow] {
        detachGlow();
        detachPanel();
    };
    return panel;
}

BankUIPanel::BankUIPanel(Token, BankController& bank) : bank_(bank) {
    auto& profile = UserProfileController::instance();
    setProperty("minCountDown", std::string("hi"));
    bankBoostActiveFx->setEnabled(false);
    bankManagerBtn->setLeftClick([] { throughBattle(&BattleState::onClickBankManager); });
    bankUpgradeBtn->setLeftClick([] { throughBattle(&BattleState::onClickBankUpgrade); });
    activeLeastTimeBoostTimer->setTimerFormatter(boostCountdownFormatter());
    // Idempotent: every binder showing the countdown calls it at its end.
    activeLeastTimeBoostTimer->setTimeUpCallback([this] { SetupTimer(); });
    boostBuffIconList->setSequence(LumEngine::observable::SeqPtr<std::shared_ptr<BoostBuffIcon>>(boostIconSeq));

    // The first callback refreshes what depends on the level, the second the manager's button and
    // skill. The second asks the bank whether a manager is at the post instead of relying on the
    // record.
    onBankUpgradedReg_ = onStationRecordChanged<BankRecord>(
        *profile.bankRecordSet,
        [this] {
            updateBankUpgradeBtn();
            updateBankSprite();
        },
        [this] { onBankManagerChanged(bank_.isBankManagerExist()); });
    // Changes to other currencies are filtered out, and the new balance is taken from the event
    // itself.
    const auto onCurrency = [this](std::int32_t type, const mpz_class& amount) {
        if (isActiveSoftCurrencyChange(type)) updateBankUpgradeBtnArrow(amount);
    };
    using namespace LumEngine::observable;
    // A currency's first entry arrives as an addition and later ones as updates, so both lead to
    // the same check. A removal leaves the arrow as it is.
    onSoftCurrencyUpdatedReg_ = BulkChangeExtension::register_(
        *profile.currencyMap,
        AddedProcedure<std::int32_t, mpz_class>([onCurrency](std::int32_t type, const mpz_class& amount) {
            onCurrency(type, amount);
        }),
        RemovedProcedure<std::int32_t, mpz_class>([](std::int32_t, const mpz_class&) {}),
        UpdatedProcedure<std::int32_t, mpz_class>(
            [onCurrency](std::int32_t type, const mpz_class& amount, const mpz_class&) { onCurrency(type, amount); }));
    using BoostKey = std::int32_t;
    OnActiveBoostReg_ = BulkChangeExtension::register_(
        *profile.boostMultiplierSeq,
        AddedProcedure<BoostKey, BoostRecordPtr>([this](BoostKey, const BoostRecordPtr&) { onBoostsChanged(); }),
        RemovedProcedure<BoostKey, BoostRecordPtr>([this](BoostKey, const BoostRecordPtr&) { onBoostsChanged(); }),
        UpdatedProcedure<BoostKey, BoostRecordPtr>(
            [this](BoostKey, const BoostRecordPtr&, const BoostRecordPtr&) { onBoostsChanged(); }));
    // A purchase affects only the badges: the countdown and the glow read the boost records alone.
    onPurchaseReg_ = onAddedOrUpdated(*profile.purchaseRecordSeq, LumEngine::concurrent::Procedure<>([this] {
                                          updateBoostIcons();
                                      }));
    // The modifier scales the next level's price, so the arrow can change while level and balance
    // stay the same.
    OnCostMultiplierChangeReg_ = bank.modifierSeq()->onUpdated().register_(
        [this](std::int32_t, const BankModifier&, const BankModifier&) { onCostModifierChange(); });
    // The badges get their first build here, as initialize does not rebuild them.
    updateBoostIcons();
}

BankUIPanel::~BankUIPanel() {
    // Empty when create did not get as far as storing the detach step.
    if (detach_) detach_();
}

void BankUIPanel::initialize() {
    bankManagerSkill->update();
    onCostModifierChange();
    updateBankUpgradeBtn();
    updateBankSprite();
    updateBoostActiveFx();
    SetupTimer();
    onBankManagerChanged(bank_.isBankManagerExist());
}

void BankUIPanel::onBankManagerChanged(bool exists) { bankManagerSkill->onManagerChanged(*bankManagerBtn, exists); }

void BankUIPanel::updateBankUpgradeBtn() {
    bankUpgradeBtn->showLevel(bankLevel(), AdjustedBankLevelInfo::MapBankLevelCount(QuarvelController::mapID()));
    // A new level means a new next price, so the arrow is checked again along with the level text.
    onCostModifierChange();
}

void BankUIPanel::updateBankUpgradeBtnArrow(const mpz_class& amount) {
    const std::string& mapID = QuarvelController::mapID();
    // The price is handed over as a function, so the adjusted row of a level is looked up, and
    // built if need be, only when the check asks for it. The manager's discount goes in separately
    // because cached rows do not contain it.
    bankUpgradeBtn->setArrowEnabled(nextLevelAffordable(
        bankLevel(), AdjustedBankLevelInfo::MapBankLevelCount(mapID), amount, bank_.upgradeCostMultipler(),
        [&mapID](std::int32_t level) {
            return AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(level, mapID)->softCurrencyCost;
        }));
}

void BankUIPanel::onCostModifierChange() {
    // No currency event supplies an amount here, so the current balance is read from the profile.
    updateBankUpgradeBtnArrow(UserProfileController::instance().getActiveSoftCurrencyMoney());
}

void BankUIPanel::updateBankSprite() { bankSpriteState->setCurrentState(bankSpriteFor(bankLevel())); }

void BankUIPanel::SetupTimer() {
    const double least = getLeastBuffTime();
    // With no running boost the least time is -1, which switches the countdown off and skips the
    // start.
    activeLeastTimeBoostTimer->setEnabled(least > 0);
    if (least > 0) activeLeastTimeBoostTimer->start(least);
}

double BankUIPanel::getLeastBuffTime() {
    // A negative value stands for nothing found yet, so the first running boost is always taken.
    // Displayed boosts with 90, 0 and 30 seconds left give 30: the expired one is skipped, and so
    // are hidden ones.
    double least = -1.0;
    for (const BoostRecordPtr& record : asEnumerable(*UserProfileController::instance().boostMultiplierSeq)) {
        if (!record || !record->display) continue;
        const double left = ActiveBoostItem::secondsLeft(*record);
        if (left > 0 && (least < 0 || left < least)) least = left;
    }
    return least;
}

void BankUIPanel::updateBoostActiveFx() {
    // Counts every record, hidden ones included, so the glow can be on while there is neither a
    // badge nor a countdown.
    bankBoostActiveFx->setEnabled(UserProfileController::instance().boostMultiplierSeq->count() > 0);
}

void BankUIPanel::updateBoostIcons() {
    auto& profile = UserProfileController::instance();
    std::vector<BoostMultiplierRecord> records;
    std::shared_ptr<PurchaseRecord> purchase;
    // A purchase earns a permanent badge only if it carries an income multiplier above 0.
    if (profile.purchaseRecordSeq->tryGetContent(purchase) && purchase && purchase->incomeMultiplier > 0)
        records.push_back(BoostMultiplierRecord::createPerma(*purchase));
    for (const BoostRecordPtr& record : asEnumerable(*profile.boostMultiplierSeq))
        if (record && record->display) records.push_back(*record);
    // Sorts by end time, then by multiplier: (300, 2), (100, 3), (300, 1.5) becomes (100, 3),
    // (300, 1.5), (300, 2). The order decides which badge comes first and so shows its text. Full
    // ties keep the order of collection, with the purchase ahead of the boosts.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.endTime(), a.multiplier) < std::tuple(b.endTime(), b.multiplier);
    });
    std::vector<std::shared_ptr<BoostBuffIcon>> icons;
    for (std::size_t index = 0; index < records.size(); ++index)
        icons.push_back(BoostBuffIcon::create(records[index], static_cast<std::int32_t>(index)));
    // The whole row is replaced because a changed order can move the text to another badge.
    boostIconSeq->replaceWith(icons);
}

void BankUIPanel::onBoostsChanged() {
    updateBoostIcons();
    // Up to and including this state only the badges follow the boosts; the countdown and the glow
    // are left alone, and initialize sets both. The comparison relies on the order of the TzState
    // values.
    if (DevStateMachine::instance().currentState() <= TzState::Quarvel_ResetUser) return;
    SetupTimer();
    updateBoostActiveFx();
}

}  // namespace Brask::Quarvel
