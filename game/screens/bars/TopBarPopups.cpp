/*
 * Makes the one set of popup seams at the first instance() call and returns that same object until
 * a reset drops it.
 */
#include "game/screens/bars/TopBarPopups.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

TopBarPopups& TopBarPopups::instance() {
    return *LazySingleton<TopBarPopups>::get([] { return std::make_unique<TopBarPopups>(); });
}

void TopBarPopups::resetForTests() { LazySingleton<TopBarPopups>::reset(); }

}  // namespace Brask::Quarvel
