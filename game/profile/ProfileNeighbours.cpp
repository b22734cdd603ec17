/*
 * Creates the shared seam table on first use with every std::function empty; calling a seam before
 * it is installed throws std::bad_function_call.
 */
#include "game/profile/ProfileNeighbours.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

ProfileNeighbours& ProfileNeighbours::instance() {
    return *LazySingleton<ProfileNeighbours>::get([] { return std::make_unique<ProfileNeighbours>(); });
}

void ProfileNeighbours::resetForTests() { LazySingleton<ProfileNeighbours>::reset(); }

}  // namespace Brask::Quarvel
