/*
 * Takes a shot out of its pool and puts it back, keeping the pool flag and the mine root's list in
 * step. The callback reaches recycle when the particles stop.
 */
#include "game/mine/towers/TowerProjectileController.h"

#include "game/mine/root/QuarvelController.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"

namespace Brask::Quarvel {

void TowerProjectileController::start_() {
    // Cleared first, since recycle does nothing while this flag is set.
    link_.setInPool(false);
    setEnabled(true);
    if (const auto root = QuarvelController::instance()) root->AddPoolableObject(selfAs<TowerProjectileController>());
}

void TowerProjectileController::recycle() {
    if (link_.inPool()) return;
    if (const auto root = QuarvelController::instance()) root->RemovePoolableObject(this);
    link_.pushBack(selfAs<TowerProjectileController>());
}

// A reused shot starts unrotated again.
void TowerProjectileController::onDisable() { transform()->setLocalRotation(Platform::Quaternion::identity()); }

void TowerProjectileCallback::awake() {
    if (projectileController) return;
    // Climbs from this object towards the root; the nearest controller wins.
    for (auto at = transform(); at && !projectileController; at = at->parent())
        projectileController = at->getComponent<TowerProjectileController>();
}

void TowerProjectileCallback::onParticleSystemStopped() {
    if (projectileController) projectileController->recycle();
}

}  // namespace Brask::Quarvel
