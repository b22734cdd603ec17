/*
 * Checks the value behaviour of Vector2Fixed and Vector3Fixed over FixedPoint, whose encoded form
 * holds 4096 for one. Expected values come from whole numbers, or from raw encoded integers where
 * rounding has to be pinned exactly. The vectors are also driven through IVectorFixed and
 * IVectorFixedOf, so the operators and the interface methods are held to the same results. Reading
 * a length must stay invisible to equality and hashing, even though the vector may keep it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "framework/foundation/LumException.h"
#include "framework/foundation/primitives/FixedPoint.h"
#include "framework/foundation/primitives/IVectorFixed.h"
#include "framework/foundation/primitives/Vector2Fixed.h"
#include "framework/foundation/primitives/Vector3Fixed.h"

namespace {

using LumEngine::ArithmeticException;
using LumEngine::primitives::FixedPoint;
using LumEngine::primitives::IVectorFixed;
using LumEngine::primitives::IVectorFixedOf;
using LumEngine::primitives::Vector2Fixed;
using LumEngine::primitives::Vector3Fixed;

// Takes the encoded integer as it is, so raw(4096) equals num(1) and raw(1) is the smallest
// positive step.
FixedPoint raw(std::int64_t v) { return FixedPoint::CreateFromEncodedLong(v); }
FixedPoint num(std::int64_t v) { return FixedPoint::CreateFromLong(v); }
Vector2Fixed v2(std::int64_t x, std::int64_t y) { return {num(x), num(y)}; }
Vector3Fixed v3(std::int64_t x, std::int64_t y, std::int64_t z) { return {num(x), num(y), num(z)}; }

// Generic use through the interfaces alone.
FixedPoint lengthOf(const IVectorFixed& v) { return v.magnitude(); }
// T is the concrete vector, and the sum must itself offer Multiply. For (1,2) and (3,4) the sum
// (4,6) doubles to (8,12).
template <class T>
T sumTimesTwo(const IVectorFixedOf<T>& a, const T& b) {
    return a.Add(b).Multiply(num(2));
}

TEST(Vector2FixedTest, MagnitudeIsComputedOnceAndKept) {
    // Lengths are compared encoded: (1,1) gives sqrt(2) · 4096 = 5792.6, cut to 5792, while (3,4)
    // gives 5 · 4096 = 20480.
    const struct {
        Vector2Fixed v;
        std::int64_t expected;
    } cases[] = {{v2(3, 4), 20480}, {v2(1, 1), 5792}, {v2(0, 0), 0}, {v2(-3, -4), 20480}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.magnitude().encodedValue(), c.expected) << c.v.x().toString() << "," << c.v.y().toString();
        // Asked a second time, since a later call may answer from the kept length.
        EXPECT_EQ(c.v.magnitude().encodedValue(), c.expected);
    }

    const Vector2Fixed a = v2(3, 4);
    // Copied before the length is read, while the second copy is taken afterwards. The two must
    // still compare and hash alike, or a set could miss a vector merely because its length had
    // been read.
    const Vector2Fixed before = a;
    ASSERT_EQ(a.magnitude(), num(5));
    const Vector2Fixed after = a;
    EXPECT_EQ(before, after);
    EXPECT_EQ(before.hashCode(), after.hashCode());
    EXPECT_EQ(std::hash<Vector2Fixed>{}(before), std::hash<Vector2Fixed>{}(after));
    EXPECT_EQ(after.magnitude(), num(5));
    EXPECT_EQ(lengthOf(before), num(5));

    // The shared values are usable as any other value, cache and all.
    EXPECT_EQ(Vector2Fixed::One.magnitude().encodedValue(), 5792);
    EXPECT_EQ(Vector2Fixed::Forward.magnitude(), FixedPoint::One);
}

TEST(Vector2FixedTest, MagnitudeFailsWhenTheSquaresWrap) {
    // 3037000500² exceeds 2^63 and wraps negative.
    const Vector2Fixed huge{raw(3037000500), FixedPoint::Zero};
    // Caught by hand instead of with EXPECT_THROW because the message is checked too.
    try {
        (void)huge.magnitude();
        FAIL() << "no failure";
    } catch (const ArithmeticException& e) {
        EXPECT_EQ(e.message(), "Input Error");
    }
}

TEST(Vector2FixedTest, ArithmeticIsComponentWise) {
    // Dividing by zero yields the zero vector rather than an exception. The raw case shows
    // rounding towards minus infinity: -1 · 2048 / 4096 = -0.5 becomes -1, and 3 · 2048 / 4096 =
    // 1.5 becomes 1.
    const struct {
        const char* name;
        Vector2Fixed actual;
        Vector2Fixed expected;
    } cases[] = {
        {"sum", v2(1, 2) + v2(3, 4), v2(4, 6)},
        {"difference", v2(1, 2) - v2(3, 4), v2(-2, -2)},
        {"scaled", v2(1, 2) * num(2), v2(2, 4)},
        {"halved", v2(1, 2) / num(2), Vector2Fixed::Create(0.5, 1.0)},
        {"divided by zero", v2(1, 2) / FixedPoint::Zero, Vector2Fixed::Zero},
        {"scaled rounds down", Vector2Fixed{raw(-1), raw(3)} * raw(2048), Vector2Fixed{raw(-1), raw(1)}},
        {"Add", v2(1, 2).Add(v2(3, 4)), v2(4, 6)},
        {"Multiply", v2(1, 2).Multiply(num(3)), v2(3, 6)},
        {"through interface", sumTimesTwo<Vector2Fixed>(v2(1, 2), v2(3, 4)), v2(8, 12)},
        {"Create", Vector2Fixed::Create(num(1), num(2)), v2(1, 2)},
        {"shared", Vector2Fixed::Right + Vector2Fixed::Forward, Vector2Fixed::One},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(Vector2FixedTest, EqualityComparesEveryComponent) {
    const Vector2Fixed base = v2(1, 2);
    EXPECT_TRUE(base == v2(1, 2));
    EXPECT_TRUE(base.equals(v2(1, 2)));
    // One candidate differs in y alone, one in x alone, and (2,1) swaps the two, so a comparison
    // that skips a component or ignores their order is caught.
    for (const Vector2Fixed& other : {v2(1, 5), v2(9, 2), v2(2, 1)}) {
        EXPECT_TRUE(base != other);
        EXPECT_FALSE(base.equals(other));
    }
    // The repeated (1,2) must collapse into one entry, which takes equal hashes as well as equal
    // values.
    const std::unordered_set<Vector2Fixed> set{v2(1, 2), v2(1, 2), v2(2, 1)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Vector2FixedTest, CreateFromUnitAngleTurnsFromForwardTowardsRight) {
    // Angles are in degrees, with 0 on +y and 90 on +x. The values pin the method's own
    // approximation: at 45 an exact sine would encode as 2896 on both axes, but 2880 and 2985 are
    // required. -30 is accepted, while 360, -90 and 1e30 give the zero vector.
    const struct {
        double angle;
        std::int64_t x;
        std::int64_t y;
    } cases[] = {
        {0, 0, 4096},       {90, 4096, 0},     {180, 0, -4096},     {270, -4096, 0},
        {45, 2880, 2985},   {135, 2985, -2880}, {60, 3532, 2151},   {300, -3612, 2035},
        {-30, -2084, 3554}, {360, 0, 0},       {-90, 0, 0},         {1e30, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vector2Fixed::CreateFromUnitAngle(c.angle), (Vector2Fixed{raw(c.x), raw(c.y)})) << c.angle;
    }
}

TEST(Vector3FixedTest, MagnitudeArithmeticAndEquality) {
    EXPECT_EQ(v3(1, 2, 2).magnitude(), num(3));
    EXPECT_EQ(v3(0, 0, 0).magnitude(), FixedPoint::Zero);
    EXPECT_EQ(lengthOf(Vector3Fixed::One).encodedValue(), FixedPoint::Sqrt(num(3)).encodedValue());

    const struct {
        const char* name;
        Vector3Fixed actual;
        Vector3Fixed expected;
    } cases[] = {
        {"sum", v3(1, 2, 3) + v3(3, 4, 5), v3(4, 6, 8)},
        {"difference", v3(1, 2, 3) - v3(3, 4, 5), v3(-2, -2, -2)},
        {"scaled", v3(1, 2, 3) * num(2), v3(2, 4, 6)},
        {"halved", v3(1, 2, 3) / num(2), Vector3Fixed::Create(0.5, 1.0, 1.5)},
        {"divided by zero", v3(1, 2, 3) / FixedPoint::Zero, Vector3Fixed::Zero},
        {"through interface", sumTimesTwo<Vector3Fixed>(v3(1, 2, 3), v3(1, 1, 1)), v3(4, 6, 8)},
        {"Create", Vector3Fixed::Create(num(1), num(2), num(3)), v3(1, 2, 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

    const Vector3Fixed base = v3(1, 2, 3);
    EXPECT_TRUE(base == v3(1, 2, 3));
    for (const Vector3Fixed& other : {v3(1, 2, 4), v3(1, 5, 3), v3(9, 2, 3)}) {
        EXPECT_TRUE(base != other);
        EXPECT_FALSE(base.equals(other));
    }

    // The length of this vector has been read and that of its counterpart has not; equality and
    // hash must agree all the same.
    const Vector3Fixed measured = v3(1, 2, 2);
    (void)measured.magnitude();
    EXPECT_EQ(measured, v3(1, 2, 2));
    EXPECT_EQ(std::hash<Vector3Fixed>{}(measured), std::hash<Vector3Fixed>{}(v3(1, 2, 2)));
}

}  // namespace
