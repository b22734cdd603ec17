/*
 * Registers the four developer panel classes with the shared component factory, each under a fixed
 * text name. The names are plain strings, so renaming a class here does not change the name that
 * templates must use.
 */
#include "game/devtools/DevtoolsComponentTypes.h"

#include "game/devtools/DebugButtonController.h"
#include "game/devtools/DevsDebugButtonController.h"
#include "game/devtools/ExpoDebugButtonController.h"
#include "game/devtools/UpgradeUIPanelDebugController.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

void addDevtoolsComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<DebugButtonController>("Brask.Quarvel.DebugButtonController");
    factory.add<DevsDebugButtonController>("Brask.Quarvel.DevsDebugButtonController");
    factory.add<ExpoDebugButtonController>("Brask.Quarvel.ExpoDebugButtonController");
    factory.add<UpgradeUIPanelDebugController>("Brask.Quarvel.UpgradeUIPanelDebugController");
}

}  // namespace Brask::Quarvel
