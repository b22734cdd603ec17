#include "framework/ui/input/GuiAudioManager.h"

#include <utility>

#include "framework/foundation/NoDestructor.h"

namespace LumHost::UI {

namespace {
// Lives as long as the program: buttons may play sounds during teardown.
std::shared_ptr<IAudioManager>& sink() {
    static LumEngine::NoDestructor<std::shared_ptr<IAudioManager>> installed;
    return *installed;
}
}  // namespace

void GuiAudioManager::setAudioManager(std::shared_ptr<IAudioManager> audioManager) { sink() = std::move(audioManager); }

std::shared_ptr<IAudioManager> GuiAudioManager::audioManager() { return sink(); }

void GuiAudioManager::playOneShot(const std::string& eventId) {
    if (const auto installed = sink()) installed->playOneShot(eventId);
}

}  // namespace LumHost::UI
