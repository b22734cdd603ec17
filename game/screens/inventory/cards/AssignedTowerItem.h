#pragma once

#include <memory>

#include "game/screens/inventory/cards/TowerItemUI.h"

namespace Brask::Quarvel {

// The card of the tower standing on the chosen floor: choosing does nothing;
// the skill button starts the tower's skill. Made empty, bound later.
class AssignedTowerItem : public TowerItemUI {
public:
    [[nodiscard]] static std::shared_ptr<AssignedTowerItem> create();

    void onCharacterSelected(const CharacterItemPtr& /*item*/) override {}
    // Stamps the skill's start on the tower and runs the card's skill countdown.
    void onSkillButtonClicked() override;
};

}  // namespace Brask::Quarvel
