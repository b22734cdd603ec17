#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/host/pool/GeneratorSceneObjectPool.h"
#include "framework/host/pool/TemplateClone.h"

namespace LumHost {

// A pool of copies of a template under root, each handed out as its T
// component (added to the copy when the template has none).
template <class T>
requires std::derived_from<T, Platform::Component> && std::derived_from<T, LumEngine::pooling::IPoolObject>
class CustomSceneObjectPool : public GeneratorSceneObjectPool<T> {
public:
    // Makes initSize copies at once. Throws ArgumentNullException without a template.
    CustomSceneObjectPool(std::shared_ptr<Platform::SceneObject> root,
                          std::shared_ptr<Platform::SceneObject> templateObject, std::int32_t initSize)
        : GeneratorSceneObjectPool<T>(std::move(root), generatorFor(templateObject), initSize),
          templateObject_(std::move(templateObject)) {}

    // The object copied.
    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& template_() const noexcept { return templateObject_; }

private:
    static typename GeneratorSceneObjectPool<T>::CreateFn generatorFor(
        const std::shared_ptr<Platform::SceneObject>& templateObject) {
        if (!templateObject) throw LumEngine::ArgumentNullException("A pool needs a template to copy");
        return [templateObject] { return detail::cloneWithComponent<T>(templateObject, false); };
    }

    std::shared_ptr<Platform::SceneObject> templateObject_;
};

}  // namespace LumHost
