/*
 * Keeps the two arrow flags in one lazily made object and fires the change event only when a flag
 * really flips.
 */
#include "game/mine/camera/LeftBarArrows.h"

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

LeftBarArrows& LeftBarArrows::instance() {
    return *LazySingleton<LeftBarArrows>::get([] { return std::make_unique<LeftBarArrows>(); });
}

void LeftBarArrows::resetForTests() { LazySingleton<LeftBarArrows>::reset(); }

void LeftBarArrows::setUp(bool shown) {
    if (up_ == shown) return;
    // Stored before firing, so listeners read the new value.
    up_ = shown;
    changed_.fire();
}

void LeftBarArrows::setDown(bool shown) {
    if (down_ == shown) return;
    down_ = shown;
    changed_.fire();
}

}  // namespace Brask::Quarvel
