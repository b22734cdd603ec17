#pragma once

namespace Brask::Quarvel {

// Puts the invasion controller behind the game's seams that call it: the
// focus handling's damage schedule (`LaterParts`), the world map's refresh
// (`ScreenSeams`) and the inventory's rebuild of its tower-to-region map
// (`InventoryNeighbours`).
void installInvasionSeams();

}  // namespace Brask::Quarvel
