/*
 * Checks what a state keeps about itself: when it was entered and left, in its own scaled time,
 * and which states are banned from following it. The engine's clock is run between start_,
 * forceGoToState and setTimeScale, so the order of these calls decides the expected times.
 */
#include "framework/host/statemachine/State.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/host/statemachine/StateMachineBench.h"

namespace HostTest {
namespace {

using Id = UnitStateID;

class StateTest : public StateMachineFixture {};

TEST_F(StateTest, ANeverEnteredStateHasBeenAwayForAVeryLongTime) {
    build({Id::Idle});
    EXPECT_EQ(states[0]->lastEnterTime(), -3.4028235e38f);
    EXPECT_EQ(states[0]->lastExitTime(), -3.4028235e38f);
    // The stamps start at the lowest float, so the time elapsed since then comes out close to the
    // largest one.
    EXPECT_GE(states[0]->timeSinceLastEnter(), 3.4e38f);
}

TEST_F(StateTest, TimesAreStampedInTheStatesOwnScaledTime) {
    build({Id::Idle, Id::Walk});
    engine.runFor(2.0f);
    machine->start_();
    engine.runFor(3.0f);
    machine->forceGoToState(Id::Walk);

    EXPECT_FLOAT_EQ(states[0]->lastEnterTime(), 2.0f);
    EXPECT_FLOAT_EQ(states[0]->lastExitTime(), 5.0f);
    EXPECT_FLOAT_EQ(states[0]->timeSinceLastExit(), 0.0f);
    EXPECT_FLOAT_EQ(states[1]->timeSinceLastEnter(), 0.0f);
}

TEST_F(StateTest, ANewTimeScaleKeepsTheRealTimeSinceEntryAndCountsFasterFromThen) {
    build({Id::Idle});
    engine.runFor(4.0f);
    machine->start_();
    engine.runFor(6.0f);

    states[0]->setTimeScale(2.0f);
    // The 6 s since entry read as 12 at scale 2, and one more second adds 2 to make 14.
    EXPECT_FLOAT_EQ(states[0]->timeSinceLastEnter(), 12.0f);
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(states[0]->timeSinceLastEnter(), 14.0f);
}

TEST_F(StateTest, AScaleChangeFromZeroKeepsTheStoredTimes) {
    build({Id::Idle});
    engine.runFor(4.0f);
    machine->start_();
    engine.runFor(6.0f);

    states[0]->setTimeScale(0.0f);
    const float enteredAtZero = states[0]->lastEnterTime();
    engine.runFor(1.0f);
    states[0]->setTimeScale(2.0f);

    // An old scale of 0 offers no ratio by which to convert the stamp, so it stays as it was.
    EXPECT_EQ(states[0]->lastEnterTime(), enteredAtZero);
    EXPECT_TRUE(std::isfinite(states[0]->timeSinceLastEnter()));
    EXPECT_EQ(states[0]->lastExitTime(), TracedState::kNever);
}

TEST_F(StateTest, BansCountEachOccurrence) {
    build({Id::Idle});
    auto& idle = *states[0];
    idle.banSerialState(Id::Walk);
    idle.banSerialState(Id::Walk);
    idle.banSerialState(Id::Attack);

    idle.unbanSerialState(Id::Walk);
    // One of the two bans on Walk is left. Attack is asked for by its bare id, 2.
    EXPECT_FALSE(idle.canSerial(Id::Walk));
    EXPECT_FALSE(idle.canSerial(2));
    idle.unbanAllSerialStates();
    EXPECT_TRUE(idle.canSerial(Id::Walk));
    EXPECT_TRUE(idle.canSerial(Id::Attack));
}

}  // namespace
}  // namespace HostTest
