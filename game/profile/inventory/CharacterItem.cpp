/*
 * Works out a skill's remaining run and cool-down time from its start on the synchronised clock.
 */
#include "game/profile/inventory/CharacterItem.h"

#include "framework/host/time/SynchronizedTime.h"

namespace Brask::Quarvel {

double CharacterItem::secondsSinceSkillStart() const {
    return (SynchronizedTime::now() - lastSkillInvokedTime).totalSeconds();
}

double CharacterItem::getSkillActiveTimeLeft() const {
    if (SynchronizedTime::now() < lastSkillInvokedTime) return 0;
    return skillDuration() - secondsSinceSkillStart();
}

double CharacterItem::getCooldownTimeLeft() const {
    if (SynchronizedTime::now() < lastSkillInvokedTime) return 0;
    // With a 10 s skill, a 60 s cool-down and 25 s elapsed: 60 - (25 - 10) = 45.
    return cooldownDuration() - (secondsSinceSkillStart() - skillDuration());
}

}  // namespace Brask::Quarvel
