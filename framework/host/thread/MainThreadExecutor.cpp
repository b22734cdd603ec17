/*
 * Keeps a process-wide slot with a weak reference to the component and a shared one to its
 * executor. Other threads take the executor from the slot and need not touch the component, whose
 * life belongs to the scene. create fills both under the slot's mutex, and onDestroy clears both.
 */
#include "framework/host/thread/MainThreadExecutor.h"

#include <mutex>

#include "framework/foundation/NoDestructor.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace LumHost {

namespace {

// The instance as the main thread knows it, and its executor for any thread.
struct Slot {
    std::mutex mutex;
    std::weak_ptr<MainThreadExecutor> instance;
    std::shared_ptr<Executor> executor;
};

Slot& slot() {
    static LumEngine::NoDestructor<Slot> instance;
    return *instance;
}

}  // namespace

MainThreadExecutor::MainThreadExecutor() : executor(std::make_shared<Executor>()) {}

void MainThreadExecutor::create() {
    if (instance()) return;
    const auto object = Platform::SceneObject::create("MainThreadExecutor");
    const auto component = object->addComponent<MainThreadExecutor>();
    Platform::Engine::current().scene().keepAcrossLoads(object);
    Slot& s = slot();
    // Taken only here: instance() above locks the same mutex, which is not recursive, so holding
    // it from the start would deadlock.
    const std::scoped_lock lock(s.mutex);
    s.instance = component;
    s.executor = component->executor;
}

std::shared_ptr<MainThreadExecutor> MainThreadExecutor::instance() {
    Slot& s = slot();
    const std::scoped_lock lock(s.mutex);
    auto component = s.instance.lock();
    return Platform::exists(component) ? component : nullptr;
}

std::shared_ptr<Executor> MainThreadExecutor::sharedExecutor() {
    Slot& s = slot();
    const std::scoped_lock lock(s.mutex);
    return s.executor;
}

void MainThreadExecutor::resetForTests() {
    Slot& s = slot();
    const std::scoped_lock lock(s.mutex);
    s.instance.reset();
    s.executor.reset();
}

void MainThreadExecutor::onDestroy() {
    Slot& s = slot();
    const std::scoped_lock lock(s.mutex);
    // Each component makes its own executor, so a different one in the slot means that a newer
    // component has registered. A late onDestroy of the old one must not clear that entry.
    if (s.executor != executor) return;
    s.instance.reset();
    s.executor.reset();
}

}  // namespace LumHost
