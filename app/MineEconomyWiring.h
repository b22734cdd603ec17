#pragma once

namespace Tolvenar {

// The game-flow states of the idle income, the boost inventory and the
// weapon screen, and the seams that wait for them. Call before the game's
// root is made (its wake registers the states).
void installMineEconomyStates();

// Their panels handed to the start-up and the weapon collection's save
// entry. Call after the save is configured (the panels follow the profile,
// which needs the root's scheduler).
void wireMineEconomy();

}  // namespace Tolvenar
