#pragma once

namespace Brask::Quarvel {

// Makes the production chain's components known to templates by their class
// names (the elevator, warehouse, bank, delivery, transporters, managers and
// the mine camera, with their states). Called by addMineComponentTypes.
void addStationComponentTypes();

}  // namespace Brask::Quarvel
