/*
 * Plays greetings through a single slot, making a new event instance for each one instead of
 * caching them as the music controller does.
 */
#include "game/shell/audio/VOController.h"

#include <exception>

#include "game/shell/LazySingleton.h"
#include "platform/Debug.h"
#include "platform/audio/AudioSystem.h"

namespace Brask::Quarvel {

VOController& VOController::instance() {
    return *LazySingleton<VOController>::get([] { return std::make_unique<VOController>(Token{}); });
}

void VOController::resetForTests() { LazySingleton<VOController>::reset(); }

void VOController::playGreeting(const std::string& eventPath) {
    // Done before the new instance is made, so the old greeting fades even when the new one fails.
    stopGreeting();
    try {
        auto greeting = Platform::Audio::AudioSystem::instance().createInstance(eventPath);
        // Stored before the start, so stopGreeting() already refers to the new instance.
        greetingEvent_ = greeting;
        greeting->start();
    } catch (...) {
        Platform::Debug::logException(std::current_exception());
    }
}

void VOController::stopGreeting() {
    if (greetingEvent_ && greetingEvent_->isValid())
        greetingEvent_->stop(Platform::Audio::StopMode::AllowFadeOut);
}

}  // namespace Brask::Quarvel
