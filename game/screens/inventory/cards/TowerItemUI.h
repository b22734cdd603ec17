#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/inventory/TowerItem.h"
#include "game/screens/inventory/cards/InventoryItemUI.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {

// The card of an owned tower: the generic card with the tower's damage per
// second, level, portrait popup and sale. Main thread only.
class TowerItemUI : public InventoryItemUI<TowerSkillType> {
public:
    static constexpr const char* damageLabel = "damage";
    static constexpr const char* levelLabel = "level";

    // An empty card, bound later with `updateItem`; it has no sell button.
    [[nodiscard]] static std::shared_ptr<TowerItemUI> create();
    // The card of tower, with its "sellButton": interactable while the
    // inventory holds more than one tower, no tutorial runs and the tower is
    // not busy (on a floor or in a region), as they stand now.
    [[nodiscard]] static std::shared_ptr<TowerItemUI> create(const TowerItemPtr& tower);

    [[nodiscard]] std::string displayName() const override;
    [[nodiscard]] std::string iconName() const override { return info_->iconName; }
    [[nodiscard]] TowerSkillType skillType() const override { return info_->skillType; }
    [[nodiscard]] float skillValue1() const override { return info_->skillValue1; }
    [[nodiscard]] float skillValue2() const override { return info_->skillValue2; }
    [[nodiscard]] float skillValue3() const override { return info_->skillValue3; }
    [[nodiscard]] std::int32_t skillDuration() const override { return info_->skillDuration; }
    [[nodiscard]] std::int32_t skillCooldownTime() const override { return info_->skillCooldown; }
    [[nodiscard]] Rarity rarity() const override { return static_cast<Rarity>(info_->rarity); }

    // The row whose key is the tower's id (an empty row, logged, when the
    // table has none).
    void getInfo(const CharacterItemPtr& item) override;
    // The generic card, then "damage" (money text of the damage per second),
    // "level", the portrait's and the sell button's clicks and the skill texts.
    void updateItem(const CharacterItemPtr& item) override;
    // Chooses the tower for the open tower inventory's floor, except during
    // the tutorial's portrait step.
    void onCharacterSelected(const CharacterItemPtr& item) override;
    void onSkillButtonClicked() override {}

    // Asks whether to sell the shown tower for its rarity's price in hard
    // currency; `Watch` pays twice. A tower gone or busy by the answer is
    // not sold.
    void sellTower();

    [[nodiscard]] TowerItemPtr tower() const { return std::static_pointer_cast<const TowerItem>(charItem()); }
    [[nodiscard]] const std::shared_ptr<const TowerInfo>& info() const noexcept { return info_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& sellButton() const noexcept { return sellButton_; }

protected:
    // Publishes "sellButton" with its interactable flag for the shown tower.
    void attachSellButton();

private:
    std::shared_ptr<const TowerInfo> info_ = std::make_shared<const TowerInfo>();
    std::shared_ptr<LumHost::UI::ButtonElement> sellButton_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
