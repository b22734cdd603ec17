/*
 * Drives the audio system through its shared static instance and checks both the state of sound
 * instances and the log of calls kept by the system. The fixture resets that shared state before
 * and after a test and registers two events and one bus; other paths are unknown unless a bank
 * file adds them. Instances created by the system write to the same log, so the exact lists
 * compared at the end of a scenario also fix the order of calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/AudioException.h"
#include "platform/audio/AudioSystem.h"
#include "tests/platform/WriteFile.h"

namespace {

using namespace Platform::Audio;
using Lines = std::vector<std::string>;

class AudioSystemTest : public ::testing::Test {
protected:
    // The reset has to come first: the expected call lists start from an empty log. Registering
    // events and buses leaves no entry in it.
    AudioSystemTest() {
        AudioSystem::resetForTests();
        audio().addEvent("event:/BGM/BGM1");
        audio().addEvent("event:/UI/click");
        audio().addBus("bus:/BGM");
    }
    ~AudioSystemTest() override { AudioSystem::resetForTests(); }

    static AudioSystem& audio() { return AudioSystem::instance(); }
};

TEST_F(AudioSystemTest, InstancesStartStopWithFadeAndReleaseAndEveryCallIsRecorded) {
    const auto music = audio().createInstance("event:/BGM/BGM1");
    EXPECT_TRUE(music->isValid());
    EXPECT_EQ(music->playbackState(), PlaybackState::Stopped);
    music->start();
    EXPECT_EQ(music->playbackState(), PlaybackState::Playing);
    music->stop(StopMode::AllowFadeOut);
    // A fading instance stays in Stopping until finishFade() is called, which adds no entry to the
    // log.
    EXPECT_EQ(music->playbackState(), PlaybackState::Stopping);
    music->finishFade();
    EXPECT_EQ(music->playbackState(), PlaybackState::Stopped);
    music->stop(StopMode::Immediate);  // already stopped: no call
    music->start();
    music->stop(StopMode::Immediate);
    audio().playOneShot("event:/UI/click");
    audio().setBusVolume("bus:/BGM", 1.5f);  // clamped
    music->release();

    EXPECT_FALSE(music->isValid());
    // The count of starts can still be read after the release.
    EXPECT_EQ(music->startCount(), 2);
    EXPECT_EQ(audio().busVolume("bus:/BGM"), 1.0f);
    EXPECT_TRUE(audio().liveInstances().empty());
    EXPECT_EQ(audio().calls(),
              (Lines{"create event:/BGM/BGM1", "start event:/BGM/BGM1", "stop fade event:/BGM/BGM1",
                     "start event:/BGM/BGM1", "stop now event:/BGM/BGM1", "oneshot event:/UI/click",
                     "volume bus:/BGM 1", "release event:/BGM/BGM1"}));
}

TEST_F(AudioSystemTest, UnknownPathsAndScriptedFailuresThrowAndAreRecorded) {
    EXPECT_THROW((void)audio().createInstance("event:/BGM/missing"), AudioException);
    EXPECT_THROW(audio().playOneShot("event:/nothing"), AudioException);
    EXPECT_THROW(audio().setBusVolume("bus:/nowhere", 0.5f), AudioException);
    // This query throws too but is not logged: the expected list goes straight from the failed
    // volume call to the failed one-shot.
    EXPECT_THROW((void)audio().busVolume("bus:/nowhere"), AudioException);

    // A scripted create failure also hits playOneShot, logged as a failed one-shot and not as a
    // failed create.
    audio().failCreate("event:/UI/click");
    EXPECT_THROW(audio().playOneShot("event:/UI/click"), AudioException);
    audio().failStart("event:/BGM/BGM1");
    const auto music = audio().createInstance("event:/BGM/BGM1");
    EXPECT_THROW(music->start(), AudioException);
    EXPECT_EQ(music->playbackState(), PlaybackState::Stopped);
    audio().clearFailures();
    // The same instance can start after its failed attempt, once the scripted failure is cleared.
    music->start();

    EXPECT_EQ(audio().calls(),
              (Lines{"create event:/BGM/missing failed", "oneshot event:/nothing failed", "volume bus:/nowhere failed",
                     "oneshot event:/UI/click failed", "create event:/BGM/BGM1", "start event:/BGM/BGM1 failed",
                     "start event:/BGM/BGM1"}));
}

TEST_F(AudioSystemTest, AResetInvalidatesEveryInstance) {
    // The test's own pointer keeps the object alive across the reset, so it can still be asked and
    // called.
    const auto music = audio().createInstance("event:/BGM/BGM1");
    AudioSystem::resetForTests();
    EXPECT_FALSE(music->isValid());
    EXPECT_THROW(music->start(), AudioException);
    music->stop(StopMode::AllowFadeOut);  // nothing on an invalid instance
    music->release();
}

TEST_F(AudioSystemTest, BankFilesAddTheirBusesAndEventsOrNothingWhenMalformed) {
    // The process id in the folder name keeps test processes that run at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / ("audio-banks-" + std::to_string(::getpid()));
    const auto bank = folder / "banks.json";
    PlatformTest::writeFile(bank, R"({"buses": ["bus:/Effects"], "events": ["event:/BGM/BGM2"]})");
    audio().loadBankFile(bank);
    EXPECT_TRUE(audio().hasEvent("event:/BGM/BGM2"));
    audio().setBusVolume("bus:/Effects", 0.5f);

    // The first text has a well-formed bus list before its bad events, so a loader that added
    // buses while still reading would leave bus:/X behind.
    for (const std::string bad : {R"({"buses": ["bus:/X"], "events": "event:/Y"})", R"({"events": [1]})", "[]", "{"}) {
        PlatformTest::writeFile(bank, bad);
        EXPECT_THROW(audio().loadBankFile(bank), AudioException) << bad;
    }
    EXPECT_THROW(audio().setBusVolume("bus:/X", 1.0f), AudioException);  // nothing of a bad file was added
    EXPECT_THROW(audio().loadBankFile(folder / "missing.json"), AudioException);
    std::filesystem::remove_all(folder);
}

}  // namespace
