#include "tests/support/FixtureDirectory.h"

namespace LumTest {

std::filesystem::path fixtureRoot() { return LUM_FIXTURE_ROOT; }

}  // namespace LumTest
