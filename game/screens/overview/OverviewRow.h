#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/state/StateControl.h"
#include "game/screens/inventory/cards/InventoryItemUI.h"

namespace Brask::Quarvel {

// Whether an overview slot has a character.
LUM_ENUM(assignedItemExistState, std::int32_t, exist = 0, empty = 1)

// A mine-overview row over an assigned card: its filled or empty state under
// the row's own "state" key, and a skill button that fires only a ready
// skill. Main thread only.
template <class Card>
class OverviewRow : public Card {
public:
    void setState(assignedItemExistState state) { state_->setCurrentState(state); }
    [[nodiscard]] assignedItemExistState state() const { return state_->currentState(); }
    [[nodiscard]] bool isExist() const { return state() == assignedItemExistState::exist; }

    // The card's skill, only while its panel shows it ready: a tap on an
    // active or cooling skill does nothing.
    void onSkillButtonClicked() override {
        if (this->skillPanel()->currentState() == InventoryItemSkillPanelState::ready) Card::onSkillButtonClicked();
    }

protected:
    // The card's parts, then the state control without a name; `empty` until set.
    void mount(const std::shared_ptr<InventoryItemUIBase>& self) override {
        Card::mount(self);
        (void)LumEngine::observable::Observable::attachSubMap(self, state_, std::string());
        state_->setCurrentState(assignedItemExistState::empty);
    }

private:
    std::shared_ptr<LumHost::UI::StateControl<assignedItemExistState>> state_ =
        LumHost::UI::StateControl<assignedItemExistState>::create();
};

}  // namespace Brask::Quarvel
