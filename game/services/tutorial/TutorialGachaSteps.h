#pragma once

#include "game/services/tutorial/TutorialEventStep.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// From the first floor to the first tower: unlocking a floor, opening the
// gacha from the left bar, the free draw, its result and the way back to the
// mine. Each records its own step, except the draw, which records the step
// after it, so a restart after the draw resumes on the gacha's way back.

// Step 5: the mine with its camera object and the bars back, the drag still off.
class Tutorial1UnlockFirstFloor final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial1_UnlockFirstFloor; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial2_GachaIcon; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial1_UnlockFirstFloor; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial1_UnlockFirstFloor; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onFloorUnlocked; }

protected:
    void setUp() override;
};

// Step 6: the left bar's gacha button.
class Tutorial2GachaIcon final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial2_GachaIcon; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial3_RollFreeGacha; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial2_GachaIcon; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial2_GachaIcon; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onGachaSelected; }

protected:
    void setUp() override;
};

// Step 7: a draw with a ticket; a player without one is given one.
class Tutorial3RollFreeGacha final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial3_RollFreeGacha; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Gacha; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial3b_PostRollGachaState; }
    // The draw is done once started: a restart must not give another ticket.
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial3b_PostRollGachaState; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::Tutorial3_RollFreeGacha; }
    [[nodiscard]] std::string_view awaitedEvent() const override {
        return QelTutorialEventID::onRollGachaTicketSelected;
    }

protected:
    void setUp() override;
};

// Step 8: the draw's result, dismissed; no overlay over it.
class Tutorial3bPostRollGacha final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial3b_PostRollGachaState; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Gacha; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial4_GoBackToMainScreen; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial3b_PostRollGachaState; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::None; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onGachaResultSelected; }
};

// Step 9: the gacha screen's back action, to the mine.
class Tutorial4GoBackToMainScreen final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial4_GoBackToMainScreen; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Gacha; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial5_ClickTower; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial4_GoBackToMainScreen; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override {
        return TutorialUIState::Tutorial4_GoBackToMainScreen;
    }
    [[nodiscard]] std::string_view awaitedEvent() const override {
        return QelTutorialEventID::onGachaToBattleMapResumed;
    }
};

LUM_RECORD(Tutorial1UnlockFirstFloor, "Brask.Quarvel.Tutorial1UnlockFirstFloor", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial2GachaIcon, "Brask.Quarvel.Tutorial2GachaIcon", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial3RollFreeGacha, "Brask.Quarvel.Tutorial3RollFreeGacha", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial3bPostRollGacha, "Brask.Quarvel.Tutorial3bPostRollGacha", "game_services", bannedSerialStates)
LUM_RECORD(Tutorial4GoBackToMainScreen, "Brask.Quarvel.Tutorial4GoBackToMainScreen", "game_services",
           bannedSerialStates)

}  // namespace Brask::Quarvel
