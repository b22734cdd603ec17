/*
 * Checks how vectors are read from the text lines of a property list, with numbers separated by
 * semicolons. A value is taken whole or not at all: when a needed part is missing or is not a
 * number, the caller's default comes back and no component of it is mixed with parsed ones.
 */
#include "framework/host/scene/PropertyListExtension.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using LumEngine::datastructure::PropertyList;
using LumHost::PropertyListExtension;
using Platform::Vector2;
using Platform::Vector3;

std::shared_ptr<PropertyList> listOf(std::vector<std::string> lines) {
    return PropertyList::create(std::make_shared<PropertyList::Lines>(std::move(lines)));
}

TEST(PropertyListExtensionTest, ReadsVectorsOrFallsBack) {
    const auto list = listOf({"one:5", "three:1.5;-2;3e1", "two: 1 ; 2 ", "bad:1;x", "short:1;"});
    const Vector2 d2{9, 9};
    const Vector3 d3{9, 9, 9};
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "one", d2), d2);
    // Extra parts are ignored: the third number of this entry, 3e1, matters only to getVector3,
    // which reads it as 30.
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "three", d2), (Vector2{1.5f, -2}));
    EXPECT_EQ(PropertyListExtension::getVector3(*list, "three", d3), (Vector3{1.5f, -2, 30}));
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "two", d2), (Vector2{1, 2}));
    EXPECT_EQ(PropertyListExtension::getVector3(*list, "two", d3), d3);
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "bad", d2), d2);
    // The text ends right after the semicolon, so the second part is there but has no number in
    // it.
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "short", d2), d2);
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "missing", d2), d2);
}

TEST(PropertyListExtensionTest, AnUnreadableListGivesTheDefault) {
    const auto list = listOf({"k:1;2", "k:3;4"});  // a repeated key: no dictionary
    const LumTest::LogCapture capture;  // the list itself reports the repeated key
    // The default differs from both entries, so this shows that neither the first (1, 2) nor the
    // last (3, 4) wins.
    EXPECT_EQ(PropertyListExtension::getVector2(*list, "k", Vector2{7, 7}), (Vector2{7, 7}));
}

}  // namespace
