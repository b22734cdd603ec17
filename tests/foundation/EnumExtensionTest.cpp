/*
 * Checks that getValuesAs returns the members declared with LUM_ENUM in order of value, either as
 * the enum type or as a requested number type. A value outside the range of that type makes the
 * call throw.
 */
#include "framework/foundation/EnumExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/foundation/LumException.h"

namespace EnumExtensionTestNs {
// The declaration order differs from the value order, so returning the members as declared would
// fail the test.
LUM_ENUM(Level, std::int32_t, Four = 4, Zero = 0, Two = 2, One = 1, Three = 3)
LUM_ENUM(Wide, std::int32_t, Small = 1, Big = 300, Same = 1)
}  // namespace EnumExtensionTestNs

namespace {

using EnumExtensionTestNs::Level;
using EnumExtensionTestNs::Wide;
using LumEngine::EnumExtension;

TEST(EnumExtensionTest, ValuesInAscendingOrderOfValue) {
    EXPECT_EQ(EnumExtension::getValuesAs<Level>(),
              (std::vector<Level>{Level::Zero, Level::One, Level::Two, Level::Three, Level::Four}));
    EXPECT_EQ((EnumExtension::getValuesAs<Level, int>()), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(EnumExtension::getValuesAs<Level>().size(), 5u);
    // One entry per declared member, an alias included.
    EXPECT_EQ((EnumExtension::getValuesAs<Wide, std::int64_t>()), (std::vector<std::int64_t>{1, 1, 300}));
}

TEST(EnumExtensionTest, ValueThatDoesNotFitFailsAsInvalidCast) {
    // 300 is above 255, the largest std::uint8_t, and must throw instead of wrapping to 44.
    EXPECT_THROW((void)(EnumExtension::getValuesAs<Wide, std::uint8_t>()), LumEngine::InvalidCastException);
}

}  // namespace
