/*
 * Creates timer scene objects under one root and tracks the shared ones by name. Calls go through
 * instance(), which replaces the factory when its root no longer exists.
 */
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"

#include "framework/foundation/NoDestructor.h"
#include "platform/Engine.h"

namespace LumHost::scheduler {

namespace {
std::unique_ptr<MonoTimeDirvenFactory>& slot() {
    static LumEngine::NoDestructor<std::unique_ptr<MonoTimeDirvenFactory>> instance;
    return *instance;
}
}  // namespace

MonoTimeDirvenFactory& MonoTimeDirvenFactory::instance() {
    auto& current = slot();
    // Replacing the factory also drops its map, so shared objects made under the lost root are not
    // handed out again.
    if (!current || !Platform::exists(current->root_)) current = std::make_unique<MonoTimeDirvenFactory>();
    return *current;
}

void MonoTimeDirvenFactory::resetForTests() { slot().reset(); }

MonoTimeDirvenFactory::MonoTimeDirvenFactory() : root_(Platform::SceneObject::create("MonoTimeDriven")) {
    Platform::Engine::current().scene().keepAcrossLoads(root_);
}

std::shared_ptr<Platform::SceneObject> MonoTimeDirvenFactory::addNewMonoTimerObject(const std::string& name) {
    auto object = Platform::SceneObject::create(name);
    object->transform()->setParent(root_->transform());
    return object;
}

std::shared_ptr<Platform::SceneObject> MonoTimeDirvenFactory::getSharedMonoTimerObject(const std::string& name) {
    // A new name gets a null entry here, which the next line fills.
    auto& object = sharedMonoTimers[name];
    if (!object) object = addNewMonoTimerObject(name);
    return object;
}

void MonoTimeDirvenFactory::removeSharedMonoTimerObject(const std::string& name) {
    const auto found = sharedMonoTimers.find(name);
    if (found == sharedMonoTimers.end()) return;
    // The copy keeps the object alive past the erase. The entry goes first, so a lookup made
    // during destruction cannot return the dying object.
    const auto object = found->second;
    sharedMonoTimers.erase(found);
    Platform::destroy(object);
}

}  // namespace LumHost::scheduler
