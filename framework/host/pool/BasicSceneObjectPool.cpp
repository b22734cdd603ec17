/*
 * Supplies the parent object and the copying generator for a pool of template copies. Both helpers
 * are static, so they can run before the pool exists and serve other pools too.
 */
#include "framework/host/pool/BasicSceneObjectPool.h"

#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/host/pool/TemplateClone.h"

namespace LumHost {

// The base is initialised before templateObject_, so both helpers read the argument before it is
// moved from.
BasicSceneObjectPool::BasicSceneObjectPool(std::shared_ptr<Platform::SceneObject> templateObject, std::int32_t initSize)
    : GeneratorSceneObjectPool(makeParent(templateObject), generatorFor(templateObject), initSize),
      templateObject_(std::move(templateObject)) {}

std::shared_ptr<Platform::SceneObject> BasicSceneObjectPool::makeParent(
    const std::shared_ptr<Platform::SceneObject>& templateObject) {
    if (!templateObject) throw LumEngine::ArgumentNullException("A pool needs a template to copy");
    return Platform::SceneObject::create(templateObject->name() + "Pool");
}

BasicSceneObjectPool::CreateFn BasicSceneObjectPool::generatorFor(
    const std::shared_ptr<Platform::SceneObject>& templateObject) {
    if (!templateObject) throw LumEngine::ArgumentNullException("A pool needs a template to copy");
    // The captured shared pointer keeps the template alive as long as the generator exists.
    return [templateObject] { return detail::cloneWithComponent<PoolSceneObject>(templateObject, true); };
}

}  // namespace LumHost
