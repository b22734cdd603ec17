/*
 * Describes a few small types with the LUM macros, or by hand, and checks the descriptors that
 * come out. Much of it is checked by static_assert, so a mistake there breaks the build and not a
 * test run. The tests then walk the fields with forEachField and read real objects through the
 * member pointers, which proves names, order and access together.
 */
#include "platform/reflection/FieldDescriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct Sample {
    int first = 1;
    std::string second = "two";
    double third = 3.0;
};
LUM_RECORD(Sample, "Tests.Sample", "tests", first, second, third)

struct Point {
    float x = 0;
    float y = 0;
};
LUM_VALUE_RECORD(Point, "Tests.Point", "tests", x, y)

struct Empty {};
// A record may have no fields; forEachField then makes no calls.
LUM_RECORD(Empty, "Tests.Empty", "tests")

enum class Colour { Red, Green };
LUM_ENUM_RECORD(Colour, "Tests.Colour", "tests")

static_assert(Platform::DescribedRecord<Sample>);
static_assert(Platform::DescribedRecord<Empty>);
// An enum has a descriptor of its own kind and must not pass for a record.
static_assert(!Platform::DescribedRecord<Colour>);
static_assert(Platform::DescribedEnum<Colour>);
static_assert(!Platform::DescribedRecord<int>);
static_assert(Platform::descriptorOf<Sample>().fieldCount == 3);
static_assert(Platform::descriptorOf<Point>().kind == Platform::TypeKind::Value);
static_assert(Platform::descriptorOf<Colour>().className == "Tests.Colour");

TEST(FieldDescriptorTest, FieldsComeInDeclarationOrderWithTheirMembers) {
    constexpr auto descriptor = Platform::descriptorOf<Sample>();
    EXPECT_EQ(descriptor.className, "Tests.Sample");
    EXPECT_EQ(descriptor.library, "tests");
    EXPECT_EQ(descriptor.kind, Platform::TypeKind::Reference);

    Sample sample;
    std::vector<std::string> seen;
    Platform::forEachField<Sample>([&](const auto& field) {
        std::string text(field.name);
        // The lambda is instantiated per field type, and the branch must be chosen at compile time
        // because std::to_string does not take a std::string.
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(field)>::member_type, std::string>) {
            text += "=" + sample.*(field.member);
        } else {
            // The cast to int makes the double 3.0 print as 3 and not as 3.000000.
            text += "=" + std::to_string(static_cast<int>(sample.*(field.member)));
        }
        seen.push_back(text);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first=1", "second=two", "third=3"}));

    int count = 0;
    Platform::forEachField<Empty>([&](const auto&) { ++count; });
    EXPECT_EQ(count, 0);
}

struct Base {
    virtual ~Base() = default;
    int level = 0;
};
struct Derived : Base {
    int extra = 0;
};
// Written out by hand because the inherited field has a stream name, Base+level, that is no member
// name. &Base::level is a pointer to a member of Base, which can be applied to a Derived object as
// well.
constexpr auto lumDescribe(std::type_identity<Derived>) {
    return Platform::makeRecordDescriptor<Derived>(Platform::TypeKind::Reference, "Tests.Derived", "tests",
                                                   Platform::makeField<Derived>("extra", &Derived::extra),
                                                   Platform::makeField<Derived>("Base+level", &Base::level));
}
LUM_DERIVED_RECORDS(Base, Derived)

TEST(FieldDescriptorTest, InheritedFieldsTakeTheirStreamNameAndDerivedClassesRegisterWithTheirBase) {
    static_assert(Platform::HasDerivedRecords<Base>);
    // The registration goes one way: Base knows Derived, but Derived has no derived records
    // itself.
    static_assert(!Platform::HasDerivedRecords<Derived>);
    Derived d;
    d.level = 4;
    d.extra = 9;
    std::vector<std::string> seen;
    Platform::forEachField<Derived>(
        [&](const auto& field) { seen.push_back(std::string(field.name) + "=" + std::to_string(d.*(field.member))); });
    // The order is that of the descriptor, so the inherited level comes last although Base is laid
    // out first.
    EXPECT_EQ(seen, (std::vector<std::string>{"extra=9", "Base+level=4"}));
}

}  // namespace
