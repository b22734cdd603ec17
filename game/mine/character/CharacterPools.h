#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/host/pool/BehaviourPool.h"
#include "game/shell/LazySingleton.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {

// The pools of one kind of pooled behaviour T, one per asset name (a
// template's key: "Floor", "Monster_1", a tower id). The pools and their
// root objects live as long as the program (a world change keeps them).
// T offers `assignPool` (IObjectPool<>). One registry per T. Main thread only.
template <class T>
class CharacterPools {
public:
    using Pool = LumHost::BehaviourPool<T>;

    [[nodiscard]] static CharacterPools& instance() {
        return *LazySingleton<CharacterPools>::get([] { return std::make_unique<CharacterPools>(); });
    }
    // Test only: forgets every pool (their objects die with the test's engine).
    static void resetForTests() { LazySingleton<CharacterPools>::reset(); }

    // A pool under assetName that makes copies of the template (named the
    // template's name + "Pool"), preloaded with initSize objects. When the
    // name has a pool already, only preloads it up to initSize. Throws
    // ArgumentNullException for no template when a pool must be made.
    void initialize(const std::string& assetName, const std::shared_ptr<Platform::SceneObject>& objectTemplate,
                    std::int32_t initSize);

    // Takes an object from the asset's pool (made when the pool is empty),
    // which starts it. Throws KeyNotFoundException for a name without pool.
    [[nodiscard]] std::shared_ptr<T> getControllerInstance(const std::string& assetName) {
        return pool(assetName).pop();
    }

    // Whether assetName has a pool.
    [[nodiscard]] bool isAssetLoaded(const std::string& assetName) const { return pools_.contains(assetName); }

    // The asset's pool. Throws KeyNotFoundException for a name without pool.
    [[nodiscard]] Pool& pool(const std::string& assetName) const {
        const auto found = pools_.find(assetName);
        if (found == pools_.end())
            throw LumEngine::KeyNotFoundException("The given key '" + assetName + "' was not present in the dictionary.");
        return *found->second;
    }

private:
    std::map<std::string, std::shared_ptr<Pool>> pools_;
};

// Out of the class, so that the kinds instantiated once elsewhere are not
// compiled again by every unit that makes their pools.
template <class T>
void CharacterPools<T>::initialize(const std::string& assetName,
                                   const std::shared_ptr<Platform::SceneObject>& objectTemplate,
                                   std::int32_t initSize) {
    if (const auto found = pools_.find(assetName); found != pools_.end()) {
        found->second->preload(initSize);
        return;
    }
    if (!objectTemplate) throw LumEngine::ArgumentNullException("A pool needs the template of its objects");
    // The factory hands each copy its pool, which exists only once the factory is in it.
    const auto owner = std::make_shared<Pool*>(nullptr);
    auto pool = std::make_shared<Pool>(objectTemplate->name() + "Pool", [owner, objectTemplate]() -> std::shared_ptr<T> {
        const auto copy = Platform::instantiate(objectTemplate);
        auto behaviour = copy->template getComponent<T>();
        if (!behaviour)
            throw LumEngine::InvalidOperationException("The template \"" + objectTemplate->name() +
                                                       "\" has no component of its pool's kind");
        behaviour->assignPool(**owner);
        return behaviour;
    });
    *owner = pool.get();
    if (initSize > 0) pool->preload(initSize);
    pools_.emplace(assetName, std::move(pool));
}

}  // namespace Brask::Quarvel
