#pragma once

#include "game/services/tutorial/TutorialEventStep.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Placing the drawn tower and raising its level. The first three steps
// record nothing, so a restart among them begins again at the floor's tower
// place; choosing the tower records its step, and so does the upgrade.

// Step 10: a floor's tower place, which opens the tower inventory.
class Tutorial5ClickTower final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial5_ClickTower; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial5A_ClickPortrait; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial5_ClickTower; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial5_ClickTower; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onTowerSelected; }

protected:
    [[nodiscard]] bool recordsProgress() const override { return false; }
    void setUp() override;
};

// Step 11: a tower card's portrait. Entered while the mine still shows (the
// tower place fires before the inventory opens), so it runs on the tower
// inventory although its screen is the mine.
class Tutorial5AClickPortrait final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial5A_ClickPortrait; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override {
        return TutorialStateID::Tutorial5B_BackToTowerSelection;
    }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial5A_ClickPortrait; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial5A_ClickPortrait; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onPortraitSelected; }

protected:
    [[nodiscard]] bool recordsProgress() const override { return false; }
    void setUp() override;
};

// Step 12: the portrait closed. It waits for the same id as step 11; the
// tap that opened the portrait does not complete it.
class Tutorial5BBackToTowerSelection final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial5B_BackToTowerSelection; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_TowerInventory; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial6_AttachTower; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial5B_BackToTowerSelection; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override {
        return TutorialUIState::Tutorial5B_BackToTowerSelection;
    }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onPortraitExit; }

protected:
    [[nodiscard]] bool recordsProgress() const override { return false; }
    void setUp() override;
};

// Step 13: a tower chosen for the floor.
class Tutorial6AttachTower final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial6_AttachTower; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_TowerInventory; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial_UpgradeInterval; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial6_AttachTower; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial6_AttachTower; }
    [[nodiscard]] std::string_view awaitedEvent() const override {
        return QelTutorialEventID::onTowerSelectedToEquip;
    }
};

// Step 15: over the mine until the tower upgrade screen opens, from wherever.
// Records nothing, so a restart waits for the money again.
class Tutorial7AGoToUpgradePanel final : public TutorialState {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial7A_GoToUpgradePanel; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial7B_UpgradeTower; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial7A_GoToUpgradePanel; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override {
        return TutorialUIState::Tutorial7A_GoToUpgradePanel;
    }

    void onMainStateMachineChangedStateFromTo(TzState prev, TzState next) override;
    void onReachGoal() override { goToTutorialState(nextTutorialState()); }

protected:
    void _onEnter(const StateRef& prevState, const Param& param) override;
};

// Step 16: the upgrade button. Its event comes before the level rises, so
// the end step sends the game back to the mine while the upgrade still goes
// through.
class Tutorial7BUpgradeTower final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial7B_UpgradeTower; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_TowerUpgrade; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::CleanUp; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial7B_UpgradeTower; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial7B_UpgradeTower; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::OnTowerUpgradeClicked; }
};

LUM_RECORD(Tutorial5ClickTower, "Brask.Quarvel.Tutorial5ClickTower", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial5AClickPortrait, "Brask.Quarvel.Tutorial5AClickPortrait", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial5BBackToTowerSelection, "Brask.Quarvel.Tutorial5BBackToTowerSelection", "game_services",
           bannedSerialStates)
LUM_RECORD(Tutorial6AttachTower, "Brask.Quarvel.Tutorial6AttachTower", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial7AGoToUpgradePanel, "Brask.Quarvel.Tutorial7AGoToUpgradePanel", "game_services",
           bannedSerialStates)
LUM_RECORD(Tutorial7BUpgradeTower, "Brask.Quarvel.Tutorial7BUpgradeTower", "game_services", bannedSerialStates)

}  // namespace Brask::Quarvel
