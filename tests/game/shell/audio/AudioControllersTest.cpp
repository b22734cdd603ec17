/*
 * Runs the music, greeting and widget-sound controllers against one shared AudioSystem and checks
 * what reaches it. The fixture registers event and bus paths and then starts the state machine, so
 * a test can enter a screen with goTo and read the outcome from the recorded calls, the current
 * event's state or the log. A path that was not registered serves as the unknown event in the
 * failure cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/input/GuiAudioManager.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/audio/BGMController.h"
#include "game/shell/audio/VOController.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using Platform::Audio::AudioSystem;
using Platform::Audio::PlaybackState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AudioControllersTest : public ShellTest::ShellFixture {
protected:
    AudioControllersTest() {
        for (const char* event : {"event:/BGM/BGM1", "event:/BGM/BGM2", "event:/BGM/BGM3", "event:/UI/click",
                                  "event:/VO/hello", "event:/VO/bye"})
            audio().addEvent(event);
        for (const char* bus : {"bus:/Effects", "bus:/VoiceOver", "bus:/BGM"}) audio().addBus(bus);
        initMachine();
    }

    static AudioSystem& audio() { return AudioSystem::instance(); }
    static BGMController& music() { return BGMController::instance(); }
    // The music now playing by path, or "none".
    static std::string playing() {
        // The current event may be null before any music starts. One that is fading out is in the
        // Stopping state, so it also reads as "none".
        const auto& event = music().currentEvent();
        return event && event->playbackState() == PlaybackState::Playing ? event->path() : "none";
    }
};

TEST_F(AudioControllersTest, InitializeSetsTheBusVolumesFromTheOptions) {
    // The preference has to be stored before initialize, which turns it into bus volumes.
    // "soundOn" governs both the effects and the voice-over bus, and a missing option counts as
    // on.
    engine.device().preferences().setFloat("soundOn", 0.0f);
    music().initialize();
    EXPECT_EQ(audio().busVolume("bus:/Effects"), 0.0f);
    EXPECT_EQ(audio().busVolume("bus:/VoiceOver"), 0.0f);
    EXPECT_EQ(audio().busVolume("bus:/BGM"), 1.0f);  // "musicOn" absent
}

TEST_F(AudioControllersTest, MusicFollowsTheEnteredScreenAndEachMusicIsMadeOnce) {
    music().initialize();
    // Drops whatever initialize recorded, so the exact list below begins with the first screen's
    // music.
    audio().clearCalls();
    goTo(TzState::Quarvel_BattleInitialization);
    EXPECT_EQ(playing(), "event:/BGM/BGM1");
    goTo(TzState::Quarvel_Battle);
    goTo(TzState::Quarvel_WorldMap);  // the same music goes on without a restart
    goTo(TzState::Quarvel_Shop);      // no music of its own: no change
    goTo(TzState::Quarvel_Invasion);
    EXPECT_EQ(playing(), "event:/BGM/BGM3");
    goTo(TzState::Quarvel_Battle);
    EXPECT_EQ(playing(), "event:/BGM/BGM1");
    // The two starts are the first battle screen and the return from BGM3. The Battle and WorldMap
    // steps between them added none.
    EXPECT_EQ(music().currentEvent()->startCount(), 2);
    goTo(TzState::Quarvel_BountyCombat);
    EXPECT_EQ(playing(), "event:/BGM/BGM2");

    // New music is created before the old one fades, so a failed creation can leave the old one
    // playing. The return to BGM1 shows a stop and a start but no second create, because the
    // cached event is used again.
    EXPECT_THAT(audio().calls(),
                ElementsAre("create event:/BGM/BGM1", "start event:/BGM/BGM1", "create event:/BGM/BGM3",
                            "stop fade event:/BGM/BGM1", "start event:/BGM/BGM3", "stop fade event:/BGM/BGM3",
                            "start event:/BGM/BGM1", "create event:/BGM/BGM2", "stop fade event:/BGM/BGM1",
                            "start event:/BGM/BGM2"));
    EXPECT_EQ(music().cachedEvents().size(), 3u);

    music().stopBGM();
    // The stopped music stays the current event while it fades.
    EXPECT_EQ(music().currentEvent()->playbackState(), PlaybackState::Stopping);
}

TEST_F(AudioControllersTest, AMusicThatCannotBeMadeIsLoggedAndTheCurrentOneGoesOn) {
    music().playBGM("BGM1");
    // BGM3 has not been requested yet in this test, so the next call must create it and meets the
    // failure.
    audio().failCreate("event:/BGM/BGM3");
    music().playBGM("BGM3");
    EXPECT_EQ(playing(), "event:/BGM/BGM1");
    EXPECT_THAT(log.exceptions(), ElementsAre("Event could not be created: event:/BGM/BGM3"));
    // A released instance is made afresh.
    music().currentEvent()->release();
    // BGM1 is still the current music here, yet asking for it again must not be skipped, since its
    // instance is gone.
    music().playBGM("BGM1");
    EXPECT_EQ(playing(), "event:/BGM/BGM1");
}

TEST_F(AudioControllersTest, ASecondGreetingFadesTheFirstAndFailuresAreLogged) {
    auto& voice = VOController::instance();
    voice.playGreeting("event:/VO/hello");
    // Keeps its own hold on the first event, because greetingEvent returns the newer one after the
    // next call.
    const auto first = voice.greetingEvent();
    voice.playGreeting("event:/VO/bye");
    EXPECT_EQ(first->playbackState(), PlaybackState::Stopping);
    EXPECT_EQ(voice.greetingEvent()->playbackState(), PlaybackState::Playing);

    const auto second = voice.greetingEvent();
    audio().failStart("event:/VO/hello");
    voice.playGreeting("event:/VO/hello");
    EXPECT_EQ(second->playbackState(), PlaybackState::Stopping);  // stopped before the failure
    // This path was never registered, so it fails at the lookup and not at the start, which gives
    // the other message.
    voice.playGreeting("event:/VO/unknown");
    EXPECT_THAT(log.exceptions(),
                ElementsAre("Event could not be started: event:/VO/hello", "Event not found: event:/VO/unknown"));
    voice.stopGreeting();
}

TEST_F(AudioControllersTest, WidgetSoundsPlayOnceThroughTheUiSink) {
    // The sink has to be set before playOneShot, which is static and passes the path on to it.
    LumHost::UI::GuiAudioManager::setAudioManager(AudioController::instance());
    LumHost::UI::GuiAudioManager::playOneShot("event:/UI/click");
    LumHost::UI::GuiAudioManager::playOneShot("event:/UI/none");  // logged, no crash
    // No music starts in this test, so the list holds the two sounds alone.
    EXPECT_THAT(audio().calls(), ElementsAre("oneshot event:/UI/click", "oneshot event:/UI/none failed"));
    EXPECT_THAT(log.exceptions(), ElementsAre("Event not found: event:/UI/none"));
}

}  // namespace
