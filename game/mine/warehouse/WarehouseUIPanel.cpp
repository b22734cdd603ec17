/*
 * Shows the warehouse's state and sends its button clicks to the battle state. The constructor
 * wires the clicks and subscribes to the money, the elevator record, the soft currency and the
 * cost modifier; create then adds the skill button and attaches the parts by name. After that,
 * initialize draws everything once and the subscriptions redraw only what a change touches. The
 * arrow depends on level, currency and discount, so all three paths end in
 * updateWarehouseUpgradeBtnArrow.
 */
#include "game/mine/warehouse/WarehouseUIPanel.h"

#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/PanelParts.h"
#include "game/mine/StationUpgradeCost.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {
namespace {

// Size of the whole level table, used for the level text and the sprite tiers; the arrow asks for
// the map's own count instead.
std::int32_t elevatorLevelCount() {
    return static_cast<std::int32_t>(ElevatorLevelInfoManager::instance()->allValues().size());
}

std::int32_t elevatorLevel() { return UserProfileController::instance().getElevatorLevel(QuarvelController::mapID()); }

}  // namespace

// The private Token makes this the only way in, although make_shared needs a public constructor.
std::shared_ptr<WarehouseUIPanel> WarehouseUIPanel::create(WarehouseController& warehouse) {
    auto panel = std::make_shared<WarehouseUIPanel>(Token{}, warehouse);
    // Must come before attachParts, which reads the skill button's own parts. The constructor
    // leaves this pointer null, and both initialize and onElevatorManagerChanged use it unchecked.
    panel->elevatorManagerSkill = SkillButton::forPost(warehouse, &WarehouseController::elevatorManagerCtrl,
                                                       &WarehouseController::invokeElevatorManagerSkill, false);
    panel->detach_ = attachParts(panel, {{panel->warehouseSpriteState, "elevator"},
                                         {panel->teleporterSpriteState, "teleporter"},
                                         {panel->teleportAnim, "ani_teleporter"},
                                         {panel->elevatorManagerBtn, "ElevatorManagerPlaceholder"},
                                         {panel->warehouseUpgradeBtn, "btn_lv_elevator"},
                                         {panel->elevatorManagerSkill->button, "btn_skill_elevator"},
                                         {panel->elevatorManagerSkill->activeFx, "fx_active_skill_1"}});
    return panel;
}

WarehouseUIPanel::WarehouseUIPanel(Token, WarehouseController& warehouse) : warehouse_(warehouse) {
    auto& profile = UserProfileController::instance();
    elevatorManagerBtn->setLeftClick([] { throughBattle(&BattleState::onClickElevatorManager); });
    warehouseUpgradeBtn->setLeftClick([] { throughBattle(&BattleState::onClickElevatorUpgrade); });
    // The callbacks from here on capture a bare `this`, so none of them may run once the panel is
    // gone.
    onCurrentMoneyStoredUpdatedReg_ = warehouse.currentMoneyStoredSeq()->onUpdated().register_(
        [this](std::int32_t, const mpz_class&, const mpz_class&) { showMoney(); });
    // The first callback redraws what follows from the level, the second the manager slot.
    onWarehouseUpgradedReg_ = onStationRecordChanged<ElevatorRecord>(
        *profile.elevatorRecordSet,
        [this] {
            updateWarehouseUpgradeBtn();
            updateSprites();
        },
        [this] { onElevatorManagerChanged(warehouse_.isElevatorManagerExist()); });
    onSoftCurrencyUpdatedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, mpz_class>(
        *profile.currencyMap, [this](std::int32_t type, const mpz_class& amount, const mpz_class&) {
            // Other currencies can't pay for the elevator, so their changes are ignored. The new
            // amount is passed straight on, with no second lookup.
            if (isActiveSoftCurrencyChange(type)) updateWarehouseUpgradeBtnArrow(amount);
        });
    onCostModifierUpdatedReg_ = warehouse.modifierSeq()->onUpdated().register_(
        [this](std::int32_t, const WarehouseModifier&, const WarehouseModifier&) { onCostModifierChange(); });
}

WarehouseUIPanel::~WarehouseUIPanel() {
    // Empty if create never got as far as attaching the parts.
    if (detach_) detach_();
}

void WarehouseUIPanel::initialize() {
    elevatorManagerSkill->update();
    showMoney();
    // Starts switched off, so that a rebuilt mine doesn't keep the teleporter running from before.
    setOffloadMoneyAnimEnabled(false);
    onCostModifierChange();
    updateWarehouseUpgradeBtn();
    updateSprites();
    onElevatorManagerChanged(warehouse_.isElevatorManagerExist());
}

void WarehouseUIPanel::showMoney() {
    setProperty("money", BigIntHelper::toDisplayString(warehouse_.currentMoneyStored()));
}

void WarehouseUIPanel::setOffloadMoneyAnimEnabled(bool enabled) {
    // Remembered here as well, so offloadMoneyAnimEnabled can answer without asking the animator.
    teleporting_ = enabled;
    teleportAnim->setParameter("enable", enabled);
}

void WarehouseUIPanel::onElevatorManagerChanged(bool exists) {
    elevatorManagerSkill->onManagerChanged(*elevatorManagerBtn, exists);
}

void WarehouseUIPanel::updateWarehouseUpgradeBtn() {
    warehouseUpgradeBtn->showLevel(elevatorLevel(), elevatorLevelCount());
    // A new level has a new price, so the arrow is worked out again with the text.
    onCostModifierChange();
}

// The amount comes from the caller, while level, discount and map are read afresh. The price is
// looked up through the callback for the level that nextLevelAffordable asks about, already
// adjusted for this map.
void WarehouseUIPanel::updateWarehouseUpgradeBtnArrow(const mpz_class& amount) {
    const std::string& mapID = QuarvelController::mapID();
    warehouseUpgradeBtn->setArrowEnabled(nextLevelAffordable(
        elevatorLevel(), AdjustedElevatorLevelInfo::MapElevatorLevelCount(mapID), amount,
        warehouse_.upgradeCostMultipler(), [&mapID](std::int32_t level) {
            return AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(level, mapID)->softCurrencyCost;
        }));
}

void WarehouseUIPanel::onCostModifierChange() {
    // Serves callers that have no amount at hand, such as a discount change, by reading the active
    // currency's balance.
    updateWarehouseUpgradeBtnArrow(UserProfileController::instance().getActiveSoftCurrencyMoney());
}

// One tier drives both sprites, so they can't drift apart. The casts rely on both enums numbering
// their tiers 0 to 4 in the same order: tier 2 gives elevator_controller_3 and teleporter_3.
void WarehouseUIPanel::updateSprites() {
    const std::int32_t tier = warehouseSpriteTier(elevatorLevel(), elevatorLevelCount());
    warehouseSpriteState->setCurrentState(static_cast<WarehouseSprite>(tier));
    teleporterSpriteState->setCurrentState(static_cast<TeleporterSprite>(tier));
}

}  // namespace Brask::Quarvel
