/*
 * Keeps a debug sphere per colour in one shared state, next to the pending task that will hide it.
 * Showing a sphere finds or makes it, cancels the colour's earlier hide, places and activates it,
 * and then may schedule a new hide. The short form fills in the shared scale and passes on to the
 * full one.
 */
#include "framework/host/debug/DebugUtil.h"

#include <memory>
#include <unordered_map>

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "platform/Engine.h"
#include "platform/Primitive.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"

namespace LumHost {

namespace {

struct DebugSpheres {
    std::unordered_map<Platform::Color, std::shared_ptr<Platform::Renderer>> spheres;
    // An entry stays after its hide has run, until the next call for that colour or a reset
    // removes it.
    std::unordered_map<Platform::Color, LumEngine::scheduler::TaskCancelAction> hideTasks;
    Platform::Vector3 _scale{0.5f, 0.5f, 0.5f};
};

DebugSpheres& state() {
    static LumEngine::NoDestructor<DebugSpheres> spheres;
    return *spheres;
}

// The colour's sphere; made again when the one made before is gone (its engine ended).
std::shared_ptr<Platform::Renderer> sphereOf(Platform::Color color, Platform::Vector3 scale) {
    // A reference into the map: a new colour starts as an empty pointer, and the assignment
    // further down fills the same entry.
    auto& renderer = state().spheres[color];
    if (Platform::exists(renderer)) return renderer;
    const auto sphere = Platform::createPrimitive(Platform::PrimitiveType::Sphere);
    sphere->transform()->setLocalScale(scale);
    sphere->setName("debuggingSphere_" + color.toString());
    Platform::Engine::current().scene().keepAcrossLoads(sphere);
    renderer = sphere->getComponent<Platform::Renderer>();
    renderer->material().setColor(color);
    return renderer;
}

}  // namespace

// Read when the short form is called, so spheres already shown keep their size.
void DebugUtil::setGlobalScale(Platform::Vector3 scale) { state()._scale = scale; }

void DebugUtil::showSphereAt(Platform::Vector3 position, Platform::Color color, Platform::Vector3 scale,
                             std::int32_t expireFrames, Platform::Quaternion rotation) {
    const auto renderer = sphereOf(color, scale);
    auto& hideTasks = state().hideTasks;
    if (const auto pending = hideTasks.find(color); pending != hideTasks.end()) {
        // Without this, a hide due at frame 10 would still fire after a call at frame 5 had asked
        // for 10 more frames, hiding the sphere 5 frames early.
        pending->second.dispatch();
        hideTasks.erase(pending);
    }
    const auto sphere = renderer->sceneObject();
    // Set on each call, since a reused sphere still has the scale of its last use.
    sphere->transform()->setLocalScale(scale);
    sphere->transform()->setPosition(position);
    sphere->transform()->setRotation(rotation);
    sphere->setActive(true);
    if (expireFrames >= 1) {
        // The scheduled task holds the sphere weakly, so a waiting hide does not keep it alive.
        const std::weak_ptr<Platform::SceneObject> target = sphere;
        hideTasks[color] =
            LumEngine::scheduler::SchedulerFactory::getScheduler()->addFrameNumberSchedule(expireFrames, [target] {
                if (const auto hidden = target.lock(); Platform::exists(hidden)) hidden->setActive(false);
            });
    }
}

void DebugUtil::showSphereAt(Platform::Vector3 position, Platform::Color color, std::int32_t expireFrames) {
    showSphereAt(position, color, state()._scale, expireFrames, Platform::Quaternion{0.0f, 0.0f, 0.0f, 0.0f});
}

void DebugUtil::resetForTests() {
    // Pending hides are cancelled before the map holding their cancel actions is replaced;
    // afterwards nothing here could reach them.
    for (auto& [color, task] : state().hideTasks) task.dispatch();
    state() = DebugSpheres{};
}

}  // namespace LumHost
