#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/Seq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "game/profile/weapons/WeaponItem.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/popup/ResultPanel.h"

namespace Brask::Quarvel {

LUM_ENUM(WeaponListItemUIState, std::int32_t, locked = 0, unlocked = 1, selected = 2, activated = 3)

// A weapon card: tier frames, icon, level, copies toward the next level and
// the multiplier, with an activate button that equips the weapon.
class WeaponItemUI : public LumHost::UI::ButtonElement {
public:
    static constexpr const char* levelLabel = "level";
    static constexpr const char* multiplierLabel = "multiplier";
    static constexpr const char* currentAmountLabel = "currentAmount";
    static constexpr const char* numToLevelUpLabel = "numToLevelUp";
    static constexpr const char* tierLabel = "tier";

    WeaponItemUI();
    // The card with its widgets mounted.
    [[nodiscard]] static std::shared_ptr<WeaponItemUI> create();

    // Shows the weapon. Throws KeyNotFoundException for a weapon the tables lack.
    virtual void updateItem(const WeaponItemPtr& weapon);
    virtual void getInfo(const WeaponItemPtr& weapon);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& activateButton() const noexcept {
        return activateButton_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& tick() const noexcept { return tick_; }
    [[nodiscard]] const WeaponInfoManager::Row& info() const noexcept { return info_; }

    // Equips weapon, shows its kind again and clears the adjusted rows that
    // read its multiplier. A locked weapon is not equipped.
    static void activate(const WeaponItemPtr& weapon);

protected:
    // Mounts the widgets under their keys.
    static void mount(const std::shared_ptr<WeaponItemUI>& card);

    WeaponInfoManager::Row info_;

private:
    std::shared_ptr<LumHost::UI::StateControl<Rarity>> tierFrame_ = std::make_shared<LumHost::UI::StateControl<Rarity>>();
    std::shared_ptr<LumHost::UI::StateControl<Rarity>> rotatebg_ = std::make_shared<LumHost::UI::StateControl<Rarity>>();
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> currentFill_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> activateButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> tick_ = LumHost::UI::SpriteElement::create();
};

// The card of the equipped (or previewed) weapon of a kind: adds the bonus
// in whole percent ("amount") and the weapon's name.
class AssignedWeaponItemUI final : public WeaponItemUI {
public:
    static constexpr const char* amountLabel = "amount";
    static constexpr const char* nameLabel = "name";

    AssignedWeaponItemUI();
    [[nodiscard]] static std::shared_ptr<AssignedWeaponItemUI> create();

    // A null weapon changes nothing.
    void updateItem(const WeaponItemPtr& weapon) override;

    // (multiplier x 100 - 100) in 32-bit floats, rounded to a whole number.
    [[nodiscard]] static std::string bonusPercent(float multiplier);
};

// One entry of a kind's list: the weapon's card and its list state.
class WeaponListItemUI final : public LumHost::UI::StateControl<WeaponListItemUIState> {
public:
    // onSelected runs with the entry when an unlocked card is clicked.
    WeaponListItemUI(WeaponItemPtr weapon, std::function<void(WeaponListItemUI&)> onSelected);
    [[nodiscard]] static std::shared_ptr<WeaponListItemUI> create(WeaponItemPtr weapon,
                                                                  std::function<void(WeaponListItemUI&)> onSelected);

    const WeaponItemPtr weapon;
    [[nodiscard]] const std::shared_ptr<WeaponItemUI>& weaponUI() const noexcept { return weaponUI_; }

    // The card's click: nothing for a locked weapon, else `activated` for the
    // equipped one and `selected` for another, then onSelected.
    void click();

private:
    std::shared_ptr<WeaponItemUI> weaponUI_ = WeaponItemUI::create();
    std::function<void(WeaponListItemUI&)> onSelected_;
};

// The list of the weapons' entries, in step with them; each entry runs
// onSelected.
[[nodiscard]] std::shared_ptr<LumHost::UI::UISequence<WeaponListItemUI>> weaponListOf(
    const LumEngine::observable::SeqPtr<WeaponItemPtr>& weapons, const std::function<void(WeaponListItemUI&)>& onSelected);

}  // namespace Brask::Quarvel
