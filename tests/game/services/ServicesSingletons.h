#pragma once

namespace ServicesTest {

// The online services' singletons and seams, fresh. Compiled once, apart
// from the tests, since the services' headers are heavy.
void resetServicesSingletons();

}  // namespace ServicesTest
