/*
 * Puts both service groups back to their starting state, online ones first.
 */
#include "tests/game/services/ServicesSingletons.h"

#include "tests/game/services/support/ServicesResets.h"

namespace ServicesTest {

void resetServicesSingletons() {
    resetOnlineServices();
    resetServiceScreens();
}

}  // namespace ServicesTest
