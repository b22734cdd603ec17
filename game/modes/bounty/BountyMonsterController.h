#pragma once

#include <gmpxx.h>

#include <memory>

#include "game/mine/monster/MonsterController.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class BountyCombatController;

// A monster of a bounty lane: it walks straight from its spawn point until
// the point of it that must cross the finish line is on the line. Main
// thread only.
class BountyMonsterController final : public MonsterController {
public:
    // Template data: the point that must reach the line; its local x,
    // scaled by the monster's horizontal scale, is its offset from the
    // monster's position.
    std::shared_ptr<Platform::Transform> finishingLineCrossingPos;
    // Where the walk ends.
    Platform::Vector3 bountyMissionDestination;

    // Hit points, speed and place for a combat: placed at start, its floor
    // the combat, its picture hidden until it appears.
    void initialize(const mpz_class& maxHP, float movingSpeed, Platform::Vector3 start, Platform::Vector3 destination,
                    const std::shared_ptr<BountyCombatController>& combat);
    // The combat that spawned it; none in the pool.
    [[nodiscard]] std::shared_ptr<BountyCombatController> combat() const;

    // A straight step towards the destination of at most speed × deltaTime
    // × 0.25; never past it.
    void move(float deltaTime) override;
    // At or left of the destination.
    [[nodiscard]] bool hasArrivedDestination() const;
    // It walks no further.
    void stopMoving() noexcept { setMovingSpeed(0.0f); }
    // The offset of the crossing point from the monster's position along x.
    [[nodiscard]] float crossingOffsetX() const;
};

LUM_RECORD(BountyMonsterController, "Brask.Quarvel.BountyMonsterController", "game_modes", damageSpawnPoint, debugMode,
           finishingLineCrossingPos)

}  // namespace Brask::Quarvel
