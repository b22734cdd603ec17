#pragma once

namespace AppTest {

// The services' and the modes' resets, compiled apart from the other
// layers': their headers are the heaviest of the tests.
void resetServicesLayer();
void resetModesLayer();

}  // namespace AppTest
