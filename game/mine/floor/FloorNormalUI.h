#pragma once

#include <gmpxx.h>

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/mine/LevelUpButtonElement.h"
#include "game/mine/character/SetCharacterButtonElement.h"
#include "game/mine/character/SkillButtonElement.h"
#include "game/mine/floor/FloorSubUI.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {

class AdjustedMonsterRowInfo;
class FloorController;
class TowerItem;
struct FloorRecord;

// The face of a working floor row: "floor" (the row number), "money" (the
// pile) with the money box "ani_currency_box" (flag "enable" while the pile
// holds money), the background "bg", the tower slot "TowerPlaceholder"
// (`empty` / `exist`; opens the tower inventory), the tower's level button
// "btn_lv_tower" (opens its upgrade screen) and skill button
// "btn_skill_tower" with its glow "fx_active_skill_1", and the floor's
// level button "btn_lv_mineshaft" (opens the floor's information). The level
// buttons' arrows show that the next level is affordable. Follows the pile,
// the floor's cost multiplier and, from `Quarvel_BattleInitialization` on,
// the active soft balance, the floor's record and the standing tower's
// item. Main thread only.
class FloorNormalUI final : public FloorSubUI, public std::enable_shared_from_this<FloorNormalUI> {
    struct Token {};

public:
    using TowerItemPtr = std::shared_ptr<const TowerItem>;
    using FloorRecordPtr = std::shared_ptr<const FloorRecord>;
    using SkillButton = SkillButtonElement<TowerSkillType>;

    // The face of floor with its parts mounted, clicks bound and
    // subscriptions made.
    [[nodiscard]] static std::shared_ptr<FloorNormalUI> create(FloorController& floor);
    FloorNormalUI(Token, FloorController& floor);
    ~FloorNormalUI() override;

    // Every value rewritten for the floor's row of the current world.
    void initialize(const AdjustedMonsterRowInfo& info);
    // Level 1 without a tower; "MAX" at its rarity's last level.
    void updateTowerUpgradeBtn(const TowerItemPtr& tower);
    // From the standing tower's item: its cool-down, its running skill
    // (restored) or ready; the icon of its skill.
    void updateTowerSkillBtn();
    // The record's level (never "MAX"); interactable below the last level.
    void updateFloorUpgradeBtn(const FloorRecordPtr& record);
    // The pile's text and money box; nothing unless the floor is unlocked.
    void setCurrenyMoney(const mpz_class& money);
    // Whether balance pays the next floor level at the floor's multiplier.
    void updateFloorUpgradeBtnArrow(const mpz_class& currentSoftCurrency);
    // Whether balance pays the standing tower's next level at its own
    // multiplier; unchanged without a tower.
    void updateTowerUpgradeBtnArrow(const mpz_class& currentSoftCurrency);
    // The slot's state; the tower's buttons shown only with a tower (and
    // refreshed then); the glow off.
    void onTowerChanged(bool towerExist);
    // Starts the tower's skill on the floor, the glow and the skill's
    // countdown (the time left when restoring, else the whole skill), then
    // the cool-down.
    void startTowerSkill(const TowerItemPtr& newValue, bool restoreFromLastSession);
    // Glow off, seconds of cool-down, then ready.
    void startTowerCooldown(double time);

    void onClickTower();
    void onClickTowerUpgrade();
    // Stamps the standing tower's skill; ignored while it runs or cools down.
    void onClickTowerSkill();
    void onClickFloorUpgrade();

    [[nodiscard]] bool currenyBoxAnimEnabled() const noexcept { return currenyBoxAnimEnabled_; }

    const std::shared_ptr<LumHost::UI::SpriteElement> bg = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::AnimatorElement> currenyBoxAnim = LumHost::UI::AnimatorElement::create();
    const std::shared_ptr<SetCharacterButtonElement> towerBtn = SetCharacterButtonElement::create();
    const std::shared_ptr<LumHost::UI::UIElement> towerSkillActiveFx = LumHost::UI::UIElement::create();
    const std::shared_ptr<LevelUpButtonElement> towerUpgradeBtn = LevelUpButtonElement::create();
    const std::shared_ptr<SkillButton> towerSkillBtn = SkillButton::create();
    const std::shared_ptr<LevelUpButtonElement> floorUpgradeBtn = LevelUpButtonElement::create();

private:
    void subscribe();
    void showTowerArrow(const TowerItemPtr& tower, const mpz_class& balance);
    // The standing tower's item as the inventory holds it now; none without a tower.
    [[nodiscard]] TowerItemPtr standingTower() const;
    // The floor's record in the world of the last set-up; none before it.
    [[nodiscard]] FloorRecordPtr record() const;

    LumEngine::concurrent::RegistrationPtr onCurrentMoneyUpdatedReg;
    LumEngine::concurrent::RegistrationPtr onFloorUpdatedReg;
    LumEngine::concurrent::RegistrationPtr onSoftCurrencyUpdatedReg;
    LumEngine::concurrent::RegistrationPtr onTowerUpdatedReg;
    LumEngine::concurrent::RegistrationPtr onCostMultiplierChangeReg;
    LumEngine::concurrent::Procedure<> detach_;
    // The key of the floor's record, made at each set-up.
    std::string recordKey_;
    bool currenyBoxAnimEnabled_ = false;
};

}  // namespace Brask::Quarvel
