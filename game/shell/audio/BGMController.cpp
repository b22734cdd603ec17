/*
 * Turns game-state changes into music changes. A change reaches onStateChanged(), musicOf() picks
 * a name or none, and playBGM() swaps the event instances, which stay cached by name. Volumes are
 * read from the preferences only in initialize(), so a changed preference is not heard until that
 * runs again.
 */
#include "game/shell/audio/BGMController.h"

#include <exception>

#include "game/shell/LazySingleton.h"
#include "game/shell/audio/AudioBuses.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace Brask::Quarvel {

namespace {

// Treats a missing instance and one the audio system no longer holds valid alike, so callers need
// one test.
bool isValid(const BGMController::EventPtr& event) { return event && event->isValid(); }

}  // namespace

BGMController& BGMController::instance() {
    return *LazySingleton<BGMController>::get([] { return std::make_unique<BGMController>(Token{}); });
}

void BGMController::resetForTests() { LazySingleton<BGMController>::reset(); }

BGMController::~BGMController() {
    // The listener captures this object and must not outlive it. Without a state machine there is
    // nothing to unsubscribe from.
    if (!listener_) return;
    if (const auto& machine = DevStateMachine::instance().machine()) machine->onChangedStateFromTo() -= listener_;
}

void BGMController::initialize() {
    // A repeated call subscribes only once but still applies the volumes again.
    if (!listener_) {
        listener_ = [this](TzState from, TzState to) { onStateChanged(from, to); };
        DevStateMachine::instance().onChangedStateFromTo() += listener_;
    }
    auto& preferences = Platform::Engine::current().device().preferences();
    const float sound = preferences.getFloat(AudioBuses::kSoundPreference, 1.0f);
    const float music = preferences.getFloat(AudioBuses::kMusicPreference, 1.0f);
    auto& audio = Platform::Audio::AudioSystem::instance();
    audio.setBusVolume(AudioBuses::kEffects, sound);
    audio.setBusVolume(AudioBuses::kVoiceOver, sound);
    audio.setBusVolume(AudioBuses::kMusic, music);
}

// The states that share "BGM1" let the music run on between them, because playBGM() returns early
// for the current instance.
std::optional<std::string> BGMController::musicOf(TzState state) {
    switch (state) {
        case TzState::Quarvel_BattleInitialization:
        case TzState::Quarvel_Battle:
        case TzState::Quarvel_WorldMap: return "BGM1";
        case TzState::Quarvel_BountyCombat: return "BGM2";
        case TzState::Quarvel_Invasion: return "BGM3";
        default: return std::nullopt;
    }
}

void BGMController::onStateChanged(TzState /*from*/, TzState to) {
    if (const auto music = musicOf(to)) playBGM(*music);
}

void BGMController::playBGM(const std::string& name) {
    try {
        // The slot is filled only once creation succeeds. If that throws, the slot stays empty,
        // the current music has not been touched yet, and the next call tries again. Going from
        // world map to bounty combat makes "event:/BGM/BGM2" and fades out BGM1; going back starts
        // the cached BGM1 instance.
        EventPtr& cached = cachedEvents_[name];
        if (!isValid(cached)) cached = Platform::Audio::AudioSystem::instance().createInstance(kEventPrefix + name);
        const EventPtr next = cached;
        if (next == currentEvent_) return;
        if (isValid(currentEvent_)) currentEvent_->stop(Platform::Audio::StopMode::AllowFadeOut);
        next->start();
        currentEvent_ = next;
    } catch (...) {
        Platform::Debug::logException(std::current_exception());
    }
}

void BGMController::stopBGM() {
    if (isValid(currentEvent_)) currentEvent_->stop(Platform::Audio::StopMode::AllowFadeOut);
}

}  // namespace Brask::Quarvel
