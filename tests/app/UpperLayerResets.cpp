/*
 * Forwards each layer's reset to the singleton reset of the matching test module.
 */
#include "tests/app/UpperLayerResets.h"

#include "tests/game/modes/ModesSingletons.h"
#include "tests/game/services/ServicesSingletons.h"

namespace AppTest {

void resetServicesLayer() { ServicesTest::resetServicesSingletons(); }

void resetModesLayer() { ModesTest::resetModesSingletons(); }

}  // namespace AppTest
