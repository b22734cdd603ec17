#pragma once

#include "game/services/tutorial/TutorialEventStep.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The intro over the mine: the tutor's ship arrives, two dialog lines are
// tapped away, the ship leaves. The mine's camera object is off, its drag off
// and the bars hidden throughout; only the ship's leaving records progress,
// so a restart inside the intro begins it again.

// Step 1: the ship's arrival animation; its end completes the step.
class TutorialA1IntroMovie final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::TutorialA1_IntroMovie; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::TutorialA2_StartingLineOne; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::TutorialA1_IntroMovie; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::TutorialA1_IntroMovie; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onTutorshipArrived; }

protected:
    [[nodiscard]] bool recordsProgress() const override { return false; }
    void setUp() override;
};

// Step 2: the tutor's first line; a tap completes it.
class TutorialA2StartingLineOne final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::TutorialA2_StartingLineOne; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::TutorialA3_StartingLineTwo; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::TutorialA2_StartingLineOne; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::TutorialA1_IntroMovie; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onDialogOneClicked; }

protected:
    [[nodiscard]] bool recordsProgress() const override { return false; }
    void setUp() override;
};

// Step 3: the tutor's second line; a tap completes it.
class TutorialA3StartingLineTwo final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::TutorialA3_StartingLineTwo; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::TutorialA4_OutroMovie; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::TutorialA3_StartingLineTwo; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::TutorialA1_IntroMovie; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onDialogTwoClicked; }

protected:
    [[nodiscard]] bool recordsProgress() const override { return false; }
    void setUp() override;
};

// Step 4: the ship's leaving animation; its end completes the step and
// records it.
class TutorialA4OutroMovie final : public TutorialEventStep {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::TutorialA4_OutroMovie; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial1_UnlockFirstFloor; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::TutorialA4_OutroMovie; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::TutorialA1_IntroMovie; }
    [[nodiscard]] std::string_view awaitedEvent() const override { return QelTutorialEventID::onTutorshipLeft; }

protected:
    void setUp() override;
};

LUM_RECORD(TutorialA1IntroMovie, "Brask.Quarvel.TutorialA1IntroMovie", "game_services", bannedSerialStates)
LUM_RECORD(TutorialA2StartingLineOne, "Brask.Quarvel.TutorialA2StartingLineOne", "game_services", bannedSerialStates)
LUM_RECORD(TutorialA3StartingLineTwo, "Brask.Quarvel.TutorialA3StartingLineTwo", "game_services", bannedSerialStates)
LUM_RECORD(TutorialA4OutroMovie, "Brask.Quarvel.TutorialA4OutroMovie", "game_services", bannedSerialStates)

}  // namespace Brask::Quarvel
