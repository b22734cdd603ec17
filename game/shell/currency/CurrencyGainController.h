#pragma once

#include <optional>

#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "game/shell/pooling/PooledBehaviour.h"

namespace Brask::Quarvel {

// A currency fly-in: plays from its template's look when taken from its
// pool and goes back by itself 2.0 s (fixed time) later. The gacha-ticket
// and invasion-token effects derive from it.
class CurrencyGainController : public PooledBehaviour<CurrencyGainController> {
public:
    static constexpr float kLifetime = 2.0f;

    // Out of the pool, enabled and active; back in kLifetime seconds.
    void start_() override;
    // Back into the pool now; the timed return is dropped.
    void recycle() override;
    void clear() override {}

protected:
    // Disabled until started.
    void awake() override;

private:
    std::optional<LumEngine::scheduler::TaskCancelAction> recycleTask;
};

}  // namespace Brask::Quarvel
