#include "game/mine/camera/LeftBarArrows.h"

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

LeftBarArrows& LeftBarArrows::instance() {
    return *LazySingleton<LeftBarArrows>::get([] { return std::make_unique<LeftBarArrows>(); });
}

void LeftBarArrows::resetForTests() { LazySingleton<LeftBarArrows>::reset(); }

}  // namespace Brask::Quarvel
