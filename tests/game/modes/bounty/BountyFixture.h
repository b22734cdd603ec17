/*
 * Prepares the ground for tests of the bounty mission screen: fresh singletons, the sample tables,
 * the installed mission state, and a controller whose random draws come from a script. Ad offers
 * are recorded and left open as a promise, so a test decides when and how each is answered. The
 * small helpers read and write the same profile and controller singletons that the game code uses,
 * so what they change is seen by it at once.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMissionState.h"
#include "game/modes/bounty/BountyMissionUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/notifier/NotifyController.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/modes/ModesSingletons.h"
#include "tests/game/modes/bounty/BountyTables.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"
#include "tests/support/ScriptedDraws.h"

namespace BountyTest {

// A new player with the sample tables, the game flow able to enter the
// bounty screen, the rolls scripted (each Next(n) takes the next scripted
// value, 0 once they run out, and notes n) and the ad offers answered by
// the test.
class BountyFixture : public MineTest::MineFixture {
protected:
    using Controller = Brask::Quarvel::BountyMissionController;
    using Record = Brask::Quarvel::BountyMissionRecord;
    using Difficulty = Brask::Quarvel::BountyMissionDifficulty;
    using Limit = Brask::Quarvel::DailyLimitType;
    using TzState = Brask::Quarvel::TzState;

    // The reset comes first, because everything after it fills or configures the singletons it
    // clears. The state is installed before the machine is initialised, and the generator is set
    // on the fresh controller.
    BountyFixture() {
        resetAll();
        loadBountyTables();
        Brask::Quarvel::installBountyMissionState();
        initMachine();
        controller().setGenerator(draws.next());
        // The lambda holds a pointer to this fixture, so it must not be called once the fixture is
        // gone.
        Brask::Quarvel::GameForScreens::instance().requestAdPopup = [this](Limit type) {
            adOffers.push_back(type);
            // A new offer replaces the earlier promise, so a test has to answer one offer before
            // it causes the next.
            adAnswer.emplace();
            return adAnswer->future();
        };
    }
    ~BountyFixture() override {
        LumHost::UI::PopupUIStack::resetForTests();
        resetAll();
    }
    static void resetAll() {
        ScreenTest::resetScreenSingletons();
        ModesTest::resetModesSingletons();
        Brask::Quarvel::SelectTowerPopupUIPanel::resetForTests();
        Brask::Quarvel::NotifyController::resetForTests();
        Brask::Quarvel::LocalizationController::resetForTests();
    }

    static Controller& controller() { return Controller::instance(); }
    static Brask::Quarvel::BountyMissionUIPanel& panel() { return *Brask::Quarvel::BountyMissionUIPanel::instance(); }
    static Brask::Quarvel::SelectTowerPopupUIPanel& picker() {
        return *Brask::Quarvel::SelectTowerPopupUIPanel::instance();
    }
    // Copies the records out of the observable collection, so a list taken before a refresh can be
    // compared with the one after it.
    static std::vector<Record> offered() {
        std::vector<Record> out;
        const auto& seq = *controller().BountyMissionItemInfoCollection();
        for (std::int32_t i = 0; i < seq.count(); ++i) out.push_back(seq.get(i));
        return out;
    }
    static std::int32_t left(Limit type) { return profile().getDailyLimitRemaining(type); }
    static void setLeft(Limit type, std::int32_t value) { profile().dailyLimitMap->set(type, value); }
    // Returned by reference, so a test can move the stamp into the past as well as read it.
    static Platform::DateTime& stamp() { return profile().statistics->content()->lastRewardBountyTicketTimeStamp; }
    static Platform::DateTime now() { return Brask::Quarvel::SynchronizedTime::now(); }
    // A tower of the sample table raised to level.
    Brask::Quarvel::TowerItemPtr towerAt(std::int32_t level) {
        const auto tower = giveTower("tw01");
        // The second argument is the number of levels to add: level 5 asks for 4, and level 1 for
        // 0.
        Brask::Quarvel::InventoryController::instance().upgradeTower(tower->itemID, level - 1);
        return tower;
    }

    LumTest::ScriptedDraws draws;
    // These two are references into draws, which therefore has to stay declared above them.
    std::deque<std::int32_t>& script = draws.script;
    std::vector<std::int32_t>& asked = draws.asked;
    std::vector<Limit> adOffers;
    std::optional<LumEngine::concurrent::Promise<bool>> adAnswer;
};

}  // namespace BountyTest
