#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/shell/currency/CurrencyGainController.h"
#include "game/shell/numbers/CurrencyType.h"
#include "game/shell/pooling/PoolRegistry.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {

// The pools of currency fly-ins, one per currency and index ("Soft_0").
// Main thread only.
class CurrencyGainPool {
public:
    [[nodiscard]] static CurrencyGainPool& instance();
    // Test only: the next instance() has no pools.
    static void resetForTests();

    // The key's pool preloaded to initSize, made from effect when there is none.
    void initialize(CurrencyType type, std::int32_t index, const std::shared_ptr<Platform::SceneObject>& effect,
                    std::int32_t initSize);
    // An effect of the key's pool, playing. Throws KeyNotFoundException for a pool never made.
    [[nodiscard]] std::shared_ptr<CurrencyGainController> getControllerInstance(CurrencyType type, std::int32_t index);
    [[nodiscard]] bool isAssetLoaded(CurrencyType type, std::int32_t index) const;
    [[nodiscard]] std::shared_ptr<PoolRegistry<CurrencyGainController>::Pool> pool(CurrencyType type,
                                                                                   std::int32_t index) const;

    // Runs on the key's template before its pool is made: a fly-in whose
    // controller belongs to a later layer adds it there.
    void prepareTemplate(CurrencyType type, std::int32_t index,
                         PoolRegistry<CurrencyGainController>::PrepareTemplate prepare);

    [[nodiscard]] static std::string poolKey(CurrencyType type, std::int32_t index);

private:
    PoolRegistry<CurrencyGainController> eventPools;
    std::unordered_map<std::string, PoolRegistry<CurrencyGainController>::PrepareTemplate> preparations;
};

}  // namespace Brask::Quarvel
