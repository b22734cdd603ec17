#include "game/shell/audio/AudioController.h"

#include <exception>

#include "framework/foundation/NoDestructor.h"
#include "platform/Debug.h"
#include "platform/audio/AudioSystem.h"

namespace Brask::Quarvel {

const std::shared_ptr<AudioController>& AudioController::instance() {
    static LumEngine::NoDestructor<std::shared_ptr<AudioController>> held(
        std::make_shared<AudioController>(Token{}));
    return *held;
}

void AudioController::playOneShot(const std::string& eventPath) {
    try {
        Platform::Audio::AudioSystem::instance().playOneShot(eventPath);
    } catch (...) {
        Platform::Debug::logException(std::current_exception());
    }
}

}  // namespace Brask::Quarvel
