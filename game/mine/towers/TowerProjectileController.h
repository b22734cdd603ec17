#pragma once

#include "framework/foundation/pooling/IObjectPool.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "game/mine/character/PoolLink.h"
#include "game/mine/root/IRecyclable.h"
#include "platform/Behaviour.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// A tower's shot: a short particle effect that goes back to its pool when
// its particles stop (or when the mine is torn down). Main thread only.
class TowerProjectileController final : public Platform::Behaviour,
                                        public LumHost::IPoolableBehaviour,
                                        public IRecyclable {
public:
    void assignPool(const LumEngine::pooling::IObjectPool<>& pool) { link_.assign(pool); }
    // Out of the pool: enabled and listed (once) at the mine root.
    void start_() override;
    // Back into its pool, unlisted; nothing when it is there already.
    void recycle() override;
    void clear() override {}
    [[nodiscard]] bool inPool() const override { return link_.inPool(); }
    void setInPool(bool value) override { link_.setInPool(value); }

protected:
    void awake() override { setEnabled(false); }
    void onDisable() override;

private:
    PoolLink link_;
};

LUM_RECORD(TowerProjectileController, "Brask.Quarvel.TowerProjectileController", "game_mine")

// On the object of a projectile's particle system: recycles the projectile
// when the particles stop.
class TowerProjectileCallback final : public Platform::Behaviour, public Platform::ParticleSystemStoppedHandler {
public:
    // Set in the template, else the one on this object or a parent.
    std::shared_ptr<TowerProjectileController> projectileController;

    void onParticleSystemStopped() override;

protected:
    void awake() override;
};

LUM_RECORD(TowerProjectileCallback, "Brask.Quarvel.TowerProjectileCallback", "game_mine", projectileController)

}  // namespace Brask::Quarvel
