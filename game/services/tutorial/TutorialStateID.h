/*
 * Gives the tutorial's steps their identities and finds one by number. Each step is a single
 * shared object, and byId returns that same object, so a number from the saved progress leads to
 * the identity the state components report. The lookup goes by position, which ties the order of
 * its table to the ids given here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"

namespace Brask::Quarvel {

// The steps of the first-run tutorial, one shared identity per step. The
// ids 1 to 16 are the numbers of the saved `TutorialID` of the same name.
class TutorialStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const TutorialStateID>;
    // Public so that make_shared can reach it. An identity made elsewhere is not added to the
    // table, so byId does not find it.
    explicit TutorialStateID(std::int32_t id) : StateID(id) {}

    // Not a step to resume at: startTutorialController refuses numbers below 1 before it calls
    // byId.
    static inline const Ref StartUp = std::make_shared<TutorialStateID>(0);
    static inline const Ref TutorialA1_IntroMovie = std::make_shared<TutorialStateID>(1);
    static inline const Ref TutorialA2_StartingLineOne = std::make_shared<TutorialStateID>(2);
    static inline const Ref TutorialA3_StartingLineTwo = std::make_shared<TutorialStateID>(3);
    static inline const Ref TutorialA4_OutroMovie = std::make_shared<TutorialStateID>(4);
    static inline const Ref Tutorial1_UnlockFirstFloor = std::make_shared<TutorialStateID>(5);
    static inline const Ref Tutorial2_GachaIcon = std::make_shared<TutorialStateID>(6);
    static inline const Ref Tutorial3_RollFreeGacha = std::make_shared<TutorialStateID>(7);
    // Has no overlay of its own name, so the overlay numbers fall behind from here: step 9 shows
    // overlay 8. Step 14 has none either, which leaves step 15 at overlay 13 and step 16 at 14.
    static inline const Ref Tutorial3b_PostRollGachaState = std::make_shared<TutorialStateID>(8);
    static inline const Ref Tutorial4_GoBackToMainScreen = std::make_shared<TutorialStateID>(9);
    static inline const Ref Tutorial5_ClickTower = std::make_shared<TutorialStateID>(10);
    static inline const Ref Tutorial5A_ClickPortrait = std::make_shared<TutorialStateID>(11);
    static inline const Ref Tutorial5B_BackToTowerSelection = std::make_shared<TutorialStateID>(12);
    static inline const Ref Tutorial6_AttachTower = std::make_shared<TutorialStateID>(13);
    // Waits for the upgrade money and can move on to 15, 16 or 17, so the steps after it need not
    // run in sequence.
    static inline const Ref Tutorial_UpgradeInterval = std::make_shared<TutorialStateID>(14);
    static inline const Ref Tutorial7A_GoToUpgradePanel = std::make_shared<TutorialStateID>(15);
    static inline const Ref Tutorial7B_UpgradeTower = std::make_shared<TutorialStateID>(16);
    // Lies past the last resumable step, 16; its state records TotalTutorialNum rather than a step
    // of the same name.
    static inline const Ref CleanUp = std::make_shared<TutorialStateID>(17);

    // The step with that id; none outside 0 to 17.
    [[nodiscard]] static Ref byId(std::int32_t id) {
        // Built on the first call from the members above, which must be initialised by then. Entry
        // i must hold id i. A new step needs its entry and a larger size; a size raised without an
        // entry leaves a null at the end.
        static const std::array<Ref, 18> all{StartUp,
                                             TutorialA1_IntroMovie,
                                             TutorialA2_StartingLineOne,
                                             TutorialA3_StartingLineTwo,
                                             TutorialA4_OutroMovie,
                                             Tutorial1_UnlockFirstFloor,
                                             Tutorial2_GachaIcon,
                                             Tutorial3_RollFreeGacha,
                                             Tutorial3b_PostRollGachaState,
                                             Tutorial4_GoBackToMainScreen,
                                             Tutorial5_ClickTower,
                                             Tutorial5A_ClickPortrait,
                                             Tutorial5B_BackToTowerSelection,
                                             Tutorial6_AttachTower,
                                             Tutorial_UpgradeInterval,
                                             Tutorial7A_GoToUpgradePanel,
                                             Tutorial7B_UpgradeTower,
                                             CleanUp};
        // 17 yields CleanUp, while -1 and 18 yield null, which callers must check.
        if (id < 0 || static_cast<std::size_t>(id) >= all.size()) return nullptr;
        return all[static_cast<std::size_t>(id)];
    }
};

}  // namespace Brask::Quarvel
