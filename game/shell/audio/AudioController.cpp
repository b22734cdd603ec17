/*
 * Passes one-shot sounds to the audio system and keeps its exceptions from reaching the caller, so
 * a widget's own handling goes on when a sound fails.
 */
#include "game/shell/audio/AudioController.h"

#include <exception>

#include "game/shell/LazySingleton.h"
#include "platform/Debug.h"
#include "platform/audio/AudioSystem.h"

namespace Brask::Quarvel {

const std::shared_ptr<AudioController>& AudioController::instance() {
    // Held as a shared_ptr, unlike the other audio controllers, so users can share ownership.
    return LazySingleton<AudioController, std::shared_ptr<AudioController>>::get(
        [] { return std::make_shared<AudioController>(Token{}); });
}

void AudioController::playOneShot(const std::string& eventPath) {
    try {
        Platform::Audio::AudioSystem::instance().playOneShot(eventPath);
    } catch (...) {
        Platform::Debug::logException(std::current_exception());
    }
}

}  // namespace Brask::Quarvel
