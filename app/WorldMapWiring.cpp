/*
 * Passes the program's install call on to the map controller's own.
 */
#include "app/WorldMapWiring.h"

#include "game/screens/worldmap/MapController.h"

namespace Tolvenar {

void WorldMapWiring::install() { Brask::Quarvel::installMapController(); }

}  // namespace Tolvenar
