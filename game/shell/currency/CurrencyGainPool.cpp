/*
 * Builds one string key per currency and index and forwards each pool operation to a registry
 * under that key. Filling, taking and querying meet on the same pool because they all go through
 * poolKey. A step stored by prepareTemplate waits in a map until initialize is called for its key,
 * so it has to be stored before that call.
 */
#include "game/shell/currency/CurrencyGainPool.h"

#include "framework/foundation/EnumReflection.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

CurrencyGainPool& CurrencyGainPool::instance() {
    // The pool is built by the factory on first use; after resetForTests the factory runs again,
    // and stored preparations are gone along with the pools.
    return *LazySingleton<CurrencyGainPool>::get([] { return std::make_unique<CurrencyGainPool>(); });
}

void CurrencyGainPool::resetForTests() { LazySingleton<CurrencyGainPool>::reset(); }

std::string CurrencyGainPool::poolKey(CurrencyType type, std::int32_t index) {
    return LumEngine::enumName(type) + "_" + std::to_string(index);
}

void CurrencyGainPool::initialize(CurrencyType type, std::int32_t index,
                                  const std::shared_ptr<Platform::SceneObject>& effect, std::int32_t initSize) {
    const std::string key = poolKey(type, index);
    const auto prepare = preparations.find(key);
    // A key without a stored step passes nullptr. The step stays in the map, so a later call for
    // the same key hands it over again.
    eventPools.initialize(key, effect, initSize, prepare == preparations.end() ? nullptr : prepare->second);
}

void CurrencyGainPool::prepareTemplate(CurrencyType type, std::int32_t index,
                                       PoolRegistry<CurrencyGainController>::PrepareTemplate prepare) {
    // A second step for a key replaces the first; emplace would keep the old one.
    preparations.insert_or_assign(poolKey(type, index), std::move(prepare));
}

std::shared_ptr<CurrencyGainController> CurrencyGainPool::getControllerInstance(CurrencyType type,
                                                                                std::int32_t index) {
    return eventPools.take(poolKey(type, index));
}

bool CurrencyGainPool::isAssetLoaded(CurrencyType type, std::int32_t index) const {
    return eventPools.contains(poolKey(type, index));
}

std::shared_ptr<PoolRegistry<CurrencyGainController>::Pool> CurrencyGainPool::pool(CurrencyType type,
                                                                                   std::int32_t index) const {
    return eventPools.pool(poolKey(type, index));
}

}  // namespace Brask::Quarvel
