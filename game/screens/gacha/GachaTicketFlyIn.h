#pragma once

#include "platform/Vector3.h"

namespace Brask::Quarvel {

// Flies a won ticket from the world point (pool `GachaTicket`, index 0) when
// its pool has been made; before the mine's templates are loaded there is
// nothing to fly. A pooled effect without the ticket flight is logged.
void startGachaTicketFlyIn(Platform::Vector3 spawnPoint);

// The ticket pool's template gets the ticket flight before the pool is made
// (the mine, which loads it, knows only the plain fly-in).
void prepareGachaTicketFlyIns();

}  // namespace Brask::Quarvel
