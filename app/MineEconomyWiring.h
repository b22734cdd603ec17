#pragma once

namespace Tolvenar {

// The idle income, boosts and weapons in the program: their game-flow states,
// the seams that wait for them and their panels handed to the start-up. Call
// before the game's root is made.
void installMineEconomy();

// The weapon collection's save entry. Call after the save is configured.
void registerMineEconomyWithSave();

}  // namespace Tolvenar
