/*
 * Checks the state machine without the root component: registration, start, changes requested at
 * awkward moments, and the back key. The fixture builds the machine but does not start it, so
 * tests begin at None and move with goTo. A change requested during a state's entry is held until
 * that entry ends, whereas one requested from a change listener throws. Popups double as probes,
 * because entering power saving cleans them up and so runs test code in the middle of a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "game/shell/flow/PlaceholderStates.h"
#include "game/shell/flow/PowerSavingState.h"
#include "game/shell/flow/ResetUserState.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/shell/flow/RecordingSeams.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::Contains;
using ::testing::ElementsAre;

// A popup whose clean-up runs an action (so it can ask for changes while a
// state is being entered).
class ActionPopup final : public LumHost::UI::PopupPanelElement {
public:
    explicit ActionPopup(bool blocks = false) : blocks_(blocks) {}
    // The count rises before the action runs, so it is already right when the action asks for
    // state changes. An unset action is skipped.
    void cleanUp() override {
        ++cleanUps;
        if (action) action();
    }
    // True keeps the popup open on the back key and also keeps the key from the state below.
    [[nodiscard]] bool blockBackButton() const override { return blocks_; }

    std::function<void()> action;
    int cleanUps = 0;

private:
    bool blocks_;
};

class DevStateMachineTest : public ShellTest::ShellFixture {
protected:
    // Without a root the framework keeps its own log, which is why these tests read lumLog.
    DevStateMachineTest() {
        initMachine();
        ShellTest::recordSeams(shellGame(), calls);
    }
};

TEST_F(DevStateMachineTest, InitRegistersOneStateObjectPerValueAndStartEntersBootstrapping) {
    const auto& machine = DevStateMachine::instance().machine();
    // Walks the whole enum, so a new TzState value needs a registered state object that reports
    // that same value. None is skipped because it stands for no state and has no object.
    for (const TzState state : LumEngine::enumValues<TzState>()) {
        if (state == TzState::None) continue;
        const auto handler = machine->getState(state);
        EXPECT_EQ(handler->gameState(), state) << LumEngine::toText(state);
    }
    EXPECT_EQ(ResetUserState::instance(), machine->getState(TzState::Quarvel_ResetUser));
    EXPECT_EQ(InvasionStubState::instance(), machine->getState(TzState::Quarvel_Invasion));
    // PowerSavingState::instance() must still be the registered object afterwards; a second set of
    // objects would part the two.
    DevStateMachine::instance().init();  // a second call keeps the objects
    EXPECT_EQ(PowerSavingState::instance(), machine->getState(TzState::Quarvel_PowerSaving));

    // False even after two init calls: the flag follows start, not init.
    EXPECT_FALSE(DevStateMachine::instance().isInit());
    EXPECT_EQ(current(), TzState::None);
    DevStateMachine::instance().start();
    EXPECT_TRUE(DevStateMachine::instance().isInit());
    EXPECT_EQ(current(), TzState::Bootstrapping);
    EXPECT_THAT(lumLog.logs(), Contains("Entering Bootstrapping from None"));
}

TEST_F(DevStateMachineTest, BeforeInitTheMachineRefusesWork) {
    // Undoes the fixture's initMachine. Reading the current state still answers None, while
    // changing state or asking for the event throws.
    DevStateMachine::resetForTests();
    EXPECT_EQ(current(), TzState::None);
    EXPECT_THROW(goTo(TzState::Quarvel_Battle), LumEngine::InvalidOperationException);
    EXPECT_THROW((void)DevStateMachine::instance().onChangedStateFromTo(), LumEngine::InvalidOperationException);
}

TEST_F(DevStateMachineTest, AStateWithoutObjectIsLoggedAndIgnored) {
    goTo(TzState::Quarvel_Battle);
    // None has no object, so the request ends in a logged error and the mine stays current,
    // without an exception.
    goTo(TzState::None);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_THAT(lumLog.errors(), ElementsAre("Cannot Change State - State Not Found: None"));
}

TEST_F(DevStateMachineTest, ChangesAskedDuringAnEntryRunAfterItAndTheLastWins) {
    std::vector<std::string> seen;
    const LumEngine::StateChangeEvent<TzState>::Listener listener = [&](TzState from, TzState to) {
        seen.push_back(LumEngine::toText(from) + ">" + LumEngine::toText(to));
    };
    DevStateMachine::instance().onChangedStateFromTo() += listener;
    goTo(TzState::Quarvel_Battle);
    // Entering power saving closes the popups; this one asks for two changes meanwhile.
    const auto popup = std::make_shared<ActionPopup>();
    // Runs from cleanUp while power saving is being entered. Both requests wait, and Gacha
    // replaces Shop, so the listener sees PowerSaving>Gacha and never a step through Shop.
    popup->action = [] {
        goTo(TzState::Quarvel_Shop);
        goTo(TzState::Quarvel_Gacha);
    };
    popup->showPanel();
    goTo(TzState::Quarvel_PowerSaving);

    EXPECT_EQ(popup->cleanUps, 1);
    EXPECT_EQ(current(), TzState::Quarvel_Gacha);
    EXPECT_THAT(seen, ElementsAre("None>Quarvel_Battle", "Quarvel_Battle>Quarvel_PowerSaving",
                                  "Quarvel_PowerSaving>Quarvel_Gacha"));
}

TEST_F(DevStateMachineTest, AChangeAskedFromAChangeListenerIsRefused) {
    const LumEngine::StateChangeEvent<TzState>::Listener listener = [](TzState, TzState to) {
        // Limited to Battle, so the later change to Shop passes the listener quietly.
        if (to == TzState::Quarvel_Battle) goTo(TzState::Quarvel_Shop);
    };
    DevStateMachine::instance().onChangedStateFromTo() += listener;
    try {
        goTo(TzState::Quarvel_Battle);
        // FAIL returns from the test instead of throwing, so the catch below receives the
        // machine's own refusal.
        FAIL() << "no error";
    } catch (const LumEngine::LumException& e) {
        EXPECT_EQ(std::string(e.what()), "Changing State Here is not allowed!");
    }
    DevStateMachine::instance().onChangedStateFromTo() -= listener;
    // The exception left goTo halfway through announcing a change. Another change succeeding shows
    // that the machine does not stay locked.
    goTo(TzState::Quarvel_Shop);  // the machine goes on afterwards
    EXPECT_EQ(current(), TzState::Quarvel_Shop);
}

TEST_F(DevStateMachineTest, TheBackKeyClosesTheTopPopupUnlessItBlocksElseRunsTheStateBackAction) {
    goTo(TzState::Quarvel_Battle);
    goTo(TzState::Quarvel_PowerSaving);
    const auto blocking = std::make_shared<ActionPopup>(true);
    const auto waiting = std::make_shared<ActionPopup>();
    // Shown after power saving is entered, since that entry closes open popups. The order matters
    // too: the one shown last is on top and gets the key first.
    blocking->showPanel();
    waiting->showPanel();

    auto& machine = DevStateMachine::instance();
    machine.backButton();  // the open wait popup closes
    EXPECT_EQ(waiting->cleanUps, 1);
    EXPECT_FALSE(waiting->enabled());
    machine.backButton();  // a popup that blocks the key stays
    EXPECT_TRUE(blocking->enabled());
    EXPECT_EQ(current(), TzState::Quarvel_PowerSaving);

    // Closed directly, because the key cannot close it. The next presses then reach the tutorial
    // check and the state.
    blocking->hidePanel();
    shellGame().tutorialActive = [] { return true; };
    machine.backButton();  // nothing during the tutorial
    EXPECT_EQ(current(), TzState::Quarvel_PowerSaving);
    shellGame().tutorialActive = [] { return false; };
    machine.backButton();  // power saving's back action
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
}

}  // namespace
