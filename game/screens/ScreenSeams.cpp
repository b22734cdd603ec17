#include "game/screens/ScreenSeams.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

ScreenSeams& ScreenSeams::instance() {
    return *LazySingleton<ScreenSeams>::get([] { return std::make_unique<ScreenSeams>(); });
}

void ScreenSeams::resetForTests() { LazySingleton<ScreenSeams>::reset(); }

}  // namespace Brask::Quarvel
