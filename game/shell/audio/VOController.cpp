#include "game/shell/audio/VOController.h"

#include <exception>

#include "framework/foundation/NoDestructor.h"
#include "platform/Debug.h"
#include "platform/audio/AudioSystem.h"

namespace Brask::Quarvel {

namespace {

std::unique_ptr<VOController>& slot() {
    static LumEngine::NoDestructor<std::unique_ptr<VOController>> held;
    return *held;
}

}  // namespace

VOController& VOController::instance() {
    auto& held = slot();
    if (!held) held = std::make_unique<VOController>(Token{});
    return *held;
}

void VOController::resetForTests() { slot().reset(); }

void VOController::playGreeting(const std::string& eventPath) {
    stopGreeting();
    try {
        auto greeting = Platform::Audio::AudioSystem::instance().createInstance(eventPath);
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
