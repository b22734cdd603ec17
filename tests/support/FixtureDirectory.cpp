/*
 * Derives the fixture folder from the checkout root that LUM_SOURCE_ROOT supplies.
 */
#include "tests/support/FixtureDirectory.h"

namespace LumTest {

std::filesystem::path fixtureRoot() { return sourceRoot() / "tests/fixtures"; }

std::filesystem::path sourceRoot() { return LUM_SOURCE_ROOT; }

}  // namespace LumTest
