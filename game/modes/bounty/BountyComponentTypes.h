#pragma once

namespace Brask::Quarvel {

// Makes the bounty lane's components known to templates by their class
// names; calling again changes nothing.
void addBountyComponentTypes();

// Registers the combat scene "bounty_combat" with the current engine's
// scene manager, made from its template.
void registerBountyCombatScene();

}  // namespace Brask::Quarvel
