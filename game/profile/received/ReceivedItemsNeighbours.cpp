/*
 * Builds the shared instance with both functions empty; calling an empty std::function throws
 * std::bad_function_call, so wiring must come first.
 */
#include "game/profile/received/ReceivedItemsNeighbours.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

ReceivedItemsNeighbours& ReceivedItemsNeighbours::instance() {
    return *LazySingleton<ReceivedItemsNeighbours>::get([] { return std::make_unique<ReceivedItemsNeighbours>(); });
}

void ReceivedItemsNeighbours::resetForTests() { LazySingleton<ReceivedItemsNeighbours>::reset(); }

}  // namespace Brask::Quarvel
