/*
 * Numbers each object from a process-wide counter and forwards destroy requests to the current
 * scene.
 */
#include "platform/Object.h"

#include <atomic>

#include "platform/Engine.h"

namespace Platform {

namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

void destroy(const std::shared_ptr<Object>& object) {
    // Tested before Engine::current(), so a null or destroyed object never reaches the engine.
    if (!exists(object)) return;
    Engine::current().scene().queueDestroy(object);
}

void destroyImmediate(const std::shared_ptr<Object>& object) {
    if (!exists(object)) return;
    Engine::current().scene().destroyNow(object);
}

}  // namespace Platform
