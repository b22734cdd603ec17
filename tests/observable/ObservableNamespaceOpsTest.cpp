#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/ObservableNamespaceOps.h"
#include "tests/support/MapShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using IntMap = MutableMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

std::shared_ptr<IntMap> mapOf(const Entries& entries) {
    auto map = IntMap::create();
    for (const auto& [k, v] : entries) map->add(k, v);
    return map;
}

TEST(ObservableNamespaceOpsTest, TheSecondMapShowsUnderTheNamespaceAndFollowsBothMaps) {
    const auto m1 = mapOf({{"title", 1}, {"ui.a", 2}});
    const auto m2 = mapOf({{"a", 3}, {"b", 4}});
    const auto merged = Observable::mergeWithNamespace(m1, "ui.", m2);
    // m1 wins the key both show; the walk gives m1's entries, then m2's under ns.
    EXPECT_EQ(merged->get("ui.a"), 2);
    EXPECT_EQ(merged->get("ui.b"), 4);
    Entries walked;
    for (const auto& entry : *merged) walked.push_back(entry);
    EXPECT_EQ(walked, (Entries{{"title", 1}, {"ui.a", 2}, {"ui.a", 3}, {"ui.b", 4}}));
    EXPECT_EQ(merged->count(), 4);

    // Changes of either map pass on, m2's under ns; one m2 batch is one batch.
    m1->remove("ui.a");
    LumTest::MapShadow<std::string, int> shadow(merged, LumTest::MapOrder::Ignored);
    m1->add("x", 5);
    m2->update("a", 6);
    m2->bulk([&] {
        m2->add("c", 7);
        m2->remove("b");
    });
    EXPECT_EQ(shadow.trail(), (Strings{"+x:5", "=ui.a:6<3", "[", "+ui.c:7", "-ui.b:4", "]"}));
    EXPECT_EQ(merged->get("ui.a"), 6);
    EXPECT_THROW((void)Observable::mergeWithNamespace(m1, "ui.", std::shared_ptr<IntMap>()), ArgumentNullException);
}

TEST(ObservableNamespaceOpsTest, AKeyOutsideTheNamespaceIsNeverLookedUpInTheSecondMap) {
    const auto m1 = mapOf({{"own", 1}});
    // "ab" would be found by cutting two characters off "xxab"; "" by "ui".
    const auto m2 = mapOf({{"a", 2}, {"ab", 3}, {"", 4}});
    const auto merged = Observable::mergeWithNamespace(m1, "ui", m2);
    const struct {
        const char* key;
        std::optional<int> value;
    } cases[] = {
        {"uia", 2}, {"uiab", 3}, {"ui", 4}, {"own", 1},
        {"xxab", std::nullopt},  // as long as the namespace, but another one
        {"u", std::nullopt},     // shorter than the namespace
        {"", std::nullopt},      {"ab", std::nullopt}, {"uix", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(merged->containsKey(c.key), c.value.has_value()) << c.key;
        int value = -1;
        EXPECT_EQ(merged->tryGetValue(c.key, value), c.value.has_value()) << c.key;
        EXPECT_EQ(value, c.value.value_or(0)) << c.key;
        if (c.value) {
            EXPECT_EQ(merged->get(c.key), *c.value) << c.key;
        } else {
            EXPECT_THROW((void)merged->get(c.key), KeyNotFoundException) << c.key;
        }
    }
}

}  // namespace
