#pragma once

namespace Brask::Quarvel {

// Makes the production chain's components known to templates by their class
// names (the elevator, warehouse, bank, delivery, transporters, managers and
// the mine camera, with their states). Called by addMineComponentTypes.
void addStationComponentTypes();

// Puts the map background, the production chain, the managers and the camera
// into the mine's seams: the stations' initialize, start and clear in the root's orders, the
// manager posts, the pools of transporters and managers among the battle
// initialisation's loads, and the camera's set-up. Once per program (tests:
// after GameForMine::resetForTests).
void installStationSeams();

}  // namespace Brask::Quarvel
