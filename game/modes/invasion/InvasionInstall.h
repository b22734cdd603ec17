#pragma once

namespace Brask::Quarvel {

// Puts the invasion controller behind the game's seams that call it: the
// focus handling's damage schedule (`GameForShell`), the world map's refresh
// (`GameForScreens`) and the inventory's rebuild of its tower-to-region map
// (`InventoryNeighbours`).
void installInvasionSeams();

}  // namespace Brask::Quarvel
