#include "framework/ui/list/ListBinderResourceManager.h"

#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/host/scene/SceneObjectExtension.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"

namespace LumHost::UI {

ListBinderResourceManager& ListBinderResourceManager::instance() {
    // Pools are program-long; nothing needs them torn down at exit.
    static LumEngine::NoDestructor<ListBinderResourceManager> registry(Token{});
    return *registry;
}

void ListBinderResourceManager::resetForTests() {
    ListBinderResourceManager& registry = instance();
    registry.refCount_.removeAllReferences();
    registry.refCount_.purge({});
    registry.objectPools_.clear();
    registry.objectdict_.clear();
}

std::unique_ptr<ListBinderResourceManager::Pool> ListBinderResourceManager::makePool(const SceneObjectPtr& templateObject,
                                                                                     const SceneObjectPtr& holder) {
    const std::weak_ptr<Platform::SceneObject> weakHolder = holder;
    auto create = [templateObject, weakHolder]() -> SceneObjectPtr {
        const auto parked = weakHolder.lock();
        return Platform::instantiate(templateObject, parked ? parked->transform() : nullptr, false);
    };
    auto deactivate = [weakHolder](Platform::SceneObject& copy) {
        const auto parked = weakHolder.lock();
        if (parked) copy.transform()->setParent(parked->transform(), false);
    };
    auto activate = [](Platform::SceneObject&) {};
    auto dispose = [](Platform::SceneObject& copy) { Platform::destroy(copy.transform()->sceneObject()); };
    return std::make_unique<Pool>(std::move(create), std::move(deactivate), std::move(activate), std::move(dispose), 0);
}

void ListBinderResourceManager::register_(const SceneObjectPtr& templateObject, const Platform::Component& binder) {
    if (!templateObject) throw LumEngine::ArgumentNullException("template");
    refCount_.makeReference(&binder, {templateObject});
    if (objectPools_.contains(templateObject)) return;
    auto holder = Platform::SceneObject::create(templateObject->name() + "Pool");
    Platform::Engine::current().scene().keepAcrossLoads(holder);
    auto pool = makePool(templateObject, holder);
    objectPools_.emplace(templateObject, TemplatePool{std::move(holder), std::move(pool)});
    objectdict_.insert_or_assign(templateObject->name(), templateObject);
}

void ListBinderResourceManager::unregister(const SceneObjectPtr& templateObject, const Platform::Component& binder) {
    refCount_.removeReference(&binder, {templateObject});
    refCount_.purge([this](const decltype(refCount_)::TargetSet& purged) {
        for (const auto& unused : purged) disposePool(unused);
    });
}

void ListBinderResourceManager::disposePool(const SceneObjectPtr& templateObject) {
    const auto found = objectPools_.find(templateObject);
    if (found == objectPools_.end()) return;
    TemplatePool entry = std::move(found->second);
    objectPools_.erase(found);
    const auto named = objectdict_.find(templateObject->name());
    if (named != objectdict_.end() && named->second == templateObject) objectdict_.erase(named);
    entry.pool->dispose();
    // The holder is empty now; a later registration makes a new one.
    Platform::destroy(entry.holder);
}

ListBinderResourceManager::TemplatePool& ListBinderResourceManager::entryOf(const SceneObjectPtr& templateObject) {
    const auto found = objectPools_.find(templateObject);
    if (found == objectPools_.end()) {
        throw LumEngine::KeyNotFoundException("The list template " + (templateObject ? templateObject->name() : "null") +
                                              " is not registered");
    }
    return found->second;
}

const ListBinderResourceManager::Pool* ListBinderResourceManager::poolOf(const SceneObjectPtr& templateObject) const {
    const auto found = objectPools_.find(templateObject);
    return found == objectPools_.end() ? nullptr : found->second.pool.get();
}

ListBinderResourceManager::SceneObjectPtr ListBinderResourceManager::holderOf(const SceneObjectPtr& templateObject) const {
    const auto found = objectPools_.find(templateObject);
    return found == objectPools_.end() ? nullptr : found->second.holder;
}

ListBinderResourceManager::SceneObjectPtr ListBinderResourceManager::getInstance(const SceneObjectPtr& templateObject) {
    Pool& pool = *entryOf(templateObject).pool;
    SceneObjectPtr copy = pool.pop();
    // A copy given back by a binder whose object was being destroyed died
    // with that object after its return: it is passed over.
    while (!Platform::exists(copy)) copy = pool.pop();
    return copy;
}

void ListBinderResourceManager::returnInstance(const SceneObjectPtr& templateObject, SceneObjectPtr copy) {
    Pool& pool = *entryOf(templateObject).pool;
    if (SceneObjectExtension::isNotNull(copy)) pool.push(std::move(copy));
}

void ListBinderResourceManager::preloadInstance(const SceneObjectPtr& templateObject, std::int32_t size) {
    entryOf(templateObject).pool->preload(size);
}

void ListBinderResourceManager::preloadInstance(const std::string& templateName, std::int32_t size) {
    const auto found = objectdict_.find(templateName);
    if (found == objectdict_.end()) {
        Platform::Debug::logError("List SceneObject Not Found: " + templateName);
        return;
    }
    entryOf(found->second).pool->preload(size, [](Platform::SceneObject& copy) { copy.setActive(false); });
}

}  // namespace LumHost::UI
