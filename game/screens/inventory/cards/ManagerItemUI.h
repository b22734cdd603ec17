#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/inventory/ManagerItem.h"
#include "game/screens/inventory/cards/InventoryItemUI.h"
#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

// The card of an owned manager of a station (the elevator's or the bank's):
// the generic card over the station's skill type, its portrait popup and
// its sale. Main thread only.
template <ManagerStation station>
class ManagerItemUI : public InventoryItemUI<typename ManagerInfo<station>::SkillType> {
public:
    using Info = ManagerInfo<station>;
    using ItemPtr = std::shared_ptr<const ManagerItem<station>>;

    // An empty card, bound later with `updateItem`; it has no sell button.
    [[nodiscard]] static std::shared_ptr<ManagerItemUI> create();
    // The card of manager with its "sellButton" (the inventory panel's sale).
    [[nodiscard]] static std::shared_ptr<ManagerItemUI> create(const ItemPtr& manager);

    [[nodiscard]] std::string displayName() const override { return info_->name.localized(); }
    [[nodiscard]] std::string iconName() const override { return info_->iconName; }
    [[nodiscard]] typename Info::SkillType skillType() const override { return info_->attribute; }
    [[nodiscard]] float skillValue1() const override { return info_->value; }
    [[nodiscard]] float skillValue2() const override { return 0.0F; }
    [[nodiscard]] float skillValue3() const override { return 0.0F; }
    [[nodiscard]] std::int32_t skillDuration() const override { return info_->time; }
    [[nodiscard]] std::int32_t skillCooldownTime() const override { return info_->cooldown; }
    [[nodiscard]] Rarity rarity() const override { return static_cast<Rarity>(info_->rarity); }

    // The station's row of the item's id (an empty row, logged, when none).
    void getInfo(const CharacterItemPtr& item) override;
    // The generic card, the skill texts and the portrait's and sell button's clicks.
    void updateItem(const CharacterItemPtr& item) override;
    // The manager inventory state's choice.
    void onCharacterSelected(const CharacterItemPtr& item) override;
    void onSkillButtonClicked() override {}

    [[nodiscard]] ItemPtr manager() const { return std::static_pointer_cast<const ManagerItem<station>>(this->charItem()); }
    [[nodiscard]] const std::shared_ptr<const Info>& info() const noexcept { return info_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& sellButton() const noexcept { return sellButton_; }

private:
    std::shared_ptr<const Info> info_ = std::make_shared<const Info>();
    std::shared_ptr<LumHost::UI::ButtonElement> sellButton_ = LumHost::UI::ButtonElement::create();
};

// The card of the manager at the station's post: choosing does nothing; the
// skill button starts the manager's skill at the post.
template <ManagerStation station>
class AssignedManagerItem : public ManagerItemUI<station> {
public:
    [[nodiscard]] static std::shared_ptr<AssignedManagerItem> create();

    void onCharacterSelected(const CharacterItemPtr& /*item*/) override {}
    void onSkillButtonClicked() override;
};

extern template class ManagerItemUI<ManagerStation::Elevator>;
extern template class ManagerItemUI<ManagerStation::Bank>;
extern template class AssignedManagerItem<ManagerStation::Elevator>;
extern template class AssignedManagerItem<ManagerStation::Bank>;

using ElevatorManagerItemUI = ManagerItemUI<ManagerStation::Elevator>;
using BankManagerItemUI = ManagerItemUI<ManagerStation::Bank>;
using AssignedElevatorItem = AssignedManagerItem<ManagerStation::Elevator>;
using AssignedBankItem = AssignedManagerItem<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
