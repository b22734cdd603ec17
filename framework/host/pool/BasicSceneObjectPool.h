#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/pool/GeneratorSceneObjectPool.h"
#include "framework/host/pool/PoolSceneObject.h"

namespace LumHost {

// A pool of copies of a template, each marked by its PoolSceneObject (added
// when the template has none) and kept across scene loads, waiting under a
// new parent named after the template followed by "Pool".
class BasicSceneObjectPool : public GeneratorSceneObjectPool<PoolSceneObject> {
public:
    // Makes initSize copies at once. Throws ArgumentNullException without a template.
    BasicSceneObjectPool(std::shared_ptr<Platform::SceneObject> templateObject, std::int32_t initSize);

    // The object copied.
    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& template_() const noexcept { return templateObject_; }

    // The parent of a pool of that template, and the copying generator, for
    // pools built like this one.
    [[nodiscard]] static std::shared_ptr<Platform::SceneObject> makeParent(
        const std::shared_ptr<Platform::SceneObject>& templateObject);
    [[nodiscard]] static CreateFn generatorFor(const std::shared_ptr<Platform::SceneObject>& templateObject);

private:
    std::shared_ptr<Platform::SceneObject> templateObject_;
};

}  // namespace LumHost
