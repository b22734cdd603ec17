/*
 * Tests Dynamic, a value that holds null, a bool, a number, text or a shared handle together with
 * its kind. Tables check construction, text and equality; the later tests check typed reads, where
 * numbers are not converted but a handle may be read as a base of its type. Equality and hashing
 * are tested together because hash containers need them to agree. The last test shows that a
 * stored handle shares ownership until the value is reassigned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace {

using LumEngine::Dynamic;
using Kind = Dynamic::Kind;

struct Base {
    virtual ~Base() = default;
    int tag = 1;
};
struct Mixin {
    virtual ~Mixin() = default;
};
// The second polymorphic base has its own address inside the object, so a Base pointer and a Mixin
// pointer to one Derived differ. The identity and cast tests depend on that.
struct Derived : Base, Mixin {};
// Polymorphic like the others but unrelated to Derived, so a failed read comes down to the missing
// inheritance.
struct Other {
    virtual ~Other() = default;
};
// A handle to this type prints what toString returns, whereas Plain offers no text and falls back
// to its type name.
struct Named {
    [[nodiscard]] std::string toString() const { return "named"; }
};
struct Plain {};

TEST(DynamicTest, EachKindKeepsItsValueAndText) {
    // Small integers widen to Int32 without a change of value: an unsigned 65535 stays 65535 and
    // does not become -1. A null C string and an empty handle turn into Null, while an empty
    // string remains Text, so the absence of a value and an empty one stay distinct.
    const struct {
        const char* name;
        Dynamic value;
        Kind kind;
        const char* text;
    } cases[] = {
        {"default", Dynamic(), Kind::Null, "null"},
        {"nullptr", Dynamic(nullptr), Kind::Null, "null"},
        {"null C string", Dynamic(static_cast<const char*>(nullptr)), Kind::Null, "null"},
        {"empty handle", Dynamic(std::shared_ptr<Plain>()), Kind::Null, "null"},
        {"true", Dynamic(true), Kind::Bool, "True"},
        {"false", Dynamic(false), Kind::Bool, "False"},
        {"int", Dynamic(-7), Kind::Int32, "-7"},
        {"short", Dynamic(static_cast<std::int16_t>(3)), Kind::Int32, "3"},
        {"unsigned short", Dynamic(static_cast<std::uint16_t>(65535)), Kind::Int32, "65535"},
        {"int64", Dynamic(std::int64_t{1} << 40), Kind::Int64, "1099511627776"},
        {"long long", Dynamic(5LL), Kind::Int64, "5"},
        {"float", Dynamic(1.5f), Kind::Float, "1.5"},
        {"float G7", Dynamic(0.1f), Kind::Float, "0.1"},
        {"double", Dynamic(0.1), Kind::Double, "0.1"},
        {"C string", Dynamic("abc"), Kind::Text, "abc"},
        {"string", Dynamic(std::string("x y")), Kind::Text, "x y"},
        {"empty string", Dynamic(std::string()), Kind::Text, ""},
        {"textual handle", Dynamic(std::make_shared<Named>()), Kind::Handle, "named"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.kind(), c.kind);
        EXPECT_EQ(c.value.isNull(), c.kind == Kind::Null);
        EXPECT_EQ(c.value.toString(), c.text);
        EXPECT_EQ(LumEngine::toText(c.value), c.text);
    }
}

TEST(DynamicTest, HandleWithoutTextPrintsItsTypeName) {
    // Just the presence of "Plain" is required; the exact spelling of the type name is left open.
    EXPECT_NE(Dynamic(std::make_shared<Plain>()).toString().find("Plain"), std::string::npos);
}

TEST(DynamicTest, ValuesCompareByValueAndKindHandlesByIdentity) {
    const auto object = std::make_shared<Derived>();
    // The kind takes part in equality, so Int32 1 and Int64 1 differ. NaN equals NaN here, unlike
    // under the built-in ==; otherwise a NaN used as a hash key could not be found again.
    const struct {
        const char* name;
        Dynamic x;
        Dynamic y;
        bool equal;
    } cases[] = {
        {"null and null", Dynamic(), Dynamic(nullptr), true},
        {"null and empty text", Dynamic(), Dynamic(""), false},
        {"equal ints", Dynamic(3), Dynamic(3), true},
        {"different ints", Dynamic(3), Dynamic(4), false},
        {"Int32 and Int64 of one number", Dynamic(1), Dynamic(std::int64_t{1}), false},
        {"float and double of one number", Dynamic(1.0f), Dynamic(1.0), false},
        {"int and bool", Dynamic(1), Dynamic(true), false},
        {"NaN equals NaN", Dynamic(std::nan("")), Dynamic(std::nan("")), true},
        {"float NaN equals NaN", Dynamic(std::nanf("")), Dynamic(std::nanf("")), true},
        {"zero and negative zero", Dynamic(0.0), Dynamic(-0.0), true},
        {"equal texts", Dynamic("ab"), Dynamic(std::string("ab")), true},
        {"texts differ in case", Dynamic("ab"), Dynamic("AB"), false},
        {"one handle twice", Dynamic(object), Dynamic(object), true},
        {"one object through two bases", Dynamic(std::shared_ptr<Base>(object)),
         Dynamic(std::shared_ptr<Mixin>(object)), true},
        {"equal but separate objects", Dynamic(std::make_shared<int>(1)), Dynamic(std::make_shared<int>(1)), false},
        {"handle and null", Dynamic(object), Dynamic(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.x == c.y, c.equal);
        EXPECT_EQ(c.y == c.x, c.equal);
        // Equal values must hash alike. 0.0 and -0.0 have different bits, and the two base handles
        // hold different addresses, so hashing raw bits or raw pointers would fail here. Unequal
        // values are not checked, since collisions are allowed.
        if (c.equal) {
            EXPECT_EQ(c.x.hashCode(), c.y.hashCode());
            EXPECT_EQ(std::hash<Dynamic>{}(c.x), std::hash<Dynamic>{}(c.y));
        }
    }
}

TEST(DynamicTest, AsReadsExactlyTheStoredKind) {
    const Dynamic i = 42;
    EXPECT_TRUE(i.is<std::int32_t>());
    EXPECT_EQ(i.as<std::int32_t>(), 42);
    // A read does not widen, so 42 stored as Int32 is no Int64 even though the number would fit.
    EXPECT_FALSE(i.is<std::int64_t>());
    EXPECT_FALSE(i.is<std::shared_ptr<Plain>>());
    EXPECT_EQ(Dynamic("t").as<std::string>(), "t");
    EXPECT_EQ(Dynamic(2.5f).as<float>(), 2.5f);
    EXPECT_TRUE(Dynamic(false).is<bool>());

    const struct {
        const char* name;
        // The read is wrapped in a function so that it throws inside the try block below and not
        // while the table is being built.
        std::function<void()> read;
        const char* message;
    } failures[] = {
        {"Int32 as Int64", [&] { static_cast<void>(i.as<std::int64_t>()); },
         "Unable to cast object of type 'System.Int32' to type 'System.Int64'."},
        {"Int32 as text", [&] { static_cast<void>(i.as<std::string>()); },
         "Unable to cast object of type 'System.Int32' to type 'System.String'."},
        {"null as bool", [] { static_cast<void>(Dynamic().as<bool>()); }, "Unable to cast null to type 'System.Boolean'."},
        {"double as float", [] { static_cast<void>(Dynamic(1.0).as<float>()); },
         "Unable to cast object of type 'System.Double' to type 'System.Single'."},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        try {
            f.read();
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const LumEngine::InvalidCastException& e) {
            EXPECT_EQ(e.message(), f.message);
        }
    }
}

TEST(DynamicTest, HandleReadsAsItsTypeOrAnyPublicBase) {
    const auto object = std::make_shared<Derived>();
    const Dynamic d = object;
    EXPECT_TRUE(d.is<std::shared_ptr<Derived>>());
    EXPECT_TRUE(d.is<std::shared_ptr<Base>>());
    EXPECT_TRUE(d.is<std::shared_ptr<Mixin>>());
    // Reading may add const to the pointee; the next test shows that it may not take const away.
    EXPECT_TRUE(d.is<std::shared_ptr<const Base>>());
    EXPECT_FALSE(d.is<std::shared_ptr<Other>>());
    EXPECT_EQ(d.as<std::shared_ptr<Derived>>(), object);
    EXPECT_EQ(d.as<std::shared_ptr<Base>>().get(), static_cast<Base*>(object.get()));
    // The pointer must be adjusted to the Mixin part of the object. Reinterpreting the stored
    // Derived address would give the wrong one.
    EXPECT_EQ(d.as<std::shared_ptr<Mixin>>().get(), static_cast<Mixin*>(object.get()));
    // A read shares ownership with the value.
    const auto read = d.as<std::shared_ptr<Base>>();
    // Equal counts point to one control block. A handle with a block of its own would report 1,
    // while object is also held by d and read.
    EXPECT_EQ(read.use_count(), object.use_count());
    try {
        static_cast<void>(d.as<std::shared_ptr<Other>>());
        ADD_FAILURE() << "no exception";
    } catch (const LumEngine::InvalidCastException& e) {
        EXPECT_NE(e.message().find("Derived"), std::string::npos);
        EXPECT_NE(e.message().find("Other"), std::string::npos);
    }
}

TEST(DynamicTest, ConstHandleReadsOnlyAsPointerToConst) {
    // The const survives a read as a base too. Dropping it would let a caller write to an object
    // that was handed over as read-only.
    const Dynamic d = std::shared_ptr<const Derived>(std::make_shared<Derived>());
    EXPECT_TRUE(d.is<std::shared_ptr<const Derived>>());
    EXPECT_TRUE(d.is<std::shared_ptr<const Base>>());
    EXPECT_FALSE(d.is<std::shared_ptr<Derived>>());
    EXPECT_FALSE(d.is<std::shared_ptr<Base>>());
    EXPECT_THROW(static_cast<void>(d.as<std::shared_ptr<Base>>()), LumEngine::InvalidCastException);
}

TEST(DynamicTest, NullReadsAsEmptyHandleButIsNoHandle) {
    const Dynamic d;
    // For a handle type, null reads as an empty pointer without an exception, whereas reading null
    // as bool throws. A caller that asks is() first sees false and has to treat null separately.
    EXPECT_EQ(d.as<std::shared_ptr<Plain>>(), nullptr);
    EXPECT_FALSE(d.is<std::shared_ptr<Plain>>());
}

TEST(DynamicTest, ValueKeepsItsObjectAlive) {
    std::weak_ptr<Plain> watch;
    Dynamic copy;
    {
        auto object = std::make_shared<Plain>();
        watch = object;
        const Dynamic d = object;
        copy = d;
    }
    // Both object and d are gone here, so copy alone keeps the Plain alive.
    EXPECT_FALSE(watch.expired());
    // Storing a number releases the last owner, and the object is destroyed at this point.
    copy = 3;
    EXPECT_TRUE(watch.expired());
}

}  // namespace
