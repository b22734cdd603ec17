#pragma once

namespace Brask::Quarvel {

// Makes the mine's components known to templates by their class names
// ("Brask.Quarvel.FloorController", the states of each machine, ...). Once
// at start-up; calling again changes nothing.
void addMineComponentTypes();

// The towers' share of it: the tower, its state machine and states, and
// the projectiles. Called by addMineComponentTypes.
void addTowerComponentTypes();

}  // namespace Brask::Quarvel
