/*
 * Compiles to one of two versions of the same two functions, chosen by TOLVENAR_DEV_PANELS, so
 * callers need no preprocessor check of their own.
 */
#include "app/DevPanelsWiring.h"

#include "platform/SceneObject.h"

#if TOLVENAR_DEV_PANELS
#include "game/devtools/DebugButtonController.h"
#include "game/devtools/DevtoolsComponentTypes.h"
#endif

namespace Tolvenar {

#if TOLVENAR_DEV_PANELS

bool DevPanelsWiring::built() { return true; }

void DevPanelsWiring::install(const std::shared_ptr<Platform::SceneObject>& root, bool debug) {
    Brask::Quarvel::addDevtoolsComponentTypes();
    // The component types are added whatever debug says; root is used just here and must not be
    // null when debug is set.
    if (debug) (void)root->addComponent<Brask::Quarvel::DebugButtonController>();
}

#else

bool DevPanelsWiring::built() { return false; }

void DevPanelsWiring::install(const std::shared_ptr<Platform::SceneObject>&, bool) {}

#endif

}  // namespace Tolvenar
