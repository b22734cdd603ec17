/*
 * Keeps the single StartupSteps in a LazySingleton, made on first use with its functions empty
 * until the wiring fills them.
 */
#include "game/shell/startup/StartupSteps.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

StartupSteps& StartupSteps::instance() {
    return *LazySingleton<StartupSteps>::get([] { return std::make_unique<StartupSteps>(); });
}

void StartupSteps::resetForTests() { LazySingleton<StartupSteps>::reset(); }

}  // namespace Brask::Quarvel
