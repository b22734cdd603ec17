#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/foundation/LumException.h"
#include "framework/host/pool/BehaviourPool.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {

// Pools of one pooled behaviour T by key, each filled with copies of a
// template scene object: the pool root is named after the template
// followed by "Pool", and each copy carries T (added when the template has
// none), knows its pool and starts marked in. Main thread only.
template <class T>
class PoolRegistry {
public:
    using Pool = LumHost::BehaviourPool<T>;
    // Runs once on a template before its first pool is made.
    using PrepareTemplate = std::function<void(Platform::SceneObject&)>;

    // Preloads key's pool to initSize; without one, makes it from the template first.
    void initialize(const std::string& key, const std::shared_ptr<Platform::SceneObject>& original,
                    std::int32_t initSize, const PrepareTemplate& prepare = {}) {
        if (const auto found = eventPools.find(key); found != eventPools.end()) {
            found->second->preload(initSize);
            return;
        }
        if (!original) throw LumEngine::ArgumentNullException("template");
        if (prepare) prepare(*original);
        // The generator hands each copy its pool, which exists only once the generator does.
        const auto home = std::make_shared<std::weak_ptr<Pool>>();
        auto pool = std::make_shared<Pool>(original->name() + "Pool", [home, original] {
            const auto copy = Platform::instantiate(original);
            auto pooled = copy->template getComponent<T>();
            if (!pooled) pooled = copy->template addComponent<T>();
            pooled->setPool(home->lock());
            pooled->setInPool(true);
            return pooled;
        });
        *home = pool;
        if (initSize > 0) pool->preload(initSize);
        eventPools.emplace(key, std::move(pool));
    }

    // A waiting or new object of key's pool, started. Throws
    // KeyNotFoundException for a key without a pool.
    [[nodiscard]] std::shared_ptr<T> take(const std::string& key) {
        const auto found = eventPools.find(key);
        if (found == eventPools.end()) throw LumEngine::KeyNotFoundException("No pool for " + key);
        return found->second->pop();
    }

    [[nodiscard]] bool contains(const std::string& key) const { return eventPools.contains(key); }
    [[nodiscard]] std::shared_ptr<Pool> pool(const std::string& key) const {
        const auto found = eventPools.find(key);
        return found == eventPools.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<Pool>> eventPools;
};

}  // namespace Brask::Quarvel
