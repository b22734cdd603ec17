#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/foundation/datastructure/ReferenceCount.h"
#include "framework/foundation/pooling/ObjectPool.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// The pools of list item copies, one per template, shared by every list
// binder that uses the template. A template's pool (and the object its idle
// copies wait under, named after the template followed by "Pool" and kept
// across scene loads) is made by its first binder and disposed, idle copies
// destroyed, when its last binder lets go. The binder count takes its own
// short lock; everything else is main thread only.
class ListBinderResourceManager {
    struct Token {};

public:
    using SceneObjectPtr = std::shared_ptr<Platform::SceneObject>;
    using Pool = LumEngine::pooling::ObjectPool<Platform::SceneObject>;

    explicit ListBinderResourceManager(Token) {}
    ListBinderResourceManager(const ListBinderResourceManager&) = delete;
    ListBinderResourceManager& operator=(const ListBinderResourceManager&) = delete;

    [[nodiscard]] static ListBinderResourceManager& instance();
    // Test only: forgets every pool without touching its copies (they died
    // with the engine that made them).
    static void resetForTests();

    // Counts binder as a user of template; the first user makes the pool.
    void register_(const SceneObjectPtr& templateObject, const Platform::Component& binder);
    // Ends binder's use of template; pools left without users are disposed.
    void unregister(const SceneObjectPtr& templateObject, const Platform::Component& binder);

    // A copy out of template's pool. The copy is not activated here.
    [[nodiscard]] SceneObjectPtr getInstance(const SceneObjectPtr& templateObject);
    // Parks copy in template's pool, under the pool's object (its local
    // placement values stay); it stays active.
    void returnInstance(const SceneObjectPtr& templateObject, SceneObjectPtr copy);
    // Makes copies until the pool has made size in all, those handed out counted.
    void preloadInstance(const SceneObjectPtr& templateObject, std::int32_t size);
    // The same for the template registered under templateName, each new copy
    // deactivated; an unknown name logs "List SceneObject Not Found: <name>".
    void preloadInstance(const std::string& templateName, std::int32_t size);
    // The four above throw KeyNotFoundException for a template not registered.

    // Whether template has a pool now.
    [[nodiscard]] bool hasPool(const SceneObjectPtr& templateObject) const { return objectPools_.contains(templateObject); }
    // The pool of template; none when it has none.
    [[nodiscard]] const Pool* poolOf(const SceneObjectPtr& templateObject) const;
    // The object template's idle copies wait under; none without a pool.
    [[nodiscard]] SceneObjectPtr holderOf(const SceneObjectPtr& templateObject) const;
    // The number of binders using template.
    [[nodiscard]] std::int32_t userCount(const SceneObjectPtr& templateObject) const {
        return refCount_.getReferenceCount(templateObject);
    }

private:
    struct TemplatePool {
        SceneObjectPtr holder;
        std::unique_ptr<Pool> pool;
    };

    [[nodiscard]] TemplatePool& entryOf(const SceneObjectPtr& templateObject);
    [[nodiscard]] static std::unique_ptr<Pool> makePool(const SceneObjectPtr& templateObject,
                                                        const SceneObjectPtr& holder);
    void disposePool(const SceneObjectPtr& templateObject);

    LumEngine::datastructure::ReferenceCount<const Platform::Component*, SceneObjectPtr> refCount_;
    std::unordered_map<SceneObjectPtr, TemplatePool> objectPools_;
    std::map<std::string, SceneObjectPtr> objectdict_;
};

}  // namespace LumHost::UI
