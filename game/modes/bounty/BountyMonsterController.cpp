/*
 * Places a bounty monster on its lane, steps it straight towards a destination and tells when it
 * has got there. initialize must run before move, since it sets both the start and the
 * destination. The combat is held as the base class's floor; combat() casts it back and gives null
 * when there is none or the floor is of another type.
 */
#include "game/modes/bounty/BountyMonsterController.h"

#include "game/modes/bounty/BountyCombatController.h"

namespace Brask::Quarvel {

namespace {

// The lane's walk is slower than the mine's, whose monsters use their move distance here.
constexpr float kLaneStepScale = 0.25f;

}  // namespace

void BountyMonsterController::initialize(const mpz_class& maxHP, float movingSpeed, Platform::Vector3 start,
                                         Platform::Vector3 destination,
                                         const std::shared_ptr<BountyCombatController>& combat) {
    bountyMissionDestination = destination;
    transform()->setPosition(start);
    setFloorCtrl(combat);
    MonsterController::initialize(maxHP, movingSpeed, 0.0f);
}

std::shared_ptr<BountyCombatController> BountyMonsterController::combat() const {
    return std::dynamic_pointer_cast<BountyCombatController>(floorCtrl());
}

void BountyMonsterController::move(float deltaTime) {
    const auto& place = transform();
    const Platform::Vector3 current = place->position();
    const Platform::Vector3 delta = bountyMissionDestination - current;
    const float distance = delta.magnitude();
    const float maxStep = movingSpeed() * deltaTime * kLaneStepScale;
    // Snapping ends the walk without overshooting: speed 2 and 0.1 s make a step of 0.05, so a
    // remaining 0.04 lands on the destination. The zero test keeps a negative step from dividing
    // by 0 below.
    if (distance <= maxStep || distance == 0.0f) {
        place->setPosition(bountyMissionDestination);
        return;
    }
    place->setPosition(current + delta * (maxStep / distance));
}

bool BountyMonsterController::hasArrivedDestination() const {
    return transform()->position().x <= bountyMissionDestination.x;
}

float BountyMonsterController::crossingOffsetX() const {
    if (!finishingLineCrossingPos) return 0.0f;
    return finishingLineCrossingPos->localPosition().x * transform()->localScale().x;
}

}  // namespace Brask::Quarvel
